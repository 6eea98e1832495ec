# Runs the studio-to-dressing-room script, then checks that the studio's lipstick colour is on the
# dressed doll's lips: cmake -DNOLU=... -DCHECK=<wardrobe_tests> -DARGS=a;b -DSHOTS=... -P wardrobe_makeup.cmake
execute_process(COMMAND "${NOLU}" ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nolu exited with ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "NOLU_MAKEUP_CARRIED=${SHOTS}" "${CHECK}" --gtest_filter=MakeupCarriedCheck.*
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
if(NOT rc2 EQUAL 0 OR out2 MATCHES "SKIPPED")
  message(FATAL_ERROR "the studio's make-up is not on the dressed doll\n${out2}\n${err2}")
endif()
message(STATUS "${out2}")
