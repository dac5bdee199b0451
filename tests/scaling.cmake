# The same checks at the designed 96 px/inch and on a double-density screen.
mirong_add_test(tst_scaling tst_scaling.cpp)
add_test(NAME tst_scaling_x2 COMMAND tst_scaling)
set_tests_properties(tst_scaling_x2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=${MIRONG_OFFSCREEN};QT_SCALE_FACTOR=2;QT_ENABLE_HIGHDPI_SCALING=0"
  LABELS unit
  TIMEOUT 600)

# Screens too small for the designed window: the layout drawn smaller.
mirong_add_test(tst_smallscreen tst_smallscreen.cpp)
set_tests_properties(tst_smallscreen PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-1024x768.json;QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0")
add_test(NAME tst_smallscreen_800x600 COMMAND tst_smallscreen)
set_tests_properties(tst_smallscreen_800x600 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/offscreen-800x600.json;QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0"
  LABELS unit
  TIMEOUT 600)
