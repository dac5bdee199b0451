# The IBus engine through a real ibus-daemon, and end to end with a Qt window
# of another program as its client on Xvfb; each starts a D-Bus session of its
# own. Not in the sanitized build, where the engine program's exit would
# report GLib's and IBus's memory kept until exit.
if(NOT TARGET mirong-ibus-engine OR MIRONG_SANITIZE)
  return()
endif()
add_executable(tst_ibus tst_ibus.cpp)
target_link_libraries(tst_ibus PRIVATE mirong_typing Qt6::Test PkgConfig::IBUS)
target_include_directories(tst_ibus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# GLib names struct members signals, which Qt's keywords would rewrite.
target_compile_definitions(tst_ibus PRIVATE QT_NO_KEYWORDS MIRONG_IBUS_COMPONENT_DIR="${MIRONG_IBUS_COMPONENT_DIR}")
add_dependencies(tst_ibus mirong-ibus-engine)
add_test(NAME tst_ibus COMMAND tst_ibus)
# It runs ibus-daemon, which wants no other one on its address: one at a time.
set_tests_properties(tst_ibus PROPERTIES LABELS unit TIMEOUT 180 RESOURCE_LOCK ibus)
add_test(NAME e2e_xvfb_ibus
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_ibus.sh $<TARGET_FILE:imclient> "${MIRONG_IBUS_COMPONENT_DIR}")
set_tests_properties(e2e_xvfb_ibus PROPERTIES
  LABELS e2e
  TIMEOUT 180
  RESOURCE_LOCK "xvfb;ibus")
# The same, installed as README says under a prefix given only at install
# time (cmake --install --prefix). It writes the build's install manifest,
# which the install test reads.
add_test(NAME e2e_ibus_installed
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/ibus_installed.sh "${CMAKE_BINARY_DIR}"
    "${CMAKE_CURRENT_BINARY_DIR}/ibus-installed" $<TARGET_FILE:imclient>)
set_tests_properties(e2e_ibus_installed PROPERTIES
  LABELS e2e
  TIMEOUT 240
  RESOURCE_LOCK "xvfb;ibus;install_manifest")
# The engine's own answers to the daemon's calls, on a connection of the
# test's own: no daemon.
add_executable(tst_ibusengine tst_ibusengine.cpp)
target_link_libraries(tst_ibusengine PRIVATE mirong_ibus_engine Qt6::Test)
target_include_directories(tst_ibusengine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(tst_ibusengine PRIVATE QT_NO_KEYWORDS)
add_test(NAME tst_ibusengine COMMAND tst_ibusengine)
set_tests_properties(tst_ibusengine PROPERTIES LABELS unit TIMEOUT 60)
