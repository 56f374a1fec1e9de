# Fails when REFUSED is among LINKED (targets separated by commas).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" linked "${LINKED}")
if(REFUSED IN_LIST linked)
  message(FATAL_ERROR "${REFUSED} is linked: ${LINKED}")
endif()
message(STATUS "not linked: ${REFUSED} (linked: ${LINKED})")
