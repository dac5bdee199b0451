# Benchmarks against the toolkit floor (scripts/bench.sh builds them in Release
# and runs them). Off by default so the everyday build and CI skip them.
option(MIRONG_BENCH "Build the benchmarks in bench/" OFF)
if(MIRONG_BENCH)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/../bench ${CMAKE_BINARY_DIR}/bench)
endif()
