# Opening and saving text files, without any window.
mirong_add_test(tst_textfile tst_textfile.cpp)
