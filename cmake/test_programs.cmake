# Every test program compiles the test framework's header once, as a precompiled header, instead
# of once per test file (most of a test file's parsing time is that header). Not for Windows:
# there mingw's compiler loses, through the precompiled header, that its C library's headers are
# system headers, and warns of their inlined code.
function(stats_test_program target)
  if(NOT WIN32)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
endfunction()
