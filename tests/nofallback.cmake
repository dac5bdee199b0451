# The started window with fontconfig knowing no font but the composing fonts
# built here: the test writes that configuration before Qt starts.
if(TARGET composing_font)
  mirong_add_test(tst_nofallback tst_nofallback.cpp)
  add_dependencies(tst_nofallback composing_font)
  target_compile_definitions(tst_nofallback PRIVATE
    MIRONG_COMPOSING_FONT_DIR="${MIRONG_COMPOSING_FONT_DIR}")
endif()
