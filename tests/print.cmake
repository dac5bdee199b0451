# Font selection and printing. The printing tests print into PDF files at
# fixed resolutions and read them back with poppler; the CUPS test runs the
# print command against a private cupsd with a cups-pdf queue.
mirong_add_test(tst_fontselection tst_fontselection.cpp)

mirong_add_test(tst_printing tst_printing.cpp)
# No system printer may be reached: the error tests need "no default printer",
# and nothing may ever come out of a real printer.
set_property(TEST tst_printing APPEND PROPERTY ENVIRONMENT
  "CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-cups-server.sock")
