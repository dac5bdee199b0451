# Font selection and printing. The printing tests print into PDF files at
# fixed resolutions and read them back with poppler; the CUPS test runs the
# print command against a private cupsd with a cups-pdf queue.
mirong_add_test(tst_fontselection tst_fontselection.cpp)
