# Builds the Debian package with CPack and reads it back: its name, its
# dependencies, and the files it would put under /usr (with the composing
# fonts, both of them and their licence, beside the program and in its
# documentation, and the manual page). Then lintian checks every package a
# distribution would take: no error and no warning.
#
# Included by tests/CMakeLists.txt it registers the test; run with -P it is the test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(MIRONG_DPKG_DEB dpkg-deb)
  find_program(MIRONG_LINTIAN lintian)
  if(MIRONG_DPKG_DEB AND MIRONG_DEB_PACKAGE)
    add_test(NAME package COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${CMAKE_BINARY_DIR}
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/package
      -DDPKG_DEB=${MIRONG_DPKG_DEB}
      -DLINTIAN=${MIRONG_LINTIAN}
      -DAPP_ID=${MIRONG_APP_ID}
      -DVERSION=${PROJECT_VERSION}
      -DWITH_FONT=$<TARGET_EXISTS:composing_font>
      -DWITH_FCITX5=$<TARGET_EXISTS:mirong_fcitx5>
      -DWITH_IBUS=$<TARGET_EXISTS:mirong-ibus-engine>
      -DSYSTEM_ADDONS=${MIRONG_FCITX5_SYSTEM_ADDONS}
      -DNAMES_TOOL=$<TARGET_FILE:inputmethod_names>
      -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(package PROPERTIES LABELS e2e TIMEOUT 600)
  endif()
  return()
endif()

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs "${OUT}/mirong_*.deb")
file(GLOB all_debs "${OUT}/*.deb")
list(LENGTH debs count)
list(LENGTH all_debs all_count)
set(expected_count 1)
if(WITH_FCITX5)
  math(EXPR expected_count "${expected_count} + 1")
endif()
if(WITH_IBUS)
  math(EXPR expected_count "${expected_count} + 1")
endif()
if(NOT result EQUAL 0 OR NOT count EQUAL 1 OR NOT all_count EQUAL expected_count)
  message(FATAL_ERROR "cpack made ${all_count} packages (${result}):\n${output}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --field "${debs}" Package Version Depends Recommends
  RESULT_VARIABLE result OUTPUT_VARIABLE fields ERROR_VARIABLE fields)
