/*
 * Opens the library and checks that all five exports exist before anything is built. Each export
 * is then resolved into a typed function pointer. Every call passes the full argument list, with
 * kUnread in the positions the plug-in does not read. Dates are passed as pointers to local
 * COleDateTime values.
 */
#include "bench/plugin_calls.h"

namespace {

using host_exports::Str;

// What the host passes in the positions the plug-in does not read.
const char kUnread[] = "";

// Casts the address found by name to the function type Fn.
template <class Fn>
void Resolve(const platform::DynamicLibrary& library, const char* name, Fn* fn) {
  *fn = reinterpret_cast<Fn>(library.Find(name));
}

}  // namespace

std::unique_ptr<PluginCalls> PluginCalls::Load(const std::string& path, std::string* error) {
  std::unique_ptr<platform::DynamicLibrary> library = platform::OpenDynamicLibrary(path, error);
  if (!library) return nullptr;
  // All five exports are checked first, so no PluginCalls is ever built with one of them missing.
  for (const char* name : {host_exports::kReset, host_exports::kAdd, host_exports::kRemove,
                           host_exports::kCheck, host_exports::kResult}) {
    if (!library->Find(name)) {
      *error = path + " lacks the export " + name;
      return nullptr;
    }
  }
  std::unique_ptr<PluginCalls> calls(new PluginCalls(std::move(library)));
  // The pointers are resolved from the library the new object owns, so they are valid as long as
  // that object lives.
  const platform::DynamicLibrary& loaded = *calls->m_library;
  Resolve(loaded, host_exports::kReset, &calls->m_reset);
  Resolve(loaded, host_exports::kAdd, &calls->m_add);
  Resolve(loaded, host_exports::kRemove, &calls->m_remove);
  Resolve(loaded, host_exports::kCheck, &calls->m_check);
  Resolve(loaded, host_exports::kResult, &calls->m_result);
  return calls;
}

int PluginCalls::Reset() {
  COleDateTime start = MakeDateTime(2017, 1, 14, kBenchStartHour, 0);
  COleDateTime date = BenchContestDate();
  const Str u = kUnread;
  // Own prefix "UA", the same as the prefix BenchPlugin sends.
  return m_reset("", 0, kBenchOwnCall, &start, &date, u, u, u, u, u, u, u, u, u, "UA", 0, 0, 0, 0.0,
                 0.0, u, u, u);
}

int PluginCalls::Add(const BenchQso& qso) {
  return CallQso(m_add, qso);
}

int PluginCalls::Remove(const BenchQso& qso) {
  return CallQso(m_remove, qso);
}

int PluginCalls::CallQso(host_exports::QsoFn fn, const BenchQso& q) {
  // The QSO time is passed by pointer, so it is copied into a local. The three remaining date
  // arguments point to one date whose status is null.
  COleDateTime time = q.time;
  COleDateTime none;
  none.m_status = COleDateTime::null;
  const Str u = kUnread;
  return fn(kBenchOwnCall, q.call.c_str(), &time, &none, &none, &none, 0u, q.freqHz, q.mode.c_str(),
            q.rstSent.c_str(), q.rstRcvd.c_str(), q.nrSent.c_str(), q.nrRcvd.c_str(), u, u, u, u, u,
            u, u, u, u, q.prefix.c_str(), 0, 0, 0, 0.0, 0.0, u, u, u, q.band.c_str(), u);
}

int PluginCalls::Check(const BenchCheck& c) {
  // Two zeroed 16-byte buffers receive what the plug-in writes back, and both are then dropped.
  char exchange[16] = {};
  char other[16] = {};
  const Str u = kUnread;
  return m_check(c.call.c_str(), 0u, 0u, c.mode.c_str(), u, u, u, u, u, u, u, u, u, "UA", 0, 0, 0,
                 0.0, 0.0, u, u, u, u, u, c.band.c_str(), u, exchange, other);
}

std::string PluginCalls::Result() {
  int out = 0;
  const char* text = m_result(&out);
  return text ? text : "";
}
