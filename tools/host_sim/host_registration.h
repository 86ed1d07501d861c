#pragma once

#include <memory>
#include <string>

#include "platform/win32/win32.h"
// After windows.h.
#include <objbase.h>

namespace host_sim {

// The ProgID by which the plug-in finds the host, and the class id the simulator gives it.
extern const wchar_t kHostProgId[];
extern const CLSID kFakeHostClsid;

// Writes the ProgID's class id into the machine's classes key, HKEY_LOCAL_MACHINE's
// Software\Classes (wine does not read the user's), as an installed host leaves it. False,
// with the reason in `error`, when the key cannot be written.
bool RegisterHostProgId(std::string* error);
// Removes it again, as on a machine where the host was never installed.
bool UnregisterHostProgId(std::string* error);

// An object in the running-object table under kFakeHostClsid, as a running host offers itself;
// revoked on destruction. Calls from other apartments reach the object through the apartment
// that registered it, so that thread must pump messages, like a host's main thread. Construct
// and destroy it on that thread.
class RunningHostEntry {
 public:
  // nullptr, with the reason in `error`, when the table refuses it.
  static std::unique_ptr<RunningHostEntry> Register(IUnknown* object, std::string* error);
  ~RunningHostEntry();
  RunningHostEntry(const RunningHostEntry&) = delete;
  RunningHostEntry& operator=(const RunningHostEntry&) = delete;

 private:
  explicit RunningHostEntry(DWORD cookie) : m_cookie(cookie) {}

  DWORD m_cookie;
};

}  // namespace host_sim
