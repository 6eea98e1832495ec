# Runs nolu with ARGS and fails unless it exits with WANT (and, given SAYS, prints SAYS):
#   cmake -DNOLU=... -DWANT=... [-DSAYS=text] -DARGS=a;b -P ExpectExit.cmake
execute_process(COMMAND "${NOLU}" ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "${WANT}")
  message(FATAL_ERROR "nolu exited with ${rc}, expected ${WANT}\n${out}\n${err}")
endif()
if(DEFINED SAYS AND NOT SAYS STREQUAL "")
  string(FIND "${out}${err}" "${SAYS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "nolu did not say \"${SAYS}\"\n${out}\n${err}")
  endif()
endif()
message(STATUS "nolu exited with ${rc} as expected\n${err}")
