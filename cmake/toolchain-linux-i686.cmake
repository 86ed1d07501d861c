# 32-bit Linux code laid out and computed as the i686 DLL is: double and long long aligned to
# eight bytes in structures (as on 32-bit Windows), x87 arithmetic, 64-bit file offsets. This
# machine runs no 32-bit program itself: ctest runs the test programs under qemu-i386. Only the
# library's unit and integration suites are registered (an emulated test cannot start another
# 32-bit program).
set(flags "-m32 -malign-double -mfpmath=387 -D_FILE_OFFSET_BITS=64")
set(CMAKE_C_FLAGS_INIT "${flags}")
set(CMAKE_CXX_FLAGS_INIT "${flags}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
# GoogleTest and expat come from the distribution's i386 packages; pkg-config would name the
# 64-bit ones.
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
set(STATS_LIBRARY_SUITES_ONLY ON)
