mirong_add_test(tst_memo tst_memo.cpp)
mirong_add_test(tst_startup tst_startup.cpp)
mirong_add_test(tst_keys tst_keys.cpp)
mirong_add_test(tst_vowelsignu tst_vowelsignu.cpp)
