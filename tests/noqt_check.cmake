cmake_minimum_required(VERSION 3.25)
# Fails when one of FILES (binaries, ";"-separated) names a Qt library in its
# dynamic section: the input methods run inside other programs, which must
# not get a second toolkit loaded with them.
if(NOT FILES)
  message(FATAL_ERROR "no binaries to check")
endif()
find_program(READELF readelf REQUIRED)
foreach(file IN LISTS FILES)
  execute_process(COMMAND "${READELF}" --dynamic "${file}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  if(failed OR NOT dynamic MATCHES "NEEDED")
    message(FATAL_ERROR "${file}: no dynamic section to read")
  endif()
  string(REGEX MATCHALL "Shared library: \\[libQt[^]]*\\]" qt "${dynamic}")
  if(qt)
    message(FATAL_ERROR "${file} loads Qt: ${qt}")
  endif()
  message(STATUS "${file}: no Qt library")
endforeach()
