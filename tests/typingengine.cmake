# The typing engine alone: it links QtCore and the engine, no widget.
add_executable(tst_typingengine tst_typingengine.cpp)
target_link_libraries(tst_typingengine PRIVATE mirong_typing Qt6::Test)
add_test(NAME tst_typingengine COMMAND tst_typingengine)
set_tests_properties(tst_typingengine PROPERTIES LABELS unit TIMEOUT 120)
