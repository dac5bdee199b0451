# The randomized check of the window against a plain model of its rules.
mirong_add_test(tst_model tst_model.cpp model/editormodel.cpp)
# Like the program, the check draws with the composing font when the build made it.
if(TARGET composing_font)
  add_dependencies(tst_model composing_font)
  target_compile_definitions(tst_model PRIVATE MIRONG_COMPOSING_FONT_DIR="${MIRONG_COMPOSING_FONT_DIR}")
endif()
