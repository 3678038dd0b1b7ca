# Runs the translation checker on the broken fixture and compares what it reports.
execute_process(COMMAND ${PYTHON} ${CHECKER} ${LUPDATE} ${FIXTURES}/src -- ${FIXTURES}/broken_xx.ts
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
file(READ ${FIXTURES}/broken_xx.expected expected)
if(rc EQUAL 0)
  message(FATAL_ERROR "the checker passed a broken file:\n${out}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the checker reported:\n${out}\nexpected:\n${expected}")
endif()
