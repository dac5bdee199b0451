# Benchmarks against the toolkit floor. scripts/bench.sh builds them in Release
# and measures; the everyday build with tests builds them too, so that a smoke
# run of each (label bench) shows they still run.
option(MIRONG_BENCH "Build the benchmarks in bench/ even without the tests" OFF)
if(MIRONG_BENCH OR BUILD_TESTING)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../bench ${CMAKE_BINARY_DIR}/bench)
endif()
