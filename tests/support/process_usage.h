#pragma once

#include <string>

namespace stats_test {

// What this process holds from the system at one moment, for tests that look for growth.
struct ProcessUsage {
  long long memoryBytes = -1;  // committed private memory (Windows) or resident memory (Linux)
  long long openHandles = -1;  // open handles (Windows) or file descriptors (Linux)
  long long threads = -1;

  // "memory 123 B, handles 4, threads 1"
  std::string Describe() const;
};

// Measured now; a figure that cannot be read stays -1. On Linux the C library first gives its
// free heap memory back to the system, so that the memory figure is what is alive.
ProcessUsage MeasureProcessUsage();

}  // namespace stats_test
