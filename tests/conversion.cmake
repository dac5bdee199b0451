# Standard Unicode out of the window: copy and the two whole-text conversions.
mirong_add_test(tst_conversion tst_conversion.cpp)
# Batak signs in visual order: the marks and the fixer, without a window.
mirong_add_test(tst_signorder tst_signorder.cpp)
