# Standard Unicode and the composed form, without a window.
mirong_add_test(tst_standardunicode tst_standardunicode.cpp)
