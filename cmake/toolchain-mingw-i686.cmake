# 32-bit Windows: the product DLL, and the programs that run it under 32-bit wine in qemu-i386
# (scripts/wine32_run.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Of the tests, only the library's unit and integration suites are built (tools' tests start
# programs of their own), and only what runs under 32-bit wine is registered.
set(STATS_LIBRARY_SUITES_ONLY ON)
set(STATS_WINE32 ON)
