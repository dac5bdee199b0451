# Standard Unicode out of the window: copy and the two whole-text conversions.
mirong_add_test(tst_conversion tst_conversion.cpp)
# Batak signs in visual order are tested with the core (tests/core/tst_signorder.cpp).
