mirong_add_test(tst_memo tst_memo.cpp)
mirong_add_test(tst_startup tst_startup.cpp)
