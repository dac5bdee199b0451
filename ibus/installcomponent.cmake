# Run by `cmake --install` (ibus/CMakeLists.txt): writes IBus's component
# file naming the engine program and its icon under the prefix of this
# install, as given by --prefix or CPack (/usr), and puts it in the install
# manifest. DESTDIR moves the file, never the paths inside it: a staged file
# must name the place it will be used from.
#
# In: MIRONG_IBUS_COMPONENT (the file, with @MIRONG_IBUS_EXEC@ and
# @MIRONG_IBUS_ICON@ to fill in), MIRONG_IBUS_LIBEXECDIR and
# MIRONG_IBUS_DATADIR (as configured: relative to the prefix, or absolute).

# IBus starts the engine from any folder: a relative --prefix is taken from
# the current folder, as the files are installed.
get_filename_component(_mirong_ibus_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
foreach(_mirong_ibus_dir MIRONG_IBUS_LIBEXECDIR MIRONG_IBUS_DATADIR)
  if(NOT IS_ABSOLUTE "${${_mirong_ibus_dir}}")
    set(${_mirong_ibus_dir} "${_mirong_ibus_prefix}/${${_mirong_ibus_dir}}")
  endif()
endforeach()
set(MIRONG_IBUS_EXEC "${MIRONG_IBUS_LIBEXECDIR}/mirong-ibus-engine --ibus")
set(MIRONG_IBUS_ICON "${MIRONG_IBUS_DATADIR}/icons/hicolor/scalable/apps/mirong-ibus.svg")
set(_mirong_ibus_file "${MIRONG_IBUS_DATADIR}/ibus/component/mirong.xml")
message(STATUS "Installing: $ENV{DESTDIR}${_mirong_ibus_file}")
file(CONFIGURE OUTPUT "$ENV{DESTDIR}${_mirong_ibus_file}" CONTENT "${MIRONG_IBUS_COMPONENT}" @ONLY)
# As install(FILES) leaves it, whatever the umask (the package is checked for it).
file(CHMOD "$ENV{DESTDIR}${_mirong_ibus_file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The manifest names files without DESTDIR, as install(FILES) does.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_mirong_ibus_file}")
