/*
 * Takes bulk pages from VirtualAlloc, reserved and committed together, and releases each run
 * whole.
 */
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "tools/check/bulk_memory.h"

void* MapBulkPages(size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void UnmapBulkPages(void* pages, size_t) {
  VirtualFree(pages, 0, MEM_RELEASE);
}
