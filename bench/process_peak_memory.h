#pragma once

#include <sys/types.h>

// The peak resident memory (VmHWM) of the running process `pid` in bytes; -1 when it cannot be
// read (the process has ended, or the system has no /proc).
long long PeakResidentBytesOf(pid_t pid);
