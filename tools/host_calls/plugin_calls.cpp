/*
 * Loads a plug-in library, looks up its six exports by decorated name once, and forwards the
 * host's calls to them. Each argument the plug-in's signature has but the host does not supply is
 * filled from the shared m_unread values. Load checks only the exports listed in needed. The
 * calling methods call through their pointers without checking them, so a caller must list every
 * export it will call.
 */
#include "tools/host_calls/plugin_calls.h"

#include <cstddef>

namespace host_calls {
namespace {

// Casts the address Find returns to the export's function type; Has treats a null address as a
// missing export.
template <class Fn>
void Resolve(const platform::DynamicLibrary& library, Export which, Fn* fn) {
  *fn = reinterpret_cast<Fn>(library.Find(DecoratedName(which)));
}

}  // namespace

const char* DecoratedName(Export which) {
  switch (which) {
    case Export::kReset:
      return host_exports::kReset;
    case Export::kAdd:
      return host_exports::kAdd;
    case Export::kRemove:
      return host_exports::kRemove;
    case Export::kCheck:
      return host_exports::kCheck;
    case Export::kResult:
      return host_exports::kResult;
    case Export::kCommand:
      return host_exports::kCommand;
  }
  // No enumerator reaches this line; a value outside the enumeration gets an empty name.
  return "";
}

std::unique_ptr<PluginCalls> PluginCalls::Load(const std::string& path,
                                               std::initializer_list<Export> needed,
                                               std::string* error) {
  std::unique_ptr<platform::DynamicLibrary> library = platform::OpenDynamicLibrary(path, error);
  if (!library) return nullptr;
  // The constructor resolves all six exports, so the loop below only reads the stored pointers.
  std::unique_ptr<PluginCalls> calls(new PluginCalls(std::move(library)));
  for (Export which : needed) {
    if (!calls->Has(which)) {
      *error = path + " lacks the export " + DecoratedName(which);
      return nullptr;
    }
  }
  return calls;
}

PluginCalls::PluginCalls(std::unique_ptr<platform::DynamicLibrary> library)
    : m_library(std::move(library)) {
  Resolve(*m_library, Export::kReset, &m_reset);
  Resolve(*m_library, Export::kAdd, &m_add);
  Resolve(*m_library, Export::kRemove, &m_remove);
  Resolve(*m_library, Export::kCheck, &m_check);
  Resolve(*m_library, Export::kResult, &m_result);
  Resolve(*m_library, Export::kCommand, &m_command);
}

bool PluginCalls::Has(Export which) const {
  switch (which) {
    case Export::kReset:
      return m_reset != nullptr;
    case Export::kAdd:
      return m_add != nullptr;
    case Export::kRemove:
      return m_remove != nullptr;
    case Export::kCheck:
      return m_check != nullptr;
    case Export::kResult:
      return m_result != nullptr;
    case Export::kCommand:
      return m_command != nullptr;
  }
  return false;
}

int PluginCalls::Reset(const ResetArgs& a) const {
  // The plug-in takes its dates by address, so local copies are passed rather than the const
  // arguments.
  COleDateTime start = a.start;
  COleDateTime date = a.contestDate;
  const Unread& n = m_unread;
  const char* u = n.text;
  // Arguments follow the plug-in's own order; u fills every text the host leaves unset.
  return m_reset(a.pathPrefix, a.exportFlag, a.ownCall, &start, &date, u, u, u, u, u, u, u, u, u,
                 a.ownPrefix, n.number, n.number, n.number, n.real, n.real, u, u, u);
}

int PluginCalls::Add(const QsoArgs& args) const {
  return CallQso(m_add, args);
}

int PluginCalls::Remove(const QsoArgs& args) const {
  return CallQso(m_remove, args);
}

int PluginCalls::CallQso(host_exports::QsoFn fn, const QsoArgs& a) const {
  COleDateTime time = a.time;
  // One local copy serves all three date pointers the host leaves unset.
  COleDateTime other = m_unread.time;
  const Unread& n = m_unread;
  const char* u = n.text;
  return fn(a.ownCall, a.call, &time, &other, &other, &other, n.count, a.freqHz, a.mode, a.rstSent,
            a.rstRcvd, a.nrSent, a.nrRcvd, u, u, u, u, u, u, u, u, u, a.prefix, n.number, n.number,
            n.number, n.real, n.real, u, a.aux, u, a.band, u);
}

int PluginCalls::CheckCall(const CheckArgs& a, char* exchange) const {
  const Unread& n = m_unread;
  const char* u = n.text;
  // The host's second buffer, which the plug-in leaves alone.
  char other[16] = {};
  // Copies at most 15 characters of u and keeps the final zero; a null u leaves the buffer empty.
  // For example, a 20-character u yields its first 15.
  for (size_t i = 0; u && u[i] != '\0' && i + 1 < sizeof other; ++i) other[i] = u[i];
  return m_check(a.call, n.count, n.count, a.mode, u, u, u, u, u, u, u, u, u, a.prefix, n.number,
                 n.number, n.number, n.real, n.real, u, u, u, u, u, a.band, u, exchange, other);
}

const char* PluginCalls::Result(int* out) const {
  return m_result(out);
}

const char* PluginCalls::RunCommand(const char* command) const {
  // The first argument is always 0; the command text follows it unchanged.
  return m_command(0, command);
}

}  // namespace host_calls
