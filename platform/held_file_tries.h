#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// How often an operation is tried on a file that another program holds (platform/win32/
// held_files.h). A short lock (a virus scanner's or a file-sync program's, some hundred
// milliseconds) is met by kHeldFileTries tries, kHeldFilePauseMs apart. A file still held after
// them is taken as held for long (a viewer or a spreadsheet has it open) and tried once per
// operation, so that the caller's thread does not wait at every write. Once the last failure on
// it is kHoldMayBeOverMs old the hold may have ended, and a scanner may lock the file just as it
// is let go: the operation gets every try again.
constexpr unsigned kHeldFilePauseMs = 50;
constexpr int kHeldFileTries = 10;
constexpr std::uint64_t kHoldMayBeOverMs = 2000;

// The tries an operation on a file gets at `nowMs`. `lastFailureMs` is the time of the last
// failed try since the file was taken as held for long, none when it is not; both are on one
// monotonic millisecond clock. A last failure later than `nowMs` (noted by another thread after
// this one read the clock) is recent.
int TriesOnHeldFile(std::optional<std::uint64_t> lastFailureMs, std::uint64_t nowMs);

}  // namespace platform
