# Debian packages of what `cmake --install` puts under /usr, one per
# component: mirong (the editor) and, when they are built, mirong-fcitx5 (the
# Fcitx 5 input method) and mirong-ibus (the IBus engine).
#   cpack -G DEB --config <build>/CPackConfig.cmake
# The Qt libraries and the Noto fonts (the composing font is built from Noto
# Sans Batak, and the window falls back on them) come from Debian.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirong)
set(CPACK_PACKAGE_VENDOR "the Mirong developers")
set(CPACK_PACKAGE_CONTACT "the Mirong developers")
# Each package's description, its first line the summary. (A package-wide
# summary would be put in front of every component's description.)
set(CPACK_DEBIAN_MIRONG_DESCRIPTION "editor for the Batak script in Unicode
Mirong writes the Batak script of North Sumatra in Unicode: an on-screen
keyboard of 57 character keys above a text area, and a Batak typing mode for
an ordinary US keyboard.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_LIST_DIR}/../LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Mirong developers")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
# dpkg-shlibdeps (dpkg-dev) finds the libraries the executable links, with
# their versions; without it we name Qt's ourselves.
find_program(MIRONG_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MIRONG_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), \
libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), fonts-noto-core")
endif()
# Without it the program runs on X11 only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL mirong)
set(CPACK_DEBIAN_MIRONG_PACKAGE_NAME mirong)
set(CPACK_DEBIAN_MIRONG_PACKAGE_SECTION editors)
if(TARGET mirong_fcitx5)
  list(APPEND CPACK_COMPONENTS_ALL mirong-fcitx5)
  set(CPACK_DEBIAN_MIRONG-FCITX5_PACKAGE_NAME mirong-fcitx5)
  set(CPACK_DEBIAN_MIRONG-FCITX5_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_MIRONG-FCITX5_PACKAGE_DEPENDS fcitx5)
  set(CPACK_DEBIAN_MIRONG-FCITX5_PACKAGE_RECOMMENDS fcitx5-frontend-qt6)
  set(CPACK_DEBIAN_MIRONG-FCITX5_DESCRIPTION "Batak script input method for Fcitx 5
Types Batak in every program: phonetic spelling for Toba, Mandailing, Karo,
Simalungun and Pakpak (Dairi), and Mirong's Batak keyboard layout, always
writing standard Unicode.")
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/../LICENSE"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mirong-fcitx5" RENAME copyright COMPONENT mirong-fcitx5)
endif()

if(TARGET mirong-ibus-engine)
  list(APPEND CPACK_COMPONENTS_ALL mirong-ibus)
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_NAME mirong-ibus)
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_DEPENDS ibus)
  set(CPACK_DEBIAN_MIRONG-IBUS_DESCRIPTION "Batak script input method for IBus
Types Batak in every program on GNOME and other IBus desktops, with the same
typing engine, styles and behaviour as the Fcitx 5 input method, always
writing standard Unicode.")
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/../LICENSE"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mirong-ibus" RENAME copyright COMPONENT mirong-ibus)
endif()

# Debian keeps each package's licence here.
install(FILES "${CMAKE_CURRENT_LIST_DIR}/../LICENSE"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mirong" RENAME copyright)

include(CPack)
# CPack leaves CPACK_GENERATOR set to the source generators; tests look here.
set(MIRONG_DEB_PACKAGE ON)
