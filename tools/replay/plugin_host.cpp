/*
 * Adapts the replay's QSO records to the host-side call library. Load asks PluginCalls for the
 * three exports and wraps the result. Reset and Add copy the needed fields into argument structs,
 * with each text converted from UTF-8 to the ANSI code page, and Result converts the returned text
 * back. The converted strings are locals, so the pointers stored in the structs stay valid only
 * until each call returns.
 */
#include "tools/replay/plugin_host.h"

#include "platform/ansi_text.h"

using host_calls::Export;

std::unique_ptr<PluginHost> PluginHost::Load(const std::string& path, std::string* error) {
  std::unique_ptr<host_calls::PluginCalls> calls =
      host_calls::PluginCalls::Load(path, {Export::kReset, Export::kAdd, Export::kResult}, error);
  if (!calls) return nullptr;
  return std::unique_ptr<PluginHost>(new PluginHost(std::move(calls)));
}

int PluginHost::Reset(int exportFlag, const std::string& ownCall, COleDateTime start,
                      COleDateTime contestDate) {
  const std::string own = platform::AnsiFromUtf8(ownCall);
  host_calls::ResetArgs args;
  args.exportFlag = exportFlag;
  args.ownCall = own.c_str();
  args.start = start;
  args.contestDate = contestDate;
  return m_calls->Reset(args);
}

int PluginHost::Add(const ReplayQso& qso, const std::string& ownCall) {
  const std::string own = platform::AnsiFromUtf8(qso.ownCall.empty() ? ownCall : qso.ownCall);
  const std::string call = platform::AnsiFromUtf8(qso.call);
  const std::string mode = platform::AnsiFromUtf8(qso.mode);
  const std::string rstSent = platform::AnsiFromUtf8(qso.rstSent);
  const std::string rstRcvd = platform::AnsiFromUtf8(qso.rstRcvd);
  const std::string nrSent = platform::AnsiFromUtf8(qso.nrSent);
  const std::string nrRcvd = platform::AnsiFromUtf8(qso.nrRcvd);
  const std::string prefix = platform::AnsiFromUtf8(qso.prefix);
  const std::string band = platform::AnsiFromUtf8(qso.band);
  host_calls::QsoArgs args;
  args.ownCall = own.c_str();
  args.call = call.c_str();
  args.time = qso.time;
  args.freqHz = qso.freqHz;
  args.mode = mode.c_str();
  args.rstSent = rstSent.c_str();
  args.rstRcvd = rstRcvd.c_str();
  args.nrSent = nrSent.c_str();
  args.nrRcvd = nrRcvd.c_str();
  args.prefix = prefix.c_str();
  args.band = band.c_str();
  return m_calls->Add(args);
}

std::string PluginHost::Result() {
  int out = 0;
  const char* text = m_calls->Result(&out);
  // A null text from the plug-in gives an empty summary.
  return text ? platform::Utf8FromAnsi(text) : "";
}
