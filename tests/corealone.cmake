# The core as a project of its own (core/CMakeLists.txt), configured and built
# where Qt cannot be found. Not in the sanitized build, where it would only
# repeat the same compile.
if(NOT MIRONG_SANITIZE)
  add_test(NAME core_alone
    COMMAND ${CMAKE_COMMAND}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/core
      -DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}/core-alone
      "-DGENERATOR=${CMAKE_GENERATOR}"
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/corealone_check.cmake)
  set_tests_properties(core_alone PROPERTIES LABELS unit TIMEOUT 600)
endif()
