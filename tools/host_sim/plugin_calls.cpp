/*
 * Loads the plug-in library, looks up the three exports the host calls, and wraps each one so
 * callers pass only the values that vary while the host's fixed arguments are supplied here. The
 * object owns the library and keeps the resolved function pointers beside it, so the pointers are
 * usable only while the object lives. Load must succeed before any call method is used, since the
 * constructor is private and only Load builds the object.
 */
#include "tools/host_sim/plugin_calls.h"

#include "common/date_time.h"

namespace host_sim {
namespace {

using host_exports::Str;

// What the host passes in the positions the plug-in does not read.
const char kUnread[] = "";

// Casts the address the library finds under `name` to the export's function type; Load treats a
// null result as an export the library lacks.
template <class Function>
Function Resolve(const platform::DynamicLibrary& library, const char* name) {
  return reinterpret_cast<Function>(library.Find(name));
}

}  // namespace

std::unique_ptr<PluginCalls> PluginCalls::Load(const std::string& path, std::string* error) {
  std::unique_ptr<platform::DynamicLibrary> library = platform::OpenDynamicLibrary(path, error);
  if (!library) return nullptr;
  // The object takes ownership of the library before the lookups, so on the failing return below
  // the unique_ptr destroys it and the library is unloaded.
  std::unique_ptr<PluginCalls> calls(new PluginCalls(std::move(library)));
  calls->m_reset = Resolve<host_exports::ResetFn>(*calls->m_library, host_exports::kReset);
  calls->m_command = Resolve<host_exports::CommandFn>(*calls->m_library, host_exports::kCommand);
  calls->m_check = Resolve<host_exports::CheckFn>(*calls->m_library, host_exports::kCheck);
  // All three exports must resolve; if any one is missing, no object is returned.
  if (!calls->m_reset || !calls->m_command || !calls->m_check) {
    *error = path + " lacks one of the exports the host calls";
    return nullptr;
  }
  return calls;
}

int PluginCalls::Reset(const std::string& ownCall, const std::string& ownPrefix) {
  // The contest start and its date are fixed; `date` is the same day with no time of day.
  COleDateTime start = MakeDateTime(2017, 1, 14, 15, 0);
  COleDateTime date = MakeDateTime(2017, 1, 14);
  const Str u = kUnread;
  return m_reset("", 0, ownCall.c_str(), &start, &date, u, u, u, u, u, u, u, u, u,
                 ownPrefix.c_str(), 0, 0, 0, 0.0, 0.0, u, u, u);
}

std::string PluginCalls::RunCommand(const std::string& command) {
  const char* result = m_command(0, command.c_str());
  // A null answer from the plug-in becomes an empty string, so the caller always gets printable
  // text.
  return result ? result : "";
}

int PluginCalls::CheckCall(const std::string& call, const std::string& mode,
                           const std::string& band, std::string* exchange) {
  const Str u = kUnread;
  // Both buffers start zero-filled, so if the plug-in writes nothing the exchange comes back empty
  // rather than as stray bytes.
  char buffer[16] = {};
  char other[16] = {};
  const int answer = m_check(call.c_str(), 0u, 0u, mode.c_str(), u, u, u, u, u, u, u, u, u, u, 0, 0,
                             0, 0.0, 0.0, u, u, u, u, u, band.c_str(), u, buffer, other);
  *exchange = buffer;
  return answer;
}

}  // namespace host_sim
