# The undo history of the text area: every change a step, typing in runs.
mirong_add_test(tst_undo tst_undo.cpp)