foreach(needed "Package: mirong" "Version: ${VERSION}" "libqt6widgets6" "libqt6printsupport6"
    "fonts-noto-core" "Recommends: qt6-wayland")
  string(FIND "${fields}" "${needed}" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the package's control fields lack ${needed}:\n${fields}")
  endif()
endforeach()

execute_process(COMMAND "${DPKG_DEB}" --contents "${debs}"
  RESULT_VARIABLE result OUTPUT_VARIABLE contents ERROR_VARIABLE contents)
set(files "./usr/bin/mirong" "./usr/share/applications/${APP_ID}.desktop"
  "./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg" "./usr/share/metainfo/${APP_ID}.metainfo.xml"
  "./usr/share/doc/mirong/copyright" "./usr/share/doc/mirong/changelog.gz" "./usr/share/man/man1/mirong.1.gz")
if(WITH_FONT)
  list(APPEND files "./usr/share/mirong/fonts/KelimantraFreeSerifMedium.ttf"
    "./usr/share/mirong/fonts/KelimantraFreeSerif.ttf" "./usr/share/mirong/fonts/OFL.txt"
    "./usr/share/doc/mirong/OFL.txt")
endif()
foreach(needed ${files})
  string(FIND "${contents}" " ${needed}\n" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${needed}:\n${contents}")
  endif()
endforeach()

# The input method's own package: its addon, its configuration files and the
# icon, depending on fcitx5.
if(WITH_FCITX5)
  file(GLOB deb "${OUT}/mirong-fcitx5_*.deb")
  execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Package Depends
    RESULT_VARIABLE result OUTPUT_VARIABLE fields ERROR_VARIABLE fields)
  foreach(needed "Package: mirong-fcitx5" "fcitx5" "libfcitx5core")
    string(FIND "${fields}" "${needed}" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
      message(FATAL_ERROR "mirong-fcitx5's control fields lack ${needed}:\n${fields}")
    endif()
  endforeach()
  execute_process(COMMAND "${DPKG_DEB}" --contents "${deb}"
    RESULT_VARIABLE result OUTPUT_VARIABLE contents ERROR_VARIABLE contents)
  # The addon where Debian's fcitx5 has its own (beside its library), and
  # one input method for every typing style the engine has.
  set(files ".${SYSTEM_ADDONS}/mirong.so" "./usr/share/fcitx5/addon/mirong.conf"
    "./usr/share/icons/hicolor/scalable/apps/mirong-fcitx5.svg" "./usr/share/doc/mirong-fcitx5/copyright"
    "./usr/share/doc/mirong-fcitx5/changelog.gz")
  execute_process(COMMAND "${NAMES_TOOL}" OUTPUT_VARIABLE input_methods)
  string(STRIP "${input_methods}" input_methods)
  string(REPLACE "\n" ";" input_methods "${input_methods}")
  foreach(name ${input_methods})
    list(APPEND files "./usr/share/fcitx5/inputmethod/${name}.conf")
  endforeach()
  foreach(needed ${files})
    string(FIND "${contents}" " ${needed}\n" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
      message(FATAL_ERROR "mirong-fcitx5 lacks ${needed}:\n${contents}")
    endif()
  endforeach()
endif()

# The IBus engine's package: the program in libexec, and a component file
# that starts it from there.
if(WITH_IBUS)
  file(GLOB deb "${OUT}/mirong-ibus_*.deb")
  execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Package Depends
    RESULT_VARIABLE result OUTPUT_VARIABLE fields ERROR_VARIABLE fields)
  foreach(needed "Package: mirong-ibus" "ibus" "libibus-1.0")
    string(FIND "${fields}" "${needed}" at)
    if(NOT result EQUAL 0 OR at EQUAL -1)
      message(FATAL_ERROR "mirong-ibus's control fields lack ${needed}:\n${fields}")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${OUT}/ibus-root")
  execute_process(COMMAND "${DPKG_DEB}" -x "${deb}" "${OUT}/ibus-root" RESULT_VARIABLE result)
  foreach(file "usr/libexec/mirong-ibus-engine" "usr/share/ibus/component/mirong.xml"
      "usr/share/icons/hicolor/scalable/apps/mirong-ibus.svg" "usr/share/doc/mirong-ibus/copyright"
      "usr/share/doc/mirong-ibus/changelog.gz" "usr/share/man/man8/mirong-ibus-engine.8.gz")
    if(NOT EXISTS "${OUT}/ibus-root/${file}")
      message(FATAL_ERROR "mirong-ibus lacks /${file}")
    endif()
  endforeach()
  # Written at install time for the package's prefix, not the build's.
  file(READ "${OUT}/ibus-root/usr/share/ibus/component/mirong.xml" component)
  foreach(needed "<exec>/usr/libexec/mirong-ibus-engine --ibus</exec>"
      "<icon>/usr/share/icons/hicolor/scalable/apps/mirong-ibus.svg</icon>")
    string(FIND "${component}" "${needed}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "mirong-ibus's component lacks ${needed}:\n${component}")
    endif()
  endforeach()
endif()

# What each package recommends: the editor Wayland's Qt plugin, the input
# methods their framework's setup tool, modules and language names, and
# nothing of the other's.
set(recommends
  "mirong|qt6-wayland|fcitx5 ibus iso-codes"
  "mirong-fcitx5|fcitx5-config-qt fcitx5-frontend-gtk3 fcitx5-frontend-qt6 iso-codes|qt6-wayland ibus"
  "mirong-ibus|ibus-gtk3 iso-codes|qt6-wayland fcitx5")
foreach(row IN LISTS recommends)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 package)
  list(GET fields 1 wanted)
  list(GET fields 2 unwanted)
  if(package STREQUAL "mirong-fcitx5" AND NOT WITH_FCITX5 OR package STREQUAL "mirong-ibus" AND NOT WITH_IBUS)
    continue()
  endif()
  file(GLOB deb "${OUT}/${package}_*.deb")
  execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Recommends
    RESULT_VARIABLE result OUTPUT_VARIABLE field ERROR_VARIABLE field)
  string(STRIP "${field}" field)
  string(REGEX REPLACE " *\\([^)]*\\)" "" names "${field}")
  string(REPLACE ", " ";" names "${names}")
  string(REPLACE " " ";" wanted "${wanted}")
  string(REPLACE " " ";" unwanted "${unwanted}")
  foreach(name IN LISTS wanted)
    if(NOT name IN_LIST names)
      message(FATAL_ERROR "${package} does not recommend ${name}: Recommends: ${field}")
    endif()
  endforeach()
  foreach(name IN LISTS unwanted)
    foreach(recommended IN LISTS names)
      if(recommended STREQUAL name OR recommended MATCHES "^${name}-")
        message(FATAL_ERROR "${package} recommends ${recommended}: Recommends: ${field}")
      endif()
    endforeach()
  endforeach()
endforeach()

# The editor's package holds no input method file.
execute_process(COMMAND "${DPKG_DEB}" --contents "${debs}" OUTPUT_VARIABLE contents)
if(contents MATCHES "fcitx5|ibus")
  message(FATAL_ERROR "the editor's package holds input method files:\n${contents}")
endif()

# What a distribution's archive checks first. The tags lintian shows by
# default are its errors and warnings; any of them fails the test.
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian is missing: the test command (scripts/test.sh) installs it")
endif()
execute_process(COMMAND "${LINTIAN}" --no-cfg --fail-on error,warning ${all_debs}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian finds fault with the packages (${result}):\n${report}")
endif()
# The editor's copyright file names the fonts' licence in the machine-readable form.
file(REMOVE_RECURSE "${OUT}/editor-root")
execute_process(COMMAND "${DPKG_DEB}" -x "${debs}" "${OUT}/editor-root" RESULT_VARIABLE result)
file(READ "${OUT}/editor-root/usr/share/doc/mirong/copyright" copyright)
set(needed "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "License: BSD-2-Clause-Views")
if(WITH_FONT)
  list(APPEND needed "Files: usr/share/mirong/fonts/*" "License: OFL-1.1\n PREAMBLE")
endif()
foreach(text ${needed})
  string(FIND "${copyright}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the editor's copyright file lacks ${text}:\n${copyright}")
  endif()
endforeach()
