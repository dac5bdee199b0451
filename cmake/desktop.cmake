# What makes the installed program part of a Linux desktop: a menu entry, an
# icon and AppStream metainfo, all named by one application id. The program
# announces the same id, so a Wayland compositor finds its entry and icon.

set(MIRONG_APP_ID "io.github.mirong.Mirong")
set(MIRONG_DESKTOP_DIR "${CMAKE_CURRENT_LIST_DIR}/../desktop")

target_compile_definitions(mirong PRIVATE MIRONG_APP_ID="${MIRONG_APP_ID}")

install(FILES "${MIRONG_DESKTOP_DIR}/${MIRONG_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${MIRONG_DESKTOP_DIR}/${MIRONG_APP_ID}.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${MIRONG_DESKTOP_DIR}/${MIRONG_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
