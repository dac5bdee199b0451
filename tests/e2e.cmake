# End-to-end tests: the real program on an X server of the test's own (Xvfb),
# driven with xdotool. Tests that use X share one lock so that they do not
# fight over Caps Lock, the focus or the clipboard.
add_test(NAME e2e_xvfb_typing
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_typing.sh $<TARGET_FILE:mirong>)
set_tests_properties(e2e_xvfb_typing PROPERTIES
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
