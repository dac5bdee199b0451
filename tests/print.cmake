# Font selection and printing. The printing tests print into PDF files at
# fixed resolutions and read them back with poppler; the CUPS test runs the
# print command against a private cupsd with a cups-pdf queue.
mirong_add_test(tst_fontselection tst_fontselection.cpp)
# Qt's own font dialog opens at the composing font when the build made it.
if(TARGET composing_font)
  add_dependencies(tst_fontselection composing_font)
  target_compile_definitions(tst_fontselection PRIVATE MIRONG_COMPOSING_FONT_DIR="${MIRONG_COMPOSING_FONT_DIR}")
endif()

mirong_add_test(tst_printing tst_printing.cpp)

# The CUPS test's own program; only tests/e2e/cups_print.sh runs it, with the
# private server it starts.
add_executable(tst_print_cups tst_print_cups.cpp)
target_link_libraries(tst_print_cups PRIVATE mirong_qt Qt6::Test)
target_include_directories(tst_print_cups PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME e2e_cups_print
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cups_print.sh $<TARGET_FILE:tst_print_cups>)
set_tests_properties(e2e_cups_print PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=${MIRONG_OFFSCREEN};QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0"
  SKIP_RETURN_CODE 77
  LABELS "e2e;root"
  TIMEOUT 300
  RESOURCE_LOCK cups)
# The PDF's text layer under the composing font needs that font.
if(TARGET composing_font)
  add_dependencies(tst_printing composing_font)
  target_compile_definitions(tst_printing PRIVATE MIRONG_COMPOSING_FONT_DIR="${MIRONG_COMPOSING_FONT_DIR}")
endif()
