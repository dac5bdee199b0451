# The Fcitx 5 input method in process, with Fcitx's own test frontend and
# test input method (fcitx5-modules-dev) and our addon from the build tree.
if(NOT TARGET mirong_fcitx5)
  return()
endif()

find_package(Fcitx5Module QUIET COMPONENTS TestFrontend TestIM)
if(TARGET Fcitx5::Module::TestFrontend AND TARGET Fcitx5::Module::TestIM)
  # What tests/fcitx5harness.h needs: Fcitx, and where the addon was built.
  function(mirong_use_fcitx5_harness target)
    target_link_libraries(${target} PRIVATE mirong_typing Fcitx5::Core Fcitx5::Module::TestFrontend
      Fcitx5::Module::TestIM)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # Fcitx names members foreach and emit, which Qt's keywords would rewrite.
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS
      MIRONG_FCITX5_BUILD_DIR="${CMAKE_BINARY_DIR}"
      MIRONG_FCITX5_BUILD_ADDONS="${MIRONG_FCITX5_BUILD_ADDONS}"
      MIRONG_FCITX5_BUILD_DATA="${MIRONG_FCITX5_BUILD_DATA}")
    add_dependencies(${target} mirong_fcitx5)
  endfunction()

  add_executable(tst_fcitx5 tst_fcitx5.cpp)
  target_link_libraries(tst_fcitx5 PRIVATE Qt6::Test)
  mirong_use_fcitx5_harness(tst_fcitx5)
  add_test(NAME tst_fcitx5 COMMAND tst_fcitx5)
  set_tests_properties(tst_fcitx5 PROPERTIES LABELS unit TIMEOUT 120)

  # The input method's cost per keystroke against a pass-through engine
  # (bench/imtyping.cpp, docs/performance.md); CTest runs it briefly, as a
  # check that it still runs, under the label bench.
  add_executable(bench_imtyping ${PROJECT_SOURCE_DIR}/bench/imtyping.cpp)
  target_link_libraries(bench_imtyping PRIVATE Qt6::Core)
  target_include_directories(bench_imtyping PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  mirong_use_fcitx5_harness(bench_imtyping)
  target_compile_definitions(bench_imtyping PRIVATE MIRONG_BENCH_FCITX5_DATA="${PROJECT_SOURCE_DIR}/bench/fcitx5data")
  add_test(NAME bench_imtyping_smoke COMMAND bench_imtyping 3)
  set_tests_properties(bench_imtyping_smoke PROPERTIES LABELS bench TIMEOUT 120)
else()
  message(STATUS "Fcitx 5 test frontend not found (fcitx5-modules-dev): tst_fcitx5 not built")
endif()

# End to end: the fcitx5 daemon with our addon and a Qt window of another
# program as its client, on Xvfb and a D-Bus session of the test's own. Not in
# the sanitized build: Debian's fcitx5 cannot load an addon built with
# AddressSanitizer (its runtime must come first); tst_fcitx5 runs the addon
# under the sanitizers in process.
if(MIRONG_SANITIZE)
  return()
endif()
add_test(NAME e2e_xvfb_fcitx5
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/xvfb_fcitx5.sh $<TARGET_FILE:imclient>
    "${MIRONG_FCITX5_BUILD_ADDONS}" "${MIRONG_FCITX5_BUILD_DATA}" "${MIRONG_FCITX5_SYSTEM_ADDONS}")
set_tests_properties(e2e_xvfb_fcitx5 PROPERTIES
  LABELS e2e
  TIMEOUT 180
  RESOURCE_LOCK xvfb)
