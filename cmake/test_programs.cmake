# How the test programs and their support libraries are compiled. The code under test keeps the
# tree's optimisation in its own libraries; the test files, mostly the test framework's macros,
# compile at -O1 in a third less time than at -O2 and still get the warnings that need data-flow
# analysis. Under the sanitizers, whose instrumentation makes optimising slow, at -O0: the
# plain tree has already warned of them. The test framework's header is compiled once per
# target, as a precompiled header, instead of once per file (most of a test file's parsing
# time). Not on Windows: there mingw's compiler loses, through the precompiled header, that its
# C library's headers are system headers, and warns of their inlined code.
# The test files are compiled eight to a unit (CMake's unity build): most of a test file's
# time goes to the headers it shares with its neighbours. So names in a test file's anonymous
# namespace must not repeat those of another file of its program; what several files need goes
# into the support code.
function(stats_test_program target)
  if(STATS_SANITIZE OR STATS_SANITIZE_THREAD)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE -O1)
  endif()
  if(NOT WIN32)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()
