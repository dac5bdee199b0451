# Installs the build into a scratch prefix and checks that the program, its
# fonts with their licence and its desktop files land in the standard places under one app id,
# and that the desktop validators (when installed) accept them.
#
# Included by tests/CMakeLists.txt it registers the test; run with -P it is the test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME install COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DROOT=${CMAKE_CURRENT_BINARY_DIR}/install-root
    -DCONFIGURED_PREFIX=${CMAKE_INSTALL_PREFIX}
    -DNAMES_TOOL=$<TARGET_FILE:inputmethod_names>
    -DSYSTEM_ADDONS=${MIRONG_FCITX5_SYSTEM_ADDONS}
    -DAPP_ID=${MIRONG_APP_ID}
    -DBINDIR=${CMAKE_INSTALL_BINDIR}
    -DDATADIR=${CMAKE_INSTALL_DATADIR}
    -DWITH_FONT=$<TARGET_EXISTS:composing_font>
    -DWITH_FCITX5=$<TARGET_EXISTS:mirong_fcitx5>
    -DWITH_IBUS=$<TARGET_EXISTS:mirong-ibus-engine>
    -DLIBEXECDIR=${CMAKE_INSTALL_LIBEXECDIR}
    -P ${CMAKE_CURRENT_LIST_FILE})
  # e2e_ibus_installed installs too, and would rewrite the manifest read here.
  set_tests_properties(install PROPERTIES LABELS e2e TIMEOUT 300 RESOURCE_LOCK install_manifest)
  return()
endif()

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# Staged as a distribution does (DESTDIR), under a prefix given only now,
# as the package's /usr is: files that name their own paths (the IBus
# component) name them under that prefix, without DESTDIR.
set(INSTALL_PREFIX /opt/mirong-staged)
if(INSTALL_PREFIX STREQUAL CONFIGURED_PREFIX)
  set(INSTALL_PREFIX /opt/mirong-staged-elsewhere)
