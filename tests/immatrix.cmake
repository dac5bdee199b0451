# The input methods in real Qt 6 and GTK 3 programs (tests/e2e/xvfb_im_matrix.sh):
# per framework, four small clients of the test's own (Qt's line edit and
# plain text edit, GTK's entry and text view) through the framework's Debian
# modules, under Openbox, each with every action a writer takes while a word
# is in the preedit. Not in the sanitized build (see fcitx5.cmake).
if(MIRONG_SANITIZE)
  return()
endif()
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(GTK3 QUIET IMPORTED_TARGET gtk+-3.0)
endif()
if(NOT GTK3_FOUND)
  message(STATUS "GTK 3 not found (libgtk-3-dev): the input method matrix is not built")
  return()
endif()
enable_language(C)
add_executable(imclient_gtk e2e/imclient_gtk.c)
target_link_libraries(imclient_gtk PRIVATE PkgConfig::GTK3)

if(TARGET mirong_fcitx5)
  add_test(NAME e2e_im_matrix_fcitx5
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_im_matrix.sh fcitx5 $<TARGET_FILE:imclient>
      $<TARGET_FILE:imclient_gtk> "${MIRONG_FCITX5_BUILD_ADDONS}" "${MIRONG_FCITX5_BUILD_DATA}"
      "${MIRONG_FCITX5_SYSTEM_ADDONS}")
  set_tests_properties(e2e_im_matrix_fcitx5 PROPERTIES
    LABELS e2e
    TIMEOUT 400
    RESOURCE_LOCK xvfb)
endif()
if(TARGET mirong-ibus-engine)
  add_test(NAME e2e_im_matrix_ibus
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_im_matrix.sh ibus $<TARGET_FILE:imclient>
      $<TARGET_FILE:imclient_gtk> "${MIRONG_IBUS_COMPONENT_DIR}")
  set_tests_properties(e2e_im_matrix_ibus PROPERTIES
    LABELS e2e
    TIMEOUT 400
    RESOURCE_LOCK "xvfb;ibus")
endif()
