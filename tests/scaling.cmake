# The same checks at the designed 96 px/inch and on a double-density screen.
mirong_add_test(tst_scaling tst_scaling.cpp)
add_test(NAME tst_scaling_x2 COMMAND tst_scaling)
set_tests_properties(tst_scaling_x2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=${MIRONG_OFFSCREEN};QT_SCALE_FACTOR=2;QT_ENABLE_HIGHDPI_SCALING=0"
  LABELS unit
  TIMEOUT 600)
