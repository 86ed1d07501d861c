/* Loaded into 32-bit wine under qemu-i386. Wine reserves the address space above 0x7ffe0000
 * (Windows keeps its processes below it) by asking mmap for each range with
 * MAP_FIXED_NOREPLACE and halving any range it does not get, down to 64 KiB. The kernel
 * refuses a taken range at once; qemu-i386 7.2 takes the flag as a hint, maps the whole range
 * elsewhere and wine unmaps it again: some 65,000 such calls, a minute of emulation per
 * process start. This library reserves every free range up there itself at start (from the
 * process's own memory map), then answers wine's requests there as the kernel would: a range
 * inside its reservations is handed over, any other range is refused with EEXIST. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/mman.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

enum { kMaxRanges = 16384 };
static const uint64_t kLowest = 0x7ffe0000u;
static const uint64_t kTop = 0x100000000ull;

typedef void* (*MmapFn)(void*, size_t, int, int, int, off_t);
typedef void* (*Mmap64Fn)(void*, size_t, int, int, int, off64_t);

/* The free ranges reserved here and not yet handed over, in address order. */
static struct { uint64_t begin, end; } g_ranges[kMaxRanges];
static int g_count;

static void Add(uint64_t begin, uint64_t end) {
  if (begin < kLowest) begin = kLowest;
  if (end <= begin || g_count == kMaxRanges) return;
  Mmap64Fn real = (Mmap64Fn)dlsym(RTLD_NEXT, "mmap64");
  void* got = real((void*)(uintptr_t)begin, (size_t)(end - begin), PROT_NONE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
  if (got == MAP_FAILED) return;
  if ((uint64_t)(uintptr_t)got != begin) {
    munmap(got, (size_t)(end - begin));
    return;
  }
  g_ranges[g_count].begin = begin;
  g_ranges[g_count].end = end;
  ++g_count;
}

__attribute__((constructor)) static void ReserveHighMemory(void) {
  FILE* maps = fopen("/proc/self/maps", "r");
  if (!maps) return;
  uint64_t previousEnd = 0;
  unsigned long long begin, end;
  char line[512];
  while (fgets(line, sizeof line, maps)) {
    if (sscanf(line, "%llx-%llx", &begin, &end) != 2) continue;
    if (begin > previousEnd) Add(previousEnd, begin);
    if (end > previousEnd) previousEnd = end;
  }
  fclose(maps);
  if (previousEnd < kTop) Add(previousEnd, kTop - 0x10000);
}

/* -1: not ours to answer; 0: refused; 1: handed over. */
static int Answer(uint64_t begin, uint64_t length) {
  const uint64_t end = begin + length;
  if (!g_count || begin < kLowest || length == 0) return -1;
  for (int i = 0; i < g_count; ++i) {
    if (g_ranges[i].end <= begin) continue;
    if (g_ranges[i].begin > begin || g_ranges[i].end < end) return 0;
    /* Hand over [begin, end): what stays of the range is its part below and above. */
    const uint64_t below = g_ranges[i].begin, above = g_ranges[i].end;
    int at = i;
    if (below < begin && above > end) {
      if (g_count == kMaxRanges) return 0;
      for (int j = g_count; j > i + 1; --j) g_ranges[j] = g_ranges[j - 1];
      ++g_count;
      g_ranges[i].end = begin;
      g_ranges[i + 1].begin = end;
      g_ranges[i + 1].end = above;
      return 1;
    }
    if (below < begin) {
      g_ranges[at].end = begin;
    } else if (above > end) {
      g_ranges[at].begin = end;
    } else {
      for (int j = i; j + 1 < g_count; ++j) g_ranges[j] = g_ranges[j + 1];
      --g_count;
    }
    return 1;
  }
  return 0;
}

static void* Map(void* address, size_t length, int prot, int flags, int fd, off64_t offset) {
  static Mmap64Fn real;
  if (!real) real = (Mmap64Fn)dlsym(RTLD_NEXT, "mmap64");
  if (flags & MAP_FIXED_NOREPLACE) {
    switch (Answer((uint64_t)(uintptr_t)address, length)) {
      case 0:
        errno = EEXIST;
        return MAP_FAILED;
      case 1:
        /* The range is ours: map over our reservation. */
        flags = (flags & ~MAP_FIXED_NOREPLACE) | MAP_FIXED;
        break;
    }
  }
  return real(address, length, prot, flags, fd, offset);
}

void* mmap64(void* address, size_t length, int prot, int flags, int fd, off64_t offset) {
  return Map(address, length, prot, flags, fd, offset);
}

void* mmap(void* address, size_t length, int prot, int flags, int fd, off_t offset) {
  return Map(address, length, prot, flags, fd, offset);
}
