/*
 * Drives the plug-in's exported functions with arguments drawn from fuzz input and compares each
 * answer with a model of the contest's rules. The constructor installs a fake clock and a fake
 * file system seeded with files under Plugins, and every export runs against them. Reset, Add and
 * Remove keep m_modelled true only while every time given could be modelled. Only then are answers
 * compared and the report file checked. Any difference prints both sides and traps, ending the
 * run.
 */
#include "tests/fuzz/fuzz_session.h"

#include <cstdio>
#include <cstring>

namespace stats_fuzz {
namespace {

// Unread positions of the argument lists.
const char kUnread[] = "unread";
// The value passed in every time argument the exports do not read.
COleDateTime g_unreadTime = MakeDateTime(1999, 9, 9, 9, 9);

// The text with every byte that is not printable as \xNN; a line feed also ends the line.
std::string Visible(const std::string& text) {
  std::string visible;
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Keeps printable ASCII only. Every other byte, tab and bytes above 0x7e included, is escaped,
    // so CR LF prints as \x0d\x0a followed by a line break.
    if (byte >= 0x20 && byte < 0x7f) {
      visible += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    visible += escaped;
    if (byte == '\n') visible += '\n';
  }
  return visible;
}

// Prints what the module gave and what the model says, then stops the process.
[[noreturn]] void Mismatch(const char* what, const std::string& got, const std::string& want) {
  std::fprintf(stderr, "== %s differs from the model\n-- module (%zu bytes):\n%s\n", what,
               got.size(), Visible(got).c_str());
  std::fprintf(stderr, "-- model (%zu bytes):\n%s\n", want.size(), Visible(want).c_str());
  // Traps rather than returning, so the fuzzer records the input as a crash.
  __builtin_trap();
}

void Expect(const char* what, const std::string& got, const std::string& want) {
  if (got != want) Mismatch(what, got, want);
}

void Expect(const char* what, int got, int want) {
  if (got != want) Mismatch(what, std::to_string(got), std::to_string(want));
}

// A file the module writes holds no control character but the CR LF that ends its lines.
bool LinesClean(const std::string& content) {
  for (size_t i = 0; i < content.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(content[i]);
    // A CR followed by LF is skipped as a pair. A lone CR, a lone LF, a tab or DEL fails the file.
    if (byte == '\r' && i + 1 < content.size() && content[i + 1] == '\n') {
      ++i;
    } else if (byte < 0x20 || byte == 0x7f) {
      return false;
    }
  }
  return true;
}

}  // namespace

FuzzSession::FuzzSession(FuzzedDataProvider& input) : m_values(input) {
  // The files are set before the fake file system is installed, so the plug-in sees them at its
  // first call.
  m_files.AddFolder("Plugins");
  m_files.SetContent("Plugins/kda.dom", "A01\r\n");
  m_files.SetContent("Plugins/KELM.ini", "[Settings]\r\nStart=1\r\n");
  platform::FileSystem::InstallForTesting(&m_files);
  platform::Clock::InstallForTesting(&m_clock);
  // The hour is drawn once per session, and CheckCall passes the same hour to the model.
  m_clock.hour = m_values.HourOfDay();
}

FuzzSession::~FuzzSession() {
  // Uninstalls in the reverse order of installation.
  platform::Clock::InstallForTesting(nullptr);
  platform::FileSystem::InstallForTesting(nullptr);
}

void FuzzSession::Reset() {
  const HostText pathPrefix = m_values.AnyText();
  // Three times in four the flag is 0, otherwise any int.
  const int exportFlag = m_values.OneIn(4) ? m_values.AnyInt() : 0;
  const HostText ownCall = m_values.OwnCall();
  const HostStart start = m_values.Start();
  const HostContestDate date = m_values.ContestDate();
  const HostText ownPrefix = m_values.Prefix();
  COleDateTime startValue = start.time.value;
  COleDateTime dateValue = date.time.value;
  // A null drawn time is passed as a null pointer; otherwise the export gets a pointer to a local
  // copy.
  const int result =
      ResetStats0(pathPrefix.Pointer(), exportFlag, ownCall.Pointer(),
                  start.time.null ? nullptr : &startValue, date.time.null ? nullptr : &dateValue,
                  kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
                  ownPrefix.Pointer(), 7, 8, 9, 1.5, -2.5, kUnread, kUnread, kUnread);
  // ResetStats0 must answer 1 for any input, modelled or not.
  Expect("ResetStats0", result, 1);
  // QSOs given before a reset are no longer candidates for Remove.
  m_given.clear();
  // Once false, m_modelled stays false until the next Reset, because Add and Remove can only clear
  // it.
  m_modelled = start.time.modelled && date.time.modelled;
  if (!m_modelled) return;
  m_model.Reset(start.hour, ownCall.Seen(), date.shown);
  m_reportPath = "BadQSO_StatsKELM_" + date.inFileName + ".txt";
  CheckFiles();
}

FuzzSession::Qso FuzzSession::NewQso() {
  Qso qso;
  qso.ownCall = m_values.OwnCall();
  qso.call = m_values.Call();
  qso.time = m_values.QsoTime();
  qso.freqHz = m_values.Frequency();
  qso.mode = m_values.Mode();
  qso.rstSent = m_values.Rst();
  qso.rstRcvd = m_values.Rst();
  // Fifteen times in sixteen the sent number is the fixed text 001.
  qso.nrSent = m_values.OneIn(16) ? m_values.Number() : HostText{false, "001"};
  qso.nrRcvd = m_values.Number();
  qso.prefix = m_values.Prefix();
  // One QSO in eight carries aux text; the others get a default HostText.
  qso.aux = m_values.OneIn(8) ? m_values.AnyText() : HostText();
  qso.band = m_values.Band();
  return qso;
}

stats_test::HostQso FuzzSession::Seen(const Qso& qso) const {
  stats_test::HostQso seen;
  seen.ownCall = qso.ownCall.Seen();
  seen.call = qso.call.Seen();
  seen.time = qso.time.Seen();
  seen.freqHz = qso.freqHz;
  seen.mode = qso.mode.Seen();
  seen.rstSent = qso.rstSent.Seen();
  seen.rstRcvd = qso.rstRcvd.Seen();
  seen.nrSent = qso.nrSent.Seen();
  seen.nrRcvd = qso.nrRcvd.Seen();
  seen.prefix = qso.prefix.Seen();
  seen.aux = qso.aux.Seen();
  seen.band = qso.band.Seen();
  return seen;
}

int FuzzSession::Call(QsoExport exported, const Qso& qso) {
  COleDateTime time = qso.time.value;
  // Each position matches the export's argument list. Only the positions read carry the QSO; the
  // rest get kUnread, g_unreadTime or fixed numbers.
  return exported(qso.ownCall.Pointer(), qso.call.Pointer(), qso.time.null ? nullptr : &time,
                  &g_unreadTime, &g_unreadTime, &g_unreadTime, 77, qso.freqHz, qso.mode.Pointer(),
                  qso.rstSent.Pointer(), qso.rstRcvd.Pointer(), qso.nrSent.Pointer(),
                  qso.nrRcvd.Pointer(), kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
                  kUnread, kUnread, kUnread, qso.prefix.Pointer(), 7, 8, 9, 1.5, -2.5, kUnread,
                  qso.aux.Pointer(), kUnread, qso.band.Pointer(), kUnread);
}

void FuzzSession::Add() {
  const Qso qso = NewQso();
  const int result = Call(AddData0, qso);
  // The QSO is recorded even when it is not modelled, so Remove can pick it later.
  m_given.push_back(qso);
  m_modelled = m_modelled && qso.time.modelled;
  if (!m_modelled) return;
  Expect("AddData0", result, m_model.Add(Seen(qso)));
  CheckFiles();
}

void FuzzSession::Remove() {
  // Mostly a QSO given before, as the host removes one.
  const bool given = !m_given.empty() && !m_values.OneIn(4);
  // Three times in four, when any exist, a QSO given earlier is removed again exactly as given.
  const Qso qso = given ? m_given[m_values.Index(m_given.size())] : NewQso();
  const int result = Call(RemoveData0, qso);
  m_modelled = m_modelled && qso.time.modelled;
  if (!m_modelled) return;
  Expect("RemoveData0", result, m_model.Remove(Seen(qso)));
  CheckFiles();
}

void FuzzSession::CheckCall() {
  const HostText call = m_values.Call();
  const HostText mode = m_values.Mode();
  const HostText band = m_values.Band();
  const HostText prefix = m_values.Prefix();
  const bool buffer = !m_values.OneIn(8);
  char exchange[16];
  // Filled with '#' so the bytes the export writes can be told from untouched ones.
  std::memset(exchange, '#', sizeof exchange);
  const int result = CheckCall0(
      call.Pointer(), 1, 2, mode.Pointer(), kUnread, kUnread, kUnread, kUnread, kUnread, kUnread,
      kUnread, kUnread, kUnread, prefix.Pointer(), 7, 8, 9, 1.5, -2.5, kUnread, kUnread, kUnread,
      kUnread, kUnread, band.Pointer(), kUnread, buffer ? exchange : nullptr, nullptr);
  if (!m_modelled) return;
  std::string modelExchange;
  bool filled = false;
  {
    // A marker value: if the model leaves it unchanged, the model wrote no exchange.
    std::string untouched = "\x01";
    const int want = m_model.Check(call.Seen(), mode.Seen(), band.Seen(), m_clock.hour, &untouched);
    Expect("CheckCall0", result, want);
    filled = untouched != "\x01";
    modelExchange = untouched;
  }
  // The expected bytes are the model's exchange, its NUL, then untouched '#'. An exchange of 123
  // gives 3 + 1 + 12 bytes. With no buffer, or no exchange filled, all 16 bytes stay '#'.
  const std::string expected =
      filled && buffer
          ? modelExchange + '\0' + std::string(sizeof exchange - modelExchange.size() - 1, '#')
          : std::string(sizeof exchange, '#');
  Expect("CheckCall0's exchange", std::string(exchange, sizeof exchange), expected);
}

void FuzzSession::Result() {
  // out is only passed, never compared; the text must never be null, with or without the pointer.
  int out = 12345;
  const bool withOut = !m_values.OneIn(4);
  const char* text = GetResult0(withOut ? &out : nullptr);
  if (text == nullptr) Mismatch("GetResult0", "a null text", "a text");
  const std::string summary = text;
  if (!m_modelled) return;
  Expect("GetResult0", summary, m_model.Summary());
  CheckFiles();
}

void FuzzSession::ConstantAnswers() {
  // Half the time any int, otherwise 0 or 1, so both the named index and an unnamed one are tried
  // often.
  const int index = m_values.OneIn(2) ? m_values.AnyInt() : m_values.OneIn(2) ? 0 : 1;
  const char* name = GetSetName(index);
  Expect("GetSetName", name ? name : "(null)", index == 0 ? "KELM (C)" : "");
  Expect("GetNumberOfSets", GetNumberOfSets(), 1);
  const HostText exchange = m_values.OneIn(2) ? m_values.Number() : m_values.AnyText();
  // seen stops at the first NUL, as a C string would.
  const std::string seen = exchange.null ? std::string() : std::string(exchange.bytes.c_str());
  bool fiveDigits = seen.size() == 5;
  for (const char c : seen) fiveDigits = fiveDigits && c >= '0' && c <= '9';
  Expect("IsValidExchg0", IsValidExchg0(exchange.Pointer(), kUnread, kUnread, kUnread, 7, 8, 9),
         fiveDigits && !exchange.null ? 1 : 0);
}

void FuzzSession::SetupSet() {
  const size_t before = m_messages.messages.size();
  SetupSet0();
  // Each call must add exactly one notice.
  Expect("SetupSet0's notices", static_cast<int>(m_messages.messages.size() - before), 1);
}

void FuzzSession::RunCommand() {
  static const char* const kCommands[] = {"SHOWINFO", "HIDEINFO", "showinfo"};
  // Choices 0..2 pick a known command, a lowercase one among them, and 3 passes any text; each
  // must answer an empty text.
  const int choice = m_values.Index(4);
  const HostText any = m_values.AnyText();
  const char* text = RunCommand0(m_values.AnyInt(), choice < 3 ? kCommands[choice] : any.Pointer());
  if (text == nullptr) Mismatch("RunCommand0", "a null text", "a text");
  Expect("RunCommand0", text, "");
}

void FuzzSession::CheckFiles() {
  // The report is compared only while modelled; the control-character check below covers every
  // file regardless.
  if (m_modelled) Expect("the report", m_files.Content(m_reportPath), m_model.Report());
  const std::string listing = m_files.Listing();
  size_t start = 0;
  while (start < listing.size()) {
    size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    const std::string path = listing.substr(start, end - start);
    start = end + 1;
    // Empty lines and entries ending in '/' or '|' are skipped, and the rest are read as files.
    if (path.empty() || path.back() == '/' || path.back() == '|') continue;
    const std::string content = m_files.Content(path);
    if (!LinesClean(content)) Mismatch(path.c_str(), content, "lines without control characters");
  }
}

}  // namespace stats_fuzz
