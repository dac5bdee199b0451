# The input methods as the frameworks and software centres see them: each
# input method's name in Indonesian (Fcitx's Name[id] in the built .conf
# files, IBus's text domain catalogue), and the AppStream metainfo of both
# packages valid.
#
# Included by tests/CMakeLists.txt it registers the test; run with -P it is the test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  if(NOT TARGET mirong_fcitx5 AND NOT TARGET mirong-ibus-engine)
    return()
  endif()
  string(REPLACE ";" "," rows "${MIRONG_INPUT_METHOD_STYLES}")
  string(REPLACE "|" "/" rows "${rows}")
  add_test(NAME inputmethod_packaging COMMAND ${CMAKE_COMMAND}
    "-DROWS=${rows}"
    -DFCITX5_DATA=$<$<TARGET_EXISTS:mirong_fcitx5>:${MIRONG_FCITX5_BUILD_DATA}>
    -DIBUS_LOCALE=$<$<TARGET_EXISTS:mirong-ibus-engine>:${MIRONG_IBUS_LOCALE_DIR}>
    -DTEXT_DOMAIN=${MIRONG_INPUT_METHOD_TEXT_DOMAIN}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(inputmethod_packaging PROPERTIES LABELS unit)
  return()
endif()

set(faults)
string(REPLACE "," ";" rows "${ROWS}")
# Fcitx: every input method of the build carries its Indonesian name.
if(FCITX5_DATA)
  foreach(row IN LISTS rows)
    string(REPLACE "/" ";" fields "${row}")
    list(GET fields 0 setting)
    set(conf "${FCITX5_DATA}/inputmethod/mirong-${setting}.conf")
    if(EXISTS "${conf}")
      file(STRINGS "${conf}" name_id REGEX "^Name\\[id\\]=")
      file(STRINGS "${conf}" name REGEX "^Name=")
      if(NOT name_id OR name_id STREQUAL "Name[id]=" OR name_id STREQUAL "${name}")
        list(APPEND faults "${conf}: no Indonesian name (${name_id})")
      endif()
    endif()
  endforeach()
endif()
# IBus: the catalogue of the component's text domain translates every name.
find_program(MSGUNFMT msgunfmt)
if(IBUS_LOCALE AND MSGUNFMT)
  execute_process(COMMAND "${MSGUNFMT}" "${IBUS_LOCALE}/id/LC_MESSAGES/${TEXT_DOMAIN}.mo"
    RESULT_VARIABLE result OUTPUT_VARIABLE catalogue ERROR_VARIABLE catalogue)
  if(NOT result EQUAL 0)
    list(APPEND faults "msgunfmt ${TEXT_DOMAIN}.mo: ${catalogue}")
  endif()
  foreach(row IN LISTS rows)
    string(REPLACE "/" ";" fields "${row}")
    list(GET fields 1 name)
    string(REGEX REPLACE "([][()+.*^$])" "\\\\\\1" pattern "${name}")
    if(NOT catalogue MATCHES "msgid \"${pattern}\"\nmsgstr \"[^\"]+\"")
      list(APPEND faults "${TEXT_DOMAIN}.mo has no Indonesian name for ${name}")
    endif()
  endforeach()
endif()
# Software centres: the metainfo of each package.
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  foreach(metainfo "${SOURCE_DIR}/fcitx5/io.github.mirong.Mirong.Fcitx5.metainfo.xml"
      "${SOURCE_DIR}/ibus/io.github.mirong.Mirong.IBus.metainfo.xml")
    execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
      RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
      list(APPEND faults "appstreamcli validate ${metainfo}:\n${output}")
    endif()
  endforeach()
else()
  message(STATUS "appstreamcli not installed (appstream): metainfo not validated")
endif()
if(faults)
  string(JOIN "\n" text ${faults})
  message(FATAL_ERROR "${text}")
endif()
