cmake_minimum_required(VERSION 3.25)
# Configures and builds core/ on its own, its tests included, where no Qt can
# be found: fails when the core's CMake asks for Qt or a file of the core or
# of its tests includes a Qt header (Qt's headers lie off the compiler's own
# include path). Arguments: SOURCE_DIR (core/), BINARY_DIR, GENERATOR,
# CXX_COMPILER.
foreach(argument SOURCE_DIR BINARY_DIR GENERATOR CXX_COMPILER)
  if(NOT ${argument})
    message(FATAL_ERROR "${argument} not given")
  endif()
endforeach()
# No optimiser and no debug information: the cheapest build that still
# compiles every file.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DBUILD_TESTING=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt5=ON --no-warn-unused-cli
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "core/ does not configure without Qt")
endif()
cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --parallel ${processors} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "core/ does not build without Qt")
endif()
message(STATUS "core/ configures and builds on its own, without Qt")
