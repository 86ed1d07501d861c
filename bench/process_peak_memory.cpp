/*
 * Reads the VmHWM line of /proc/<pid>/status and turns its kilobytes into bytes; all other lines
 * are skipped.
 */
#include "bench/process_peak_memory.h"

#include <fstream>
#include <string>

long long PeakResidentBytesOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long long kilobytes = -1;
      if (!(status >> kilobytes)) return -1;
      return kilobytes * 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}
