#include "tests/support/process_usage.h"

#include <cstdint>

#if defined(_WIN32)
#include "platform/win32/win32.h"
// After <windows.h>:
#include <psapi.h>
#include <tlhelp32.h>
#else
#include <dirent.h>
#include <malloc.h>

#include <fstream>
#endif

namespace stats_test {
namespace {

#if defined(_WIN32)

// The committed private memory (wine gives it as the page file use only).
long long PrivateBytes() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return static_cast<long long>(counters.PagefileUsage);
}

// The open handles. Wine counts none; there the lowest free slot of the handle table stands in
// for the count, since wine gives every new handle the lowest free slot: a handle left open at
// every cycle raises it by one each time.
long long HandleCount() {
  DWORD count = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &count) && count > 0) return count;
  HANDLE probe = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &probe, 0,
                       FALSE, DUPLICATE_SAME_ACCESS)) {
    return -1;
  }
  const long long slot = static_cast<long long>(reinterpret_cast<uintptr_t>(probe) / 4);
  CloseHandle(probe);
  return slot;
}

long long ThreadCount() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  long long count = 0;
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

#else

// A number from /proc/self/status, in the unit given there.
long long StatusField(const std::string& wanted) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == wanted) {
      long long value = -1;
      status >> value;
      return value;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

long long ResidentBytes() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  const long long kilobytes = StatusField("VmRSS:");
  return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// The entries of /proc/self/fd but the one that lists them.
long long DescriptorCount() {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return -1;
  long long count = 0;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] != '.') ++count;
  }
  closedir(folder);
  return count - 1;
}

#endif

}  // namespace

std::string ProcessUsage::Describe() const {
  return "memory " + std::to_string(memoryBytes) + " B, handles " + std::to_string(openHandles) +
         ", threads " + std::to_string(threads);
}

ProcessUsage MeasureProcessUsage() {
  ProcessUsage usage;
#if defined(_WIN32)
  usage.memoryBytes = PrivateBytes();
  usage.openHandles = HandleCount();
  usage.threads = ThreadCount();
#else
  usage.memoryBytes = ResidentBytes();
  usage.openHandles = DescriptorCount();
  usage.threads = StatusField("Threads:");
#endif
  return usage;
}

}  // namespace stats_test
