# Input the editor must survive: huge and odd text, odd font names, missing printers.
mirong_add_test(tst_badinput tst_badinput.cpp)
# Like the program, the tests draw with the composing font when the build made it.
if(TARGET composing_font)
  add_dependencies(tst_badinput composing_font)
  target_compile_definitions(tst_badinput PRIVATE MIRONG_COMPOSING_FONT_DIR="${MIRONG_COMPOSING_FONT_DIR}")
endif()
