# The core's own tests: they link the core's libraries and no Qt, and run
# without a display.
function(mirong_add_core_test name)
  add_executable(${name} core/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 120)
endfunction()

mirong_add_core_test(tst_core_editing mirong_editing)
mirong_add_core_test(tst_core_typing mirong_typing)
mirong_add_core_test(tst_core_document mirong_document)
