# Every text of the program has its Indonesian translation.
set(MIRONG_TS_FILES ${PROJECT_SOURCE_DIR}/translations/mirong_id.ts)
list(JOIN MIRONG_TRANSLATED_SOURCES "\n" translated_sources)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/translated_sources.lst CONTENT "${translated_sources}\n")
add_test(NAME translations_complete
  COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DSOURCE_LIST=${CMAKE_CURRENT_BINARY_DIR}/translated_sources.lst
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations_complete
    "-DTS_FILES=${MIRONG_TS_FILES}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/translations_complete.cmake)
set_tests_properties(translations_complete PROPERTIES LABELS unit)

# The window in Indonesian, as a user with LANG=id_ID.UTF-8 starts it.
mirong_add_test(tst_translations tst_translations.cpp)
set_tests_properties(tst_translations PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=${MIRONG_OFFSCREEN};QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0;LANG=id_ID.UTF-8;LC_ALL=;LC_MESSAGES=;LANGUAGE=")
