#pragma once

// The resident memory of this process in bytes (VmRSS), after the C library has given its free
// heap memory back to the system, so that the figure is what is alive; -1 where it cannot be
// read (on systems other than Linux).
long long ResidentBytes();
