# The file commands through the window: open, save, the question before
# changed text is lost, `mirong FILE`, dropped files and Save as PDF (read
# back with poppler like the printing tests).
mirong_add_test(tst_document tst_document.cpp)
