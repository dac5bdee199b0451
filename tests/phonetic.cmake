# The remembered typing style, in a configuration folder of the test's own.
# The rules engine itself is tested with the core (tests/core/tst_phonetic.cpp).
mirong_add_test(tst_settings tst_settings.cpp)
