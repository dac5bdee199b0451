# Builds the Debian package with CPack and reads it back: its name, its
# dependencies, and the files it would put under /usr (with the composing
# fonts, both of them and their licence, beside the program and in its
# documentation).
#
# Included by tests/CMakeLists.txt it registers the test; run with -P it is the test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  find_program(MIRONG_DPKG_DEB dpkg-deb)
  if(MIRONG_DPKG_DEB AND MIRONG_DEB_PACKAGE)
    add_test(NAME package COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${CMAKE_BINARY_DIR}
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/package
      -DDPKG_DEB=${MIRONG_DPKG_DEB}
      -DAPP_ID=${MIRONG_APP_ID}
      -DVERSION=${PROJECT_VERSION}
      -DWITH_FONT=$<TARGET_EXISTS:composing_font>
      -P ${CMAKE_CURRENT_LIST_FILE})
    set_tests_properties(package PROPERTIES LABELS e2e TIMEOUT 600)
  endif()
  return()
endif()

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs "${OUT}/*.deb")
list(LENGTH debs count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (${result}):\n${output}")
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
  "./usr/share/doc/mirong/copyright")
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
