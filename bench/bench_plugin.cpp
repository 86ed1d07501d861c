/*
 * Turns BenchQso and BenchCheck into the host_calls argument structs and passes them to
 * PluginCalls, which is loaded with exactly the five exports used here. Each call builds its
 * arguments from pointers into the caller's strings, so those arguments live only for the length
 * of that one call.
 */
#include "bench/bench_plugin.h"

namespace {

using host_calls::Export;

// The home prefix of the benchmark's own call.
const char kOwnPrefix[] = "UA";

// Every text field borrows c_str() from q, so the result is valid only while q lives unchanged.
host_calls::QsoArgs ArgsOf(const BenchQso& q) {
  host_calls::QsoArgs args;
  args.ownCall = kBenchOwnCall;
  args.call = q.call.c_str();
  args.time = q.time;
  args.freqHz = q.freqHz;
  args.mode = q.mode.c_str();
  args.rstSent = q.rstSent.c_str();
  args.rstRcvd = q.rstRcvd.c_str();
  args.nrSent = q.nrSent.c_str();
  args.nrRcvd = q.nrRcvd.c_str();
  args.prefix = q.prefix.c_str();
  args.band = q.band.c_str();
  return args;
}

}  // namespace

std::unique_ptr<BenchPlugin> BenchPlugin::Load(const std::string& path, std::string* error) {
  std::unique_ptr<host_calls::PluginCalls> calls = host_calls::PluginCalls::Load(
      path, {Export::kReset, Export::kAdd, Export::kRemove, Export::kCheck, Export::kResult},
      error);
  if (!calls) return nullptr;
  // The constructor is private, so the object is made with new rather than make_unique.
  return std::unique_ptr<BenchPlugin>(new BenchPlugin(std::move(calls)));
}

int BenchPlugin::Reset() {
  host_calls::ResetArgs args;
  args.ownCall = kBenchOwnCall;
  // The start falls on the same date and hour as BenchContestDate and the QSO times of the random
  // log.
  args.start = MakeDateTime(2017, 1, 14, kBenchStartHour, 0);
  args.contestDate = BenchContestDate();
  args.ownPrefix = kOwnPrefix;
  return m_calls->Reset(args);
}

int BenchPlugin::Add(const BenchQso& qso) {
  return m_calls->Add(ArgsOf(qso));
}

int BenchPlugin::Remove(const BenchQso& qso) {
  return m_calls->Remove(ArgsOf(qso));
}

int BenchPlugin::Check(const BenchCheck& c) {
  host_calls::CheckArgs args;
  args.call = c.call.c_str();
  args.mode = c.mode.c_str();
  args.band = c.band.c_str();
  args.prefix = kOwnPrefix;
  // The plug-in writes its answer into this zeroed 16-byte buffer, which is then dropped; only the
  // return value is kept.
  char exchange[16] = {};
  return m_calls->CheckCall(args, exchange);
}

std::string BenchPlugin::Result() {
  int out = 0;
  const char* text = m_calls->Result(&out);
  // A null result becomes an empty string.
  return text ? text : "";
}
