# The composing fonts are build products; their test reads them from the build tree.
if(TARGET composing_font)
  mirong_add_test(tst_composingfont tst_composingfont.cpp)
  add_dependencies(tst_composingfont composing_font)
  target_compile_definitions(tst_composingfont PRIVATE
    MIRONG_COMPOSING_FONT_DIR="${MIRONG_COMPOSING_FONT_DIR}"
    MIRONG_NOTO_BATAK="${MIRONG_NOTO_BATAK}"
    MIRONG_NOTO_SERIF="${MIRONG_NOTO_SERIF}"
    MIRONG_NOTO_COPTIC="${MIRONG_NOTO_COPTIC}"
    MIRONG_NOTO_DEVANAGARI="${MIRONG_NOTO_DEVANAGARI}"
    MIRONG_NOTO_SUNDANESE="${MIRONG_NOTO_SUNDANESE}"
    MIRONG_FONTS_FROM_BINDIR="${MIRONG_FONTS_FROM_BINDIR}")
endif()
