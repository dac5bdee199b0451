# The core's own tests: they link the core's libraries alone, with no Qt on
# their include path, so that a fault in the core fails a test of its own
# piece without a window (tests/core/check.h stands in for QTest).
function(mirong_add_core_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE mirong_document)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 120)
endfunction()

mirong_add_core_test(tst_textcodec core/tst_textcodec.cpp)
mirong_add_core_test(tst_recoverycopy core/tst_recoverycopy.cpp)
mirong_add_core_test(tst_settingsfile core/tst_settingsfile.cpp)
