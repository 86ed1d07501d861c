/*
 * Loads the built plug-in through the host-side call library, turns HostQso, HostReset and plain
 * arguments into its argument structs, and calls each export. Each call first asks Callable
 * whether the library loaded and has the export; if not, it fails the test and returns -1, an
 * empty string or nullptr. TestUnread fills the positions the module does not read.
 */
#include "tests/support/host_api.h"

#include <gtest/gtest.h>

#include "tests/support/plugin_library.h"

namespace stats_test {
namespace {

using host_calls::Export;

const Export kExports[] = {Export::kReset, Export::kAdd,    Export::kRemove,
                           Export::kCheck, Export::kResult, Export::kCommand};

// What the host passes in positions the module does not read.
host_calls::Unread TestUnread() {
  host_calls::Unread unread;
  unread.text = "unread";
  unread.count = 7;
  unread.number = 16;
  unread.real = 19.5;
  unread.time = MakeDateTime(2001, 2, 3, 4, 5);
  return unread;
}

host_calls::QsoArgs ArgsOf(const HostQso& q) {
  host_calls::QsoArgs args;
  // These pointers point into q's strings, so q must outlive the call made with the arguments.
  args.ownCall = q.ownCall.c_str();
  args.call = q.call.c_str();
  args.time = q.time;
  args.freqHz = q.freqHz;
  args.mode = q.mode.c_str();
  args.rstSent = q.rstSent.c_str();
  args.rstRcvd = q.rstRcvd.c_str();
  args.nrSent = q.nrSent.c_str();
  args.nrRcvd = q.nrRcvd.c_str();
  args.prefix = q.prefix.c_str();
  args.aux = q.aux.c_str();
  args.band = q.band.c_str();
  return args;
}

}  // namespace

Host::Host() {
  std::string error;
  m_calls = host_calls::PluginCalls::Load(PluginLibrary::Path(), {}, &error);
  if (!m_calls) {
    ADD_FAILURE() << error;
    return;
  }
  // Only a failed load returns early, so the unread values are set even when an export is missing.
  m_calls->SetUnread(TestUnread());
  for (Export which : kExports) {
    // A missing export is reported once here and again by Callable at each call of it.
    if (!m_calls->Has(which)) ADD_FAILURE() << "missing export " << DecoratedName(which);
  }
}

bool Host::Callable(Export which) const {
  if (m_calls && m_calls->Has(which)) return true;
  ADD_FAILURE() << "missing export " << DecoratedName(which);
  return false;
}

int Host::Reset(const HostReset& r) {
  if (!Callable(Export::kReset)) return -1;
  host_calls::ResetArgs args;
  args.pathPrefix = r.pathPrefix.c_str();
  args.exportFlag = r.exportFlag;
  args.ownCall = r.ownCall.c_str();
  args.start = r.start;
  args.contestDate = r.contestDate;
  args.ownPrefix = r.ownPrefix.c_str();
  return m_calls->Reset(args);
}

int Host::Add(const HostQso& qso) {
  return Callable(Export::kAdd) ? m_calls->Add(ArgsOf(qso)) : -1;
}

int Host::Remove(const HostQso& qso) {
  return Callable(Export::kRemove) ? m_calls->Remove(ArgsOf(qso)) : -1;
}

int Host::CheckCall(const char* call, const char* mode, const char* band, char* exchange,
                    const char* prefix) {
  if (!Callable(Export::kCheck)) return -1;
  host_calls::CheckArgs args;
  args.call = call;
  args.mode = mode;
  args.band = band;
  args.prefix = prefix;
  return m_calls->CheckCall(args, exchange);
}

std::string Host::Result(int* out) {
  if (!Callable(Export::kResult)) return std::string();
  const char* text = m_calls->Result(out);
  // A null text becomes "(null)", so it stays distinct from an empty one in a transcript.
  return text ? text : "(null)";
}

const char* Host::RunCommand(const char* command) {
  return Callable(Export::kCommand) ? m_calls->RunCommand(command) : nullptr;
}

}  // namespace stats_test
