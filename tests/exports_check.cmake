cmake_minimum_required(VERSION 3.25)
# Fails when a binary of the input methods exports a symbol of the core, or
# any symbol its own pattern does not allow, or lacks one it must export:
# they run inside other programs, where an exported symbol can stand in for
# the program's own or another module's. Arguments: FILE, CORE_LIBRARIES
# (";"-separated static libraries), ALLOWED (a regular expression over
# mangled names; none allowed when empty), REQUIRED (names it must export).
find_program(NM nm REQUIRED)
find_program(CXXFILT c++filt)
execute_process(COMMAND "${NM}" -D --defined-only --format=just-symbols "${FILE}"
  OUTPUT_VARIABLE exported RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${FILE}: no dynamic symbols to read")
endif()
string(REGEX REPLACE "\n+$" "" exported "${exported}")
string(REPLACE "\n" ";" exported "${exported}")

set(core "")
foreach(library IN LISTS CORE_LIBRARIES)
  execute_process(COMMAND "${NM}" --defined-only --extern-only --format=just-symbols "${library}"
    OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed OR symbols STREQUAL "")
    message(FATAL_ERROR "${library}: no symbols to read")
  endif()
  string(REPLACE "\n" ";" symbols "${symbols}")
  list(APPEND core ${symbols})
endforeach()

function(shown symbol out)
  set(name "${symbol}")
  if(CXXFILT)
    execute_process(COMMAND "${CXXFILT}" "${symbol}" OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(symbol IN LISTS exported)
  if(symbol IN_LIST core)
    shown("${symbol}" name)
    string(APPEND faults "  the core's ${name}\n")
  elseif(symbol MATCHES "^__(asan|lsan|ubsan|sanitizer)_")
    # The sanitizers' runtime, in a sanitized build, exports its own.
  elseif(NOT ALLOWED OR NOT symbol MATCHES "${ALLOWED}")
    shown("${symbol}" name)
    string(APPEND faults "  ${name}\n")
  endif()
endforeach()
foreach(symbol IN LISTS REQUIRED)
  if(NOT symbol IN_LIST exported)
    string(APPEND faults "  (missing) ${symbol}, which it must export\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${FILE} exports what it should not:\n${faults}")
endif()
list(LENGTH exported count)
message(STATUS "${FILE}: ${count} symbols exported, none of the core's")
