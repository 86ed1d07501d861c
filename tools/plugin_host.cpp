/*
 * Wraps a plug-in library that is loaded at run time, so that its three exports can be called with
 * the host's full argument lists. Load checks every required export before it builds the object.
 * It then stores the resolved function pointers, and the object keeps the library alive for as
 * long as those pointers are used. Reset and Add convert each UTF-8 text, keep the converted
 * strings alive during the call, and fill each position they do not supply with kUnread or zero.
 */
#include "tools/plugin_host.h"

#include "tools/host_text.h"

namespace {

using host_exports::Str;

// What the host passes in the positions the plug-in does not read.
const char kUnread[] = "";

}  // namespace

std::unique_ptr<PluginHost> PluginHost::Load(const std::string& path, std::string* error) {
  std::unique_ptr<platform::DynamicLibrary> library = platform::OpenDynamicLibrary(path, error);
  if (!library) return nullptr;
  // All three names are checked before the object exists, so a library that lacks any one of them
  // never yields a half-usable host.
  for (const char* name : {host_exports::kReset, host_exports::kAdd, host_exports::kResult}) {
    if (!library->Find(name)) {
      *error = path + " lacks the export " + name;
      return nullptr;
    }
  }
  std::unique_ptr<PluginHost> host(new PluginHost(std::move(library)));
  host->m_reset =
      reinterpret_cast<host_exports::ResetFn>(host->m_library->Find(host_exports::kReset));
  host->m_add = reinterpret_cast<host_exports::QsoFn>(host->m_library->Find(host_exports::kAdd));
  host->m_result =
      reinterpret_cast<host_exports::ResultFn>(host->m_library->Find(host_exports::kResult));
  return host;
}

int PluginHost::Reset(int exportFlag, const std::string& ownCall, COleDateTime start,
                      COleDateTime contestDate) {
  const Str u = kUnread;
  const std::string own = HostTextFromUtf8(ownCall);
  return m_reset("", exportFlag, own.c_str(), &start, &contestDate, u, u, u, u, u, u, u, u, u, u, 0,
                 0, 0, 0.0, 0.0, u, u, u);
}

int PluginHost::Add(const ReplayQso& qso, const std::string& ownCall) {
  COleDateTime time = qso.time;
  COleDateTime none;
  // The three date slots after the QSO time are passed a value whose status is null, not a
  // default-constructed date.
  none.m_status = COleDateTime::null;
  const Str u = kUnread;
  const std::string own = HostTextFromUtf8(qso.ownCall.empty() ? ownCall : qso.ownCall);
  const std::string call = HostTextFromUtf8(qso.call);
  const std::string mode = HostTextFromUtf8(qso.mode);
  const std::string rstSent = HostTextFromUtf8(qso.rstSent);
  const std::string rstRcvd = HostTextFromUtf8(qso.rstRcvd);
  const std::string nrSent = HostTextFromUtf8(qso.nrSent);
  const std::string nrRcvd = HostTextFromUtf8(qso.nrRcvd);
  const std::string prefix = HostTextFromUtf8(qso.prefix);
  const std::string band = HostTextFromUtf8(qso.band);
  return m_add(own.c_str(), call.c_str(), &time, &none, &none, &none, 0u, qso.freqHz, mode.c_str(),
               rstSent.c_str(), rstRcvd.c_str(), nrSent.c_str(), nrRcvd.c_str(), u, u, u, u, u, u,
               u, u, u, prefix.c_str(), 0, 0, 0, 0.0, 0.0, u, u, u, band.c_str(), u);
}

std::string PluginHost::Result() {
  int out = 0;
  const char* text = m_result(&out);
  // A null text from the plug-in gives an empty summary instead of a conversion of a null pointer.
  return text ? Utf8FromHostText(text) : "";
}
