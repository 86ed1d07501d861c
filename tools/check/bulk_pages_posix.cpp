#include <sys/mman.h>

#include "tools/check/bulk_memory.h"

void* MapBulkPages(size_t bytes) {
  void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) return nullptr;
#if defined(MADV_HUGEPAGE)
  // Huge pages where the system offers them: one fault per 2 MiB instead of per 4 KiB.
  madvise(pages, bytes, MADV_HUGEPAGE);
#endif
  return pages;
}

void UnmapBulkPages(void* pages, size_t bytes) {
  munmap(pages, bytes);
}