endif()
file(REMOVE_RECURSE "${ROOT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${ROOT}" ${CMAKE_COMMAND} --install "${BUILD_DIR}"
    --prefix "${INSTALL_PREFIX}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  fail("cmake --install failed (${result}):\n${output}")
endif()
set(PREFIX "${ROOT}${INSTALL_PREFIX}")
file(STRINGS "${BUILD_DIR}/install_manifest.txt" manifest)
# One input method for every typing style the engine has.
execute_process(COMMAND "${NAMES_TOOL}" OUTPUT_VARIABLE input_methods RESULT_VARIABLE result)
string(STRIP "${input_methods}" input_methods)
string(REPLACE "\n" ";" input_methods "${input_methods}")
if(NOT result EQUAL 0 OR NOT input_methods)
  fail("${NAMES_TOOL} named no input method")
endif()

set(desktop "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
set(icon "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg")
set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
set(expected "${PREFIX}/${BINDIR}/mirong" "${desktop}" "${icon}" "${metainfo}")
if(WITH_FONT)
  list(APPEND expected "${PREFIX}/${DATADIR}/mirong/fonts/KelimantraFreeSerifMedium.ttf"
    "${PREFIX}/${DATADIR}/mirong/fonts/KelimantraFreeSerif.ttf"
    "${PREFIX}/${DATADIR}/mirong/fonts/OFL.txt" "${PREFIX}/${DATADIR}/doc/mirong/OFL.txt")
endif()
# The input method comes along: the addon where Fcitx's own addons are
# (beside its library), relative to the prefix; its files and icon.
if(WITH_FCITX5)
  get_filename_component(system_prefix "${SYSTEM_ADDONS}/../.." ABSOLUTE)
  if(SYSTEM_ADDONS MATCHES "^/usr/")
    set(system_prefix /usr)
  endif()
  file(RELATIVE_PATH addon_dir "${system_prefix}" "${SYSTEM_ADDONS}")
  list(APPEND expected "${PREFIX}/${addon_dir}/mirong.so" "${PREFIX}/${DATADIR}/fcitx5/addon/mirong.conf"
    "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/mirong-fcitx5.svg")
  foreach(name ${input_methods})
    list(APPEND expected "${PREFIX}/${DATADIR}/fcitx5/inputmethod/${name}.conf")
  endforeach()
endif()
# And the IBus engine, with a component file that starts it where it went.
if(WITH_IBUS)
  list(APPEND expected "${PREFIX}/${LIBEXECDIR}/mirong-ibus-engine" "${PREFIX}/${DATADIR}/ibus/component/mirong.xml"
    "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/mirong-ibus.svg")
endif()
foreach(file ${expected})
  if(NOT EXISTS "${file}")
    fail("not installed: ${file}\n${output}")
  endif()
  # In the manifest (which leaves DESTDIR out), so that it is uninstalled too.
  string(LENGTH "${ROOT}" root_length)
  string(SUBSTRING "${file}" ${root_length} -1 installed)
  list(FIND manifest "${installed}" at)
  if(at EQUAL -1)
    fail("not in install_manifest.txt: ${file}")
  endif()
endforeach()
if(WITH_IBUS)
  file(READ "${PREFIX}/${DATADIR}/ibus/component/mirong.xml" component)
  foreach(needed "<exec>${INSTALL_PREFIX}/${LIBEXECDIR}/mirong-ibus-engine --ibus</exec>"
      "<icon>${INSTALL_PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/mirong-ibus.svg</icon>")
    string(FIND "${component}" "${needed}" at)
    if(at EQUAL -1)
      fail("the IBus component lacks ${needed}:\n${component}")
    endif()
  endforeach()
  foreach(name ${input_methods})
    string(FIND "${component}" "<name>${name}</name>" at)
    if(at EQUAL -1)
      fail("the IBus component has no engine ${name}:\n${component}")
    endif()
  endforeach()
endif()
execute_process(COMMAND test -x "${PREFIX}/${BINDIR}/mirong" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  fail("${PREFIX}/${BINDIR}/mirong is not executable")
endif()

# The menu entry must lead to the program and the icon, the metainfo to the entry.
file(STRINGS "${desktop}" exec REGEX "^Exec=")
file(STRINGS "${desktop}" icon_key REGEX "^Icon=")
if(NOT exec MATCHES "^Exec=mirong( |$)")
  fail("${desktop}: '${exec}' does not start the installed mirong")
endif()
# Opening a text file from a file manager hands its path to the program.
# (file(STRINGS) escapes each ';' of a line as '\;'.)
file(STRINGS "${desktop}" mime REGEX "^MimeType=")
if(NOT exec MATCHES " %f$" OR NOT mime MATCHES "[=;]text/plain\\\\?;")
  fail("${desktop}: '${exec}' and '${mime}' do not open text files")
endif()
if(NOT icon_key STREQUAL "Icon=${APP_ID}")
  fail("${desktop}: '${icon_key}' is not the installed icon ${APP_ID}")
endif()
file(READ "${metainfo}" xml)
foreach(needed "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
    "<binary>mirong</binary>")
  string(FIND "${xml}" "${needed}" at)
  if(at EQUAL -1)
    fail("${metainfo} lacks ${needed}")
  endif()
endforeach()
file(READ "${icon}" svg LIMIT 4096)
if(NOT svg MATCHES "<svg[^>]*viewBox=\"0 0 128 128\"")
  fail("${icon} is not a square SVG")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # It exits 0 on hints and warnings too; any message is a fault here.
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    fail("desktop-file-validate ${desktop}:\n${output}")
  endif()
else()
  message(STATUS "desktop-file-validate not installed (desktop-file-utils): not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("appstreamcli validate ${metainfo}:\n${output}")
  endif()
else()
  message(STATUS "appstreamcli not installed (appstream): metainfo not validated")
endif()

# The installed program finds its own fonts from the install prefix: started
# once (offscreen, stopped after a few seconds), it says what it registered.
if(WITH_FONT)
  file(REAL_PATH "${PREFIX}/${DATADIR}/mirong/fonts" fonts_dir)
  execute_process(
    COMMAND timeout -s TERM 6 env QT_QPA_PLATFORM=offscreen "QT_LOGGING_RULES=mirong.fonts.info=true"
      "XDG_STATE_HOME=${PREFIX}/state"
      "${PREFIX}/${BINDIR}/mirong"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # 124: still running when stopped, as a window that nobody closes is.
  if(NOT result EQUAL 124)
    fail("the installed mirong ended on its own (${result}):\n${output}")
  endif()
  foreach(font "Kelimantra FreeSerif Medium from ${fonts_dir}/KelimantraFreeSerifMedium.ttf"
      "Kelimantra FreeSerif from ${fonts_dir}/KelimantraFreeSerif.ttf")
    string(FIND "${output}" "registered ${font}" at)
    if(at EQUAL -1)
      fail("the installed mirong did not register ${font}:\n${output}")
    endif()
  endforeach()
endif()
