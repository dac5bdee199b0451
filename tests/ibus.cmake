# The IBus engine end to end: ibus-daemon with our component from the build
# tree and a Qt window of another program as its client, on Xvfb and a D-Bus
# session of the test's own. Not in the sanitized build, where the engine
# program's exit would report GLib's and IBus's memory kept until exit.
if(NOT TARGET mirong-ibus-engine OR MIRONG_SANITIZE)
  return()
endif()
if(NOT TARGET imclient)
  add_executable(imclient e2e/imclient.cpp)
  target_link_libraries(imclient PRIVATE Qt6::Widgets)
endif()
add_test(NAME e2e_xvfb_ibus
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_ibus.sh $<TARGET_FILE:imclient> "${MIRONG_IBUS_COMPONENT_DIR}")
set_tests_properties(e2e_xvfb_ibus PROPERTIES
  LABELS e2e
  TIMEOUT 180
  RESOURCE_LOCK xvfb)
