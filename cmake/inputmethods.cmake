# The input methods for other programs (fcitx5/, ibus/): one per typing style,
# as setting|name|language|label. A style gets its input method once the
# engine has it (core/typing/typingstyle.h names its setting), so a new variety
# plugs in with one line here.
set(MIRONG_INPUT_METHOD_STYLES
  "phonetic-toba|Batak Toba (phonetic)|bbc|Toba"
  "phonetic-mandailing|Batak Mandailing (phonetic)|btm|Mdl"
  "phonetic-karo|Batak Karo (phonetic)|btx|Karo"
  "phonetic-simalungun|Batak Simalungun (phonetic)|bts|Sim"
  "phonetic-pakpak|Batak Pakpak (phonetic)|btd|Pak"
  "keys|Batak (keyboard layout)|btk|Btk")

# Their names and descriptions in other languages, one gettext catalogue per
# language (Fcitx's Name[id], IBus's text domain).
set(MIRONG_INPUT_METHOD_TRANSLATIONS "${CMAKE_CURRENT_LIST_DIR}/../translations/inputmethods")
get_filename_component(MIRONG_INPUT_METHOD_TRANSLATIONS "${MIRONG_INPUT_METHOD_TRANSLATIONS}" ABSOLUTE)
set(MIRONG_INPUT_METHOD_TEXT_DOMAIN mirong-inputmethods)

# The rows whose style the engine has, into the variable named.
function(mirong_supported_input_methods out)
  # A style added to the engine configures the build anew.
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/core/typing/typingstyle.h")
  file(READ "${PROJECT_SOURCE_DIR}/core/typing/typingstyle.h" style_header)
  set(rows)
  foreach(row IN LISTS MIRONG_INPUT_METHOD_STYLES)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 setting)
    string(FIND "${style_header}" "u\"${setting}\"" at)
    if(at EQUAL -1)
      message(STATUS "Input methods: the engine has no style ${setting} yet; its input method is left out")
    else()
      list(APPEND rows "${row}")
    endif()
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()
