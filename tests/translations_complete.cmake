cmake_minimum_required(VERSION 3.25)
# Runs lupdate over the program's sources into a copy of each .ts file and
# fails when the copy has an unfinished entry: a text new in the sources that
# nobody has translated, or one the .ts file has not taken in yet.
# Arguments: LUPDATE, SOURCE_DIR, SOURCE_LIST (the libraries' sources, one a
# line, relative to SOURCE_DIR), WORK_DIR, TS_FILES (;-separated).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# Only the C++ files; the list holds generated files too.
file(STRINGS "${SOURCE_LIST}" sources REGEX "\\.(cpp|h)$")
list(FILTER sources EXCLUDE REGEX "_autogen/")
list(JOIN sources "\n" sources)
file(WRITE "${WORK_DIR}/sources.lst" "${sources}\n")
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  execute_process(
    # The same aliases as the build's lupdate, so that texts marked TRANSLATABLE count.
    COMMAND "${LUPDATE}" -no-obsolete -locations none -tr-function-alias translate+=Translated,QT_TRANSLATE_NOOP+=TRANSLATABLE
            "@${WORK_DIR}/sources.lst" -ts "${copy}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ "${copy}" content)
  # Entities and semicolons out of the way of CMake's lists.
  foreach(pair "&amp\\;|&" "&quot\\;|\"" "&lt\\;|<" "&gt\\;|>" "&apos\\;|'")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 entity)
    list(GET pair 1 character)
    string(REPLACE "${entity}" "${character}" content "${content}")
  endforeach()
  string(REPLACE ";" "," content "${content}")
  # Each unfinished entry, shown by its source text.
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*(<comment>[^<]*</comment>[ \n\r\t]*)?<translation type=\"unfinished\"" unfinished "${content}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
    string(APPEND failed "  ${name}: ${text}\n")
  endforeach()
  if(content MATCHES "type=\"unfinished\"" AND NOT unfinished)
    string(APPEND failed "  ${name}: an unfinished entry\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Untranslated texts (run scripts/update-translations.sh, then translate them):\n${failed}")
endif()
message(STATUS "every text is translated in: ${TS_FILES}")
