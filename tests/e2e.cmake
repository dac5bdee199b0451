# End-to-end tests: the real program on an X server of the test's own (Xvfb),
# driven with xdotool. Tests that use X share one lock so that they do not
# fight over Caps Lock, the focus or the clipboard.
add_test(NAME e2e_xvfb_typing
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_typing.sh $<TARGET_FILE:mirong>)
set_tests_properties(e2e_xvfb_typing PROPERTIES
  LABELS e2e
  TIMEOUT 300
  RESOURCE_LOCK xvfb)

# Files end to end: `mirong FILE`, an edit, Ctrl+S and the bytes on disk, and
# closes asked for the way a window manager asks (WM_DELETE_WINDOW, sent by
# a small Xlib program of the test's own).
find_package(X11)
if(X11_FOUND)
  enable_language(C)
  add_executable(wm_delete_window e2e/wm_delete_window.c)
  target_link_libraries(wm_delete_window PRIVATE X11::X11)
  add_test(NAME e2e_xvfb_files
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_files.sh $<TARGET_FILE:mirong>
      $<TARGET_FILE:wm_delete_window>)
  set_tests_properties(e2e_xvfb_files PROPERTIES
    LABELS e2e
    TIMEOUT 300
    RESOURCE_LOCK xvfb)
  # Nothing lost: Klip! and the close question, `mirong FILE` typing, and a
  # killed program's text restored at the next start, under Openbox.
  add_test(NAME e2e_xvfb_recovery
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_recovery.sh $<TARGET_FILE:mirong>
      $<TARGET_FILE:wm_delete_window>)
  set_tests_properties(e2e_xvfb_recovery PROPERTIES
    LABELS e2e
    TIMEOUT 300
    RESOURCE_LOCK xvfb)
else()
  message(STATUS "Xlib not found (libx11-dev): e2e_xvfb_files not built")
endif()

# What a screen reader gets over AT-SPI, in a D-Bus session of the test's own.
add_test(NAME e2e_atspi_names
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/atspi_names.sh $<TARGET_FILE:mirong>)
set_tests_properties(e2e_atspi_names PROPERTIES
  LABELS e2e
  TIMEOUT 300
  RESOURCE_LOCK xvfb)

# Phonetic Batak typing in the real program, each style set in its own
# configuration folder before the start.
add_test(NAME e2e_xvfb_phonetic
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_phonetic.sh $<TARGET_FILE:mirong>)
set_tests_properties(e2e_xvfb_phonetic PROPERTIES
  LABELS e2e
  TIMEOUT 300
  RESOURCE_LOCK xvfb)

# The window under a real window manager on screens of common sizes: the
# whole frame on the screen, every button whole, Klip! where it is.
add_test(NAME e2e_xvfb_placement
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_placement.sh $<TARGET_FILE:mirong>)
set_tests_properties(e2e_xvfb_placement PROPERTIES
  LABELS e2e
  TIMEOUT 400
  RESOURCE_LOCK xvfb)

# The same in Indonesian (LANG=id_ID.UTF-8), with the text area's menu and the
# question before changed text is lost.
add_test(NAME e2e_atspi_indonesian
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/atspi_names.sh $<TARGET_FILE:mirong> id)
set_tests_properties(e2e_atspi_indonesian PROPERTIES
  LABELS e2e
  TIMEOUT 300
  RESOURCE_LOCK xvfb)
