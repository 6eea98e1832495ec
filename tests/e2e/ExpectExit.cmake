# Runs nolu with ARGS and fails unless it exits with WANT: cmake -DNOLU=... -DWANT=... -DARGS=a;b -P ExpectExit.cmake
execute_process(COMMAND "${NOLU}" ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "${WANT}")
  message(FATAL_ERROR "nolu exited with ${rc}, expected ${WANT}\n${out}\n${err}")
endif()
message(STATUS "nolu exited with ${rc} as expected\n${err}")
