# Runs COMMAND (a list) and passes when it exits with EXIT_CODE and its error output contains EXPECTED.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT result STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit ${result}, expected ${EXIT_CODE}\n${output}${errors}")
endif()
string(FIND "${output}${errors}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the output does not contain \"${EXPECTED}\":\n${output}${errors}")
endif()
