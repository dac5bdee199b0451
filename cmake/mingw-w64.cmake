# Cross-builds the Windows program and the core's tests with Debian's
# MinGW-w64 (the posix flavour, whose libstdc++ has std::thread and
# std::mutex). Everything is linked statically, so the program needs no DLL
# beside it; the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MIRONG_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MIRONG_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MIRONG_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MIRONG_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MIRONG_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian puts the 64-bit loader outside PATH; quiet, so that a test's output
# is its own.
find_program(MIRONG_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT MIRONG_WINE64)
  find_program(MIRONG_WINE64 NAMES wine64 wine)
endif()
if(MIRONG_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all ${MIRONG_WINE64})
endif()
