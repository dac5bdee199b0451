# The editing commands and Batak typing mode, on the offscreen platform.
mirong_add_test(tst_editing tst_editing.cpp)
mirong_add_test(tst_typing tst_typing.cpp)
