/*
 * Full tries unless the last failure is under kHoldMayBeOverMs old: a failure at 1000 gives one
 * try at 2500.
 */
#include "platform/held_file_tries.h"

namespace platform {

int TriesOnHeldFile(std::optional<std::uint64_t> lastFailureMs, std::uint64_t nowMs) {
  if (!lastFailureMs) return kHeldFileTries;
  const bool recent = nowMs < *lastFailureMs || nowMs - *lastFailureMs < kHoldMayBeOverMs;
  return recent ? 1 : kHeldFileTries;
}

}  // namespace platform
