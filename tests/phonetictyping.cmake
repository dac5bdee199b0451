# Phonetic Batak typing in the window: words typed through the window, the
# style menus and the style remembered between runs.
mirong_add_test(tst_phonetictyping tst_phonetictyping.cpp)
