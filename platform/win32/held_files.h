#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/held_file_tries.h"
#include "platform/win32/win32.h"

namespace platform {

// Other programs hold files. Virus scanners and file-sync programs open a file that was just
// written or renamed for some hundred milliseconds: an operation that meets such a lock (a
// sharing or lock violation, or access denied) is tried again, as platform/held_file_tries.h
// says (half a second at most), before it fails. A file still held then is taken for one held
// for long (a spreadsheet or a viewer has it open): until an operation on it succeeds again,
// each one is tried once, so that the caller's thread (the host's) does not wait on every
// write, unless its last failure is so old that the hold may be over; that one gets every try.
// Safe to use from several threads.
class HeldFiles {
 public:
  // Runs `attempt` on the file at `path` (a wide path) as said above; its result, with the
  // last error of its last try.
  bool Run(const std::wstring& path, const std::function<bool()>& attempt);

 private:
  int Tries(const std::wstring& path);
  void Note(const std::wstring& path, bool held);

  SRWLOCK m_lock = SRWLOCK_INIT;
  // The files held for long, by path in upper case (so that spellings of one file meet), with
  // the GetTickCount64 time of the last failure on each.
  std::map<std::wstring, ULONGLONG> m_held;
};

}  // namespace platform
