/*
 * Reads this process's resident memory as VmRSS from /proc/self/status, first trimming the glibc
 * heap, and converts kilobytes to bytes; returns -1 elsewhere.
 */
#include "bench/resident_memory.h"

#if defined(__linux__)
#include <malloc.h>

#include <fstream>
#include <string>
#endif

long long ResidentBytes() {
#if defined(__linux__)
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long long kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    // Skips the rest of a line whose first word is not the key.
    status.ignore(1 << 16, '\n');
  }
#endif
  return -1;
}
