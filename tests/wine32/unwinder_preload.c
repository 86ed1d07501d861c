/* Loaded into 32-bit wine under qemu-i386 before wine reserves its memory. A thread's exit
 * unwinds its stack with libgcc_s, which glibc loads only then; by that time qemu-i386 7.2 no
 * longer finds room to map it and the exit fails. Loading it at start keeps it mapped. */
#include <dlfcn.h>
#include <stdio.h>

__attribute__((constructor)) static void LoadUnwinder(void) {
  if (!dlopen("libgcc_s.so.1", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) {
    fprintf(stderr, "unwinder_preload: %s\n", dlerror());
  }
}
