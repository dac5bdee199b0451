# Debian packages of what `cmake --install` puts under /usr, one per
# component: mirong (the editor) and, when they are built, mirong-fcitx5 (the
# Fcitx 5 input method) and mirong-ibus (the IBus engine).
#   cpack -G DEB --config <build>/CPackConfig.cmake
# The Qt libraries and the Noto fonts (the composing font is built from Noto
# Sans Batak, and the window falls back on them) come from Debian.

# Each package's documentation as Debian wants it: a machine-readable
# copyright file, the changelog and the manual pages, compressed with gzip -9n
# (no name, no time stamp). Their sources are in packaging/.
set(MIRONG_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}/../packaging")
set(MIRONG_PACKAGE_DOCS_DIR "${CMAKE_BINARY_DIR}/package-docs")
find_program(MIRONG_GZIP gzip REQUIRED)
set(_mirong_package_docs "")
# A compressed copy of a file of packaging/ in the build folder.
function(mirong_gzipped source output)
  get_filename_component(name "${output}" NAME_WLE)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E copy "${MIRONG_PACKAGING_DIR}/${source}" "${MIRONG_PACKAGE_DOCS_DIR}/${name}"
    COMMAND "${MIRONG_GZIP}" -9nf "${MIRONG_PACKAGE_DOCS_DIR}/${name}"
    DEPENDS "${MIRONG_PACKAGING_DIR}/${source}" VERBATIM)
  set(_mirong_package_docs ${_mirong_package_docs} "${output}" PARENT_SCOPE)
endfunction()
mirong_gzipped(changelog "${MIRONG_PACKAGE_DOCS_DIR}/changelog.gz")
mirong_gzipped(mirong.1 "${MIRONG_PACKAGE_DOCS_DIR}/mirong.1.gz")
mirong_gzipped(mirong-ibus-engine.8 "${MIRONG_PACKAGE_DOCS_DIR}/mirong-ibus-engine.8.gz")
add_custom_target(package_documents ALL DEPENDS ${_mirong_package_docs})

# The copyright file: the program's stanza, the bundled fonts' where they are
# in the package, then the licences, the fonts' OFL as Debian's Noto package
# words it.
foreach(_part copyright copyright-fonts copyright-license)
  file(READ "${MIRONG_PACKAGING_DIR}/${_part}" _mirong_${_part})
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${MIRONG_PACKAGING_DIR}/${_part}")
endforeach()
file(WRITE "${MIRONG_PACKAGE_DOCS_DIR}/copyright" "${_mirong_copyright}${_mirong_copyright-license}")
if(MIRONG_COMPOSING_FONT)
  file(READ "${MIRONG_NOTO_COPYRIGHT}" _noto_copyright)
  string(REGEX MATCH "\nLicense: OFL-1\.1\n( [^\n]*\n)+" _ofl "${_noto_copyright}")
  if(NOT _ofl)
    message(FATAL_ERROR "${MIRONG_NOTO_COPYRIGHT} holds no OFL-1.1 licence text")
  endif()
  file(WRITE "${MIRONG_PACKAGE_DOCS_DIR}/copyright-with-fonts"
    "${_mirong_copyright}${_mirong_copyright-fonts}${_mirong_copyright-license}${_ofl}")
else()
  file(COPY_FILE "${MIRONG_PACKAGE_DOCS_DIR}/copyright" "${MIRONG_PACKAGE_DOCS_DIR}/copyright-with-fonts")
endif()

# Installs a package's copyright file and changelog.
function(mirong_package_documents component package copyright)
  install(FILES "${MIRONG_PACKAGE_DOCS_DIR}/${copyright}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}"
    RENAME copyright COMPONENT ${component})
  install(FILES "${MIRONG_PACKAGE_DOCS_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${package}"
    COMPONENT ${component})
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirong)
set(CPACK_PACKAGE_VENDOR "the Mirong developers")
set(MIRONG_MAINTAINER "the Mirong developers <mirong@users.noreply.github.com>")
set(CPACK_PACKAGE_CONTACT "${MIRONG_MAINTAINER}")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MIRONG_MAINTAINER}")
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
  # Fcitx's setup tool, which README's first step runs (fcitx5-configtool
  # starts it), and its modules for GTK 3 and Qt 6 programs; iso-codes, from
  # whose tables the setup tool names the input methods' languages.
  set(CPACK_DEBIAN_MIRONG-FCITX5_PACKAGE_RECOMMENDS
    "fcitx5-config-qt, fcitx5-frontend-gtk3, fcitx5-frontend-qt6, iso-codes")
  set(CPACK_DEBIAN_MIRONG-FCITX5_DESCRIPTION "Batak script input method for Fcitx 5
Types Batak in every program: phonetic spelling for Toba, Mandailing, Karo,
Simalungun and Pakpak (Dairi), and Mirong's Batak keyboard layout, always
writing standard Unicode.")
  mirong_package_documents(mirong-fcitx5 mirong-fcitx5 copyright)
endif()

if(TARGET mirong-ibus-engine)
  list(APPEND CPACK_COMPONENTS_ALL mirong-ibus)
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_NAME mirong-ibus)
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_DEPENDS ibus)
  # Its own, not the editor's (qt6-wayland): IBus's module for GTK 3 programs,
  # and iso-codes, without which IBus lists every engine under "Other".
  set(CPACK_DEBIAN_MIRONG-IBUS_PACKAGE_RECOMMENDS "ibus-gtk3, iso-codes")
  set(CPACK_DEBIAN_MIRONG-IBUS_DESCRIPTION "Batak script input method for IBus
Types Batak in every program on GNOME and other IBus desktops, with the same
typing engine, styles and behaviour as the Fcitx 5 input method, always
writing standard Unicode.")
  mirong_package_documents(mirong-ibus mirong-ibus copyright)
  install(FILES "${MIRONG_PACKAGE_DOCS_DIR}/mirong-ibus-engine.8.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man8"
    COMPONENT mirong-ibus)
endif()

# Debian keeps each package's licence and changelog here.
mirong_package_documents(mirong mirong copyright-with-fonts)
install(FILES "${MIRONG_PACKAGE_DOCS_DIR}/mirong.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

include(CPack)
# CPack leaves CPACK_GENERATOR set to the source generators; tests look here.
set(MIRONG_DEB_PACKAGE ON)
