# The core's own tests: they link the core's libraries alone, with no Qt on
# their include path, so that a fault in the core fails a test of its own
# piece without a window (tests/core/check.h stands in for QTest). The
# Windows build includes this file from tests/win32/.
set(MIRONG_CORE_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR}/core)
function(mirong_add_core_test name)
  add_executable(${name} ${MIRONG_CORE_TESTS_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 120)
endfunction()

mirong_add_core_test(tst_core_texts mirong_texts)
mirong_add_core_test(tst_textcodec mirong_document)
mirong_add_core_test(tst_recoverycopy mirong_document)
mirong_add_core_test(tst_recoverypolicy mirong_document)
mirong_add_core_test(tst_settingsfile mirong_document)
mirong_add_core_test(tst_core_editing mirong_editing)
mirong_add_core_test(tst_core_typing mirong_typing)
mirong_add_core_test(tst_editorkeys mirong_typing)
# The typing engine, the phonetic rules and the sign-order fixer.
mirong_add_core_test(tst_typingengine mirong_typing)
mirong_add_core_test(tst_phonetic mirong_typing)
mirong_add_core_test(tst_signorder mirong_script)
mirong_add_core_test(tst_core_document mirong_document)
