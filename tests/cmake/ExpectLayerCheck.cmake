# Runs the layer check CHECK on the tree ROOT. With EXPECTED (a file, one report line each) the
# check must fail and report exactly those lines, in any order; without, it must pass and touch
# its STAMP.
file(REMOVE ${STAMP})
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DSTAMP=${STAMP} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

string(REPLACE "\n" ";" lines "${output}")
set(reported)
foreach(line ${lines})
  if(line MATCHES "^layer check: (.*)$")
    list(APPEND reported "${CMAKE_MATCH_1}")
  endif()
endforeach()

if(NOT DEFINED EXPECTED)
  if(NOT result EQUAL 0 OR reported OR NOT EXISTS ${STAMP})
    message(FATAL_ERROR "the layer check refused ${ROOT}:\n${output}")
  endif()
  return()
endif()

file(STRINGS ${EXPECTED} expected)
list(SORT expected)
list(SORT reported)
if(result EQUAL 0 OR EXISTS ${STAMP})
  message(FATAL_ERROR "the layer check passed ${ROOT}, expected to refuse it:\n${output}")
endif()
if(NOT reported STREQUAL expected)
  list(JOIN expected "\n  " want)
  list(JOIN reported "\n  " got)
  message(FATAL_ERROR "the layer check reported\n  ${got}\nexpected\n  ${want}\n(full output:\n${output})")
endif()
