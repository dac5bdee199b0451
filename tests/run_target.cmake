# What scripts/run.sh builds: the targets it names must reach the program
# and its fonts, and nothing of the tests, the benchmarks or the input
# methods, whose build would keep a new user waiting for the window. Read
# from the build system itself: `ninja -t graph` (every file and rule a
# target needs, however deep), or the target graph of a Makefile build
# (CMakeFiles/Makefile2). Nothing is built.
#
# Included by tests/CMakeLists.txt it registers the test; run with -P it is the test.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_test(NAME run_target COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DGENERATOR=${CMAKE_GENERATOR}
    -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DWITH_FONT=$<TARGET_EXISTS:composing_font>
    -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(run_target PROPERTIES LABELS unit TIMEOUT 60)
  return()
endif()

cmake_minimum_required(VERSION 3.25)
# The folders whose targets the window never needs, in the source and the build tree.
set(unwanted tests bench fcitx5 ibus)

file(STRINGS "${SOURCE_DIR}/scripts/run.sh" calls REGEX "^[^#]*build\\.sh")
set(targets)
foreach(call IN LISTS calls)
  string(REGEX MATCHALL "--target[ =]+[^ \"]+" named "${call}")
  if(NOT named)
    message(FATAL_ERROR "scripts/run.sh builds everything: ${call}")
  endif()
  foreach(option IN LISTS named)
    string(REGEX REPLACE "^--target[ =]+" "" target "${option}")
    list(APPEND targets "${target}")
  endforeach()
endforeach()
if(NOT targets)
  message(FATAL_ERROR "scripts/run.sh calls no scripts/build.sh --target")
endif()

# needs: what the targets need, as paths relative to the build tree (or
# absolute ones elsewhere) whose first folder tells where it comes from.
set(needs)
if(GENERATOR STREQUAL "Ninja")
  # Every file and rule the targets reach, as the labels of Ninja's graph.
  execute_process(COMMAND "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t graph ${targets}
    RESULT_VARIABLE result OUTPUT_VARIABLE graph ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ninja -t graph ${targets}: ${error}")
  endif()
  string(REGEX MATCHALL "label=\"[^\"]*\"" labels "${graph}")
  foreach(label IN LISTS labels)
    string(REGEX REPLACE "^label=\"(.*)\"$" "\\1" input "${label}")
    foreach(tree "${BUILD_DIR}" "${SOURCE_DIR}")
      string(FIND "${input}" "${tree}/" at)
      if(at EQUAL 0)
        string(LENGTH "${tree}/" length)
        string(SUBSTRING "${input}" ${length} -1 input)
      endif()
    endforeach()
    list(APPEND needs "${input}")
  endforeach()
  list(REMOVE_DUPLICATES needs)
  set(program mirong)
  set(fonts fonts/KelimantraFreeSerif.ttf)
elseif(GENERATOR STREQUAL "Unix Makefiles")
  # "DIR/CMakeFiles/T.dir/all: DIR/CMakeFiles/U.dir/all": T needs U.
  file(STRINGS "${BUILD_DIR}/CMakeFiles/Makefile2" edges REGEX "^[^ #]*\\.dir/all: [^ ]*\\.dir/all$")
  set(pending)
  foreach(target IN LISTS targets)
    list(APPEND pending "CMakeFiles/${target}.dir/all")
  endforeach()
  while(pending)
    list(POP_FRONT pending node)
    if(node IN_LIST needs)
      continue()
    endif()
    list(APPEND needs "${node}")
    string(LENGTH "${node}: " length)
    foreach(edge IN LISTS edges)
      string(FIND "${edge}" "${node}: " at)
      if(at EQUAL 0)
        string(SUBSTRING "${edge}" ${length} -1 dependency)
        list(APPEND pending "${dependency}")
      endif()
    endforeach()
  endwhile()
  set(program CMakeFiles/mirong.dir/all)
  set(fonts CMakeFiles/composing_font.dir/all)
else()
  message(STATUS "run_target reads Ninja and Makefile builds only, not ${GENERATOR}")
  return()
endif()

set(faults)
if(NOT WITH_FONT)
  set(fonts)
endif()
foreach(needed ${program} ${fonts})
  if(NOT needed IN_LIST needs)
    list(APPEND faults "${targets} does not build ${needed}")
  endif()
endforeach()
foreach(need IN LISTS needs)
  foreach(folder IN LISTS unwanted)
    string(FIND "${need}" "${folder}/" at)
    if(at EQUAL 0)
      list(APPEND faults "${targets} builds ${need}")
    endif()
  endforeach()
endforeach()
if(faults)
  string(JOIN "\n" text ${faults})
  message(FATAL_ERROR "what scripts/run.sh builds:\n${text}")
endif()
list(LENGTH needs count)
message(STATUS "scripts/run.sh builds ${targets}: ${count} files and targets, none of the tests, benchmarks or input methods")
