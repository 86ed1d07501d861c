# How the test programs and their support libraries are compiled. -O1: the code under test is
# built with the tree's optimisation in its own libraries; the test files, mostly the test
# framework's macros, compile in a third less time than at -O2 and still get the warnings that
# need data-flow analysis. The test framework's header is compiled once per target, as a
# precompiled header, instead of once per file (most of a test file's parsing time). Not on
# Windows: there mingw's compiler loses, through the precompiled header, that its C library's
# headers are system headers, and warns of their inlined code.
function(stats_test_program target)
  target_compile_options(${target} PRIVATE -O1)
  if(NOT WIN32)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
endfunction()
