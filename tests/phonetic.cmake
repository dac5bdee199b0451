# Phonetic Batak typing: the rules engine, without a window, and the remembered
# typing style, in a configuration folder of the test's own.
mirong_add_test(tst_phonetic tst_phonetic.cpp)
mirong_add_test(tst_settings tst_settings.cpp)
