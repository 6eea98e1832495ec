# Runs a save-and-reload script, then checks that the doll's region of two of its screenshots match:
# cmake -DNOLU=... -DCHECK=<slots_tests> -DARGS=a;b -DBEFORE=.. -DAFTER=.. -DREGION=x,y,w,h -P slots_region.cmake
execute_process(COMMAND "${NOLU}" ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nolu exited with ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env "NOLU_SAME_REGION=${BEFORE},${AFTER},${REGION}"
                        "${CHECK}" --gtest_filter=ScreenRegionCheck.*
                RESULT_VARIABLE rc2 OUTPUT_VARIABLE out2 ERROR_VARIABLE err2)
if(NOT rc2 EQUAL 0 OR out2 MATCHES "SKIPPED")
  message(FATAL_ERROR "the doll differs after reloading\n${out2}\n${err2}")
endif()
message(STATUS "doll region matches\n${out2}")
