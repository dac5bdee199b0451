# The randomized check of the window against a plain model of its rules.
mirong_add_test(tst_model tst_model.cpp model/editormodel.cpp)
