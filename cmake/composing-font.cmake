# The composing font: Noto Sans Batak with KA and the consonant + U syllables
# added, and the Latin, Greek, Coptic, Devanagari and Sundanese the window
# shows or writes, taken
# from other Noto fonts. Built under two family names (the composing font's
# and the window's) next to the executable (so a build-tree run finds them)
# and installed beside their licence, which the package's documentation
# holds too.

option(MIRONG_COMPOSING_FONT "Build and install the composing font" ON)

# Where the program looks for it relative to its own folder once installed.
file(RELATIVE_PATH MIRONG_FONTS_FROM_BINDIR
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/mirong/fonts")
target_compile_definitions(mirong_qt PRIVATE
  MIRONG_FONTS_FROM_BINDIR="${MIRONG_FONTS_FROM_BINDIR}")

if(MIRONG_COMPOSING_FONT)
  set(MIRONG_NOTO_BATAK "/usr/share/fonts/truetype/noto/NotoSansBatak-Regular.ttf"
    CACHE FILEPATH "Noto Sans Batak, the source of the composing font")
  set(MIRONG_NOTO_SERIF "/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf"
    CACHE FILEPATH "Noto Serif, the source of the composing font's Latin and Greek")
  set(MIRONG_NOTO_COPTIC "/usr/share/fonts/truetype/noto/NotoSansCoptic-Regular.ttf"
    CACHE FILEPATH "Noto Sans Coptic, the source of the composing font's U+03EE")
  set(MIRONG_NOTO_DEVANAGARI "/usr/share/fonts/truetype/noto/NotoSerifDevanagari-Regular.ttf"
    CACHE FILEPATH "Noto Serif Devanagari, the source of the composing font's digits")
  set(MIRONG_NOTO_SUNDANESE "/usr/share/fonts/truetype/noto/NotoSansSundanese-Regular.ttf"
    CACHE FILEPATH "Noto Sans Sundanese, the source of the disabled keys' letters")
  set(MIRONG_NOTO_COPYRIGHT "/usr/share/doc/fonts-noto-core/copyright"
    CACHE FILEPATH "Debian copyright file holding Noto's licence text")
  set(_sources MIRONG_NOTO_BATAK MIRONG_NOTO_SERIF MIRONG_NOTO_COPTIC MIRONG_NOTO_DEVANAGARI
    MIRONG_NOTO_SUNDANESE)
  foreach(_file ${_sources} MIRONG_NOTO_COPYRIGHT)
    if(NOT EXISTS "${${_file}}")
      message(FATAL_ERROR "${${_file}} is missing: install fonts-noto-core, "
        "or configure with -DMIRONG_COMPOSING_FONT=OFF")
    endif()
  endforeach()

  # The first python3 that has fontTools: Debian's python3-fonttools lives
  # under /usr/bin, which a python3 earlier on PATH may not see.
  if(NOT MIRONG_FONT_PYTHON)
    find_program(_mirong_path_python NAMES python3)
    foreach(_python /usr/bin/python3 ${_mirong_path_python})
      if(EXISTS "${_python}")
        execute_process(COMMAND "${_python}" -c "import fontTools"
          RESULT_VARIABLE _missing OUTPUT_QUIET ERROR_QUIET)
        if(_missing EQUAL 0)
          set(MIRONG_FONT_PYTHON "${_python}" CACHE FILEPATH
            "python3 with fontTools, to build the composing font")
          break()
        endif()
      endif()
    endforeach()
  endif()
  if(NOT MIRONG_FONT_PYTHON)
    message(FATAL_ERROR "No python3 with fontTools: install python3-fonttools, "
      "or configure with -DMIRONG_COMPOSING_FONT=OFF")
  endif()

  set(MIRONG_COMPOSING_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
  set(_font "${MIRONG_COMPOSING_FONT_DIR}/KelimantraFreeSerifMedium.ttf")
  set(_window_font "${MIRONG_COMPOSING_FONT_DIR}/KelimantraFreeSerif.ttf")
  set(_licence "${MIRONG_COMPOSING_FONT_DIR}/OFL.txt")
  set(_script "${CMAKE_CURRENT_LIST_DIR}/../fonts/make_composing_font.py")
  # The syllables the font composes come from the program's composition table.
  set(_compose_table "${CMAKE_CURRENT_LIST_DIR}/../core/script/vowelsignu.h")
  add_custom_command(
    OUTPUT "${_font}" "${_window_font}" "${_licence}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${MIRONG_COMPOSING_FONT_DIR}"
    COMMAND "${MIRONG_FONT_PYTHON}" "${_script}"
      --source "${MIRONG_NOTO_BATAK}" --latin "${MIRONG_NOTO_SERIF}"
      --coptic "${MIRONG_NOTO_COPTIC}" --devanagari "${MIRONG_NOTO_DEVANAGARI}"
      --sundanese "${MIRONG_NOTO_SUNDANESE}"
      --copyright "${MIRONG_NOTO_COPYRIGHT}"
      --output "${_font}" --window-font-output "${_window_font}"
      --licence "${_licence}" --compose-table "${_compose_table}"
    DEPENDS "${_script}" "${_compose_table}" "${MIRONG_NOTO_BATAK}" "${MIRONG_NOTO_SERIF}" "${MIRONG_NOTO_COPTIC}"
      "${MIRONG_NOTO_DEVANAGARI}" "${MIRONG_NOTO_SUNDANESE}" "${MIRONG_NOTO_COPYRIGHT}"
    COMMENT "Building the composing fonts from Noto Sans Batak and other Noto fonts"
    VERBATIM)
  add_custom_target(composing_font ALL DEPENDS "${_font}" "${_window_font}" "${_licence}")
  add_dependencies(mirong composing_font)
  install(FILES "${_font}" "${_window_font}" "${_licence}"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/mirong/fonts")
  # The package's documentation names the fonts' licence beside its own.
  install(FILES "${_licence}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/mirong")
endif()
