#pragma once

// The plug-in as a host calls it: loaded at run time, its exports found by their decorated
// names (plugin/exports.txt) and each called with its full argument list (plugin/stats_api.h).
// Texts go in and come back as they are, in the host's code page.

#include <initializer_list>
#include <memory>
#include <string>

#include "common/date_time.h"
#include "platform/dynamic_library.h"
#include "tools/host_calls/host_exports.h"

namespace host_calls {

// The exports a host calls while it logs.
enum class Export { kReset, kAdd, kRemove, kCheck, kResult, kCommand };

// The decorated name of an export.
const char* DecoratedName(Export which);

// What the host passes in the positions the plug-in does not read. A test gives values that
// differ from the read ones, so that a shifted position shows up as a wrong result.
struct Unread {
  const char* text = "";
  unsigned int count = 0;
  int number = 0;
  double real = 0.0;
  COleDateTime time = {0.0, COleDateTime::null};
};

// The arguments of ResetStats0 that the plug-in reads.
struct ResetArgs {
  const char* pathPrefix = "";
  int exportFlag = 0;
  const char* ownCall = "";
  COleDateTime start;
  COleDateTime contestDate;
  const char* ownPrefix = "";
};

// The arguments of AddData0 and RemoveData0 that the plug-in reads.
struct QsoArgs {
  const char* ownCall = "";
  const char* call = "";
  COleDateTime time;
  unsigned int freqHz = 0;
  const char* mode = "";
  const char* rstSent = "";
  const char* rstRcvd = "";
  const char* nrSent = "";
  const char* nrRcvd = "";
  const char* prefix = "";
  const char* aux = "";
  const char* band = "";
};

// The arguments of CheckCall0 that the plug-in reads, but for the exchange buffer.
struct CheckArgs {
  const char* call = "";
  const char* mode = "";
  const char* band = "";
  const char* prefix = "";
};

// Owns the loaded library; the calls run on the caller's thread. Calling an export the library
// lacks (Has() false) is a fault of the caller.
class PluginCalls {
 public:
  // Loads the library (path in UTF-8) and finds every export it has. nullptr, with the reason
  // in `error`, when it cannot be loaded or lacks one of `needed` ("<path> lacks the export
  // <decorated name>", the first one missing).
  static std::unique_ptr<PluginCalls> Load(const std::string& path,
                                           std::initializer_list<Export> needed,
                                           std::string* error);
  PluginCalls(const PluginCalls&) = delete;
  PluginCalls& operator=(const PluginCalls&) = delete;
  // Unloads the library.
  ~PluginCalls() = default;

  bool Has(Export which) const;
  // The values of the unread positions from now on.
  void SetUnread(const Unread& unread) { m_unread = unread; }
  // The loaded library, for calls with arguments no host passes.
  const platform::DynamicLibrary& library() const { return *m_library; }

  int Reset(const ResetArgs& args) const;
  int Add(const QsoArgs& args) const;
  int Remove(const QsoArgs& args) const;
  // exchange: the host's buffer (at least 10 bytes) or nullptr.
  int CheckCall(const CheckArgs& args, char* exchange) const;
  // The texts returned stay the plug-in's (stats_api.h); null as the plug-in gives it.
  const char* Result(int* out) const;
  const char* RunCommand(const char* command) const;

 private:
  explicit PluginCalls(std::unique_ptr<platform::DynamicLibrary> library);
  int CallQso(host_exports::QsoFn fn, const QsoArgs& args) const;

  std::unique_ptr<platform::DynamicLibrary> m_library;
  Unread m_unread;
  host_exports::ResetFn m_reset = nullptr;
  host_exports::QsoFn m_add = nullptr;
  host_exports::QsoFn m_remove = nullptr;
  host_exports::CheckFn m_check = nullptr;
  host_exports::ResultFn m_result = nullptr;
  host_exports::CommandFn m_command = nullptr;
};

}  // namespace host_calls
