/*
 * Replays an ADIF log through the stats plug-in. Run reads and maps every record, settles the own
 * call, date and start, loads the plug-in and enters the working folder. It then calls Reset once,
 * Add for each QSO in file order, and Result once. Each failing step throws Failure, which
 * RunReplay turns into a message on err and an exit code, so a log that fails to read never
 * reaches the plug-in.
 */
#include "tools/replay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "common/string_util.h"
#include "engine/bad_qso_report.h"
#include "reports/cabrillo_text.h"
#include "tools/adif_qso.h"
#include "tools/adif_reader.h"
#include "tools/console.h"
#include "tools/plugin_host.h"

namespace fs = std::filesystem;

namespace {

// Progress is redrawn every so many QSOs.
constexpr size_t kProgressStep = 50;

struct Failure {
  int code;
  std::string message;
};

// Existence and folder checks come first so that the reason names which one failed. A file that
// exists but cannot be opened or read gives "it cannot be read", while stopping at end of file is
// the normal case.
bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    *reason = "no such file";
    return false;
  }
  if (fs::is_directory(path, error)) {
    *reason = "it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (!in.good() && !in.eof()) {
    *reason = "it cannot be read";
    return false;
  }
  *text = buffer.str();
  return true;
}

// The plug-in's names for its files.
std::string ReportName(const CalendarDate& date) {
  const COleDateTime contestDate = MakeDateTime(date.year, date.month, date.day);
  return ReportFileName(&contestDate);
}

std::string CabrilloName(const std::string& ownCall) {
  return CabrilloFileStem(ownCall) + ".cbr";
}

std::string WithoutCarriageReturns(const std::string& text) {
  std::string result;
  std::copy_if(text.begin(), text.end(), std::back_inserter(result),
               [](char c) { return c != '\r'; });
  return result;
}

std::string DefaultPluginPath() {
  return ProgramFolder() + STATS_PLUGIN_NAME;
}

class Replay {
 public:
  Replay(const ReplayOptions& options, std::ostream& out, std::ostream& err)
      : m_options(options), m_out(out), m_err(err) {}

  // Throws Failure.
  void Run() {
    ReadLog();
    FixContest();
    // The path is made absolute now, while the current folder is still the caller's. EnterFolder
    // changes that folder later, and a relative path would then point elsewhere.
    const std::string pluginPath =
        fs::absolute(m_options.plugin.empty() ? DefaultPluginPath() : m_options.plugin).string();
    std::string error;
    std::unique_ptr<PluginHost> plugin = PluginHost::Load(pluginPath, &error);
    if (!plugin) throw Failure{kExitPlugin, error};
    EnterFolder();

    plugin->Reset(m_options.exportLog ? 1 : 0, m_ownCall, m_start, m_contestDate);
    int stored = 0;
    const bool progress = StderrIsTerminal();
    for (size_t i = 0; i < m_qsos.size(); ++i) {
      // Only a return of exactly 1 counts as stored. Any other value is counted among the
      // rejected.
      stored += plugin->Add(m_qsos[i], m_ownCall) == 1 ? 1 : 0;
      // Progress is drawn only on a terminal, every kProgressStep QSOs and at the last one: with
      // 120 QSOs it is drawn at 50, 100 and 120.
      if (progress && ((i + 1) % kProgressStep == 0 || i + 1 == m_qsos.size())) {
        m_err << "\rQSO " << i + 1 << " of " << m_qsos.size() << std::flush;
      }
    }
    // Overwrites the progress line with 40 spaces and returns to its start, so later output on err
    // begins on a clean line.
    if (progress && !m_qsos.empty()) m_err << "\r" << std::string(40, ' ') << "\r" << std::flush;
    const std::string summary = plugin->Result();
    // Releases the plug-in and its library. The summary is already a converted copy, so it no
    // longer depends on the library.
    plugin.reset();

    m_out << WithoutCarriageReturns(summary) << "\n\n";
    m_out << "QSOs read: " << m_qsos.size() << ", stored: " << stored
          << ", rejected: " << m_qsos.size() - static_cast<size_t>(stored) << "\n";
    m_out << "Bad-QSO report: " << Place(ReportName(m_date)) << "\n";
    m_out << "Cabrillo log: "
          << (m_options.exportLog ? Place(CabrilloName(m_ownCall)) : "not written (add --export)")
          << "\n";
  }

 private:
  void ReadLog() {
    const std::string& path = m_options.logPath;
    std::string text;
    std::string reason;
    if (!ReadWholeFile(path, &text, &reason)) {
      throw Failure{kExitUnreadableLog, "cannot read " + path + ": " + reason};
    }
    const AdifLog log = ReadAdif(text);
    if (log.error) throw Failure{kExitMalformedLog, DescribeAdifError(path, *log.error)};
    for (const AdifRecord& record : log.records) {
      ReplayQso qso;
      AdifError error;
      // The first record that fails to map stops the whole run.
      if (!MapQso(record, &qso, &error)) {
        throw Failure{kExitMalformedLog, DescribeAdifError(path, error)};
      }
      m_qsos.push_back(qso);
    }
  }

  // Own call, contest date and start from the options, else from the log.
  void FixContest() {
    m_ownCall = m_options.call;
    // A nonempty --call stops this loop at once. Otherwise the first QSO with a nonempty own call
    // supplies it.
    for (size_t i = 0; i < m_qsos.size() && m_ownCall.empty(); ++i) m_ownCall = m_qsos[i].ownCall;
    if (m_ownCall.empty()) {
      throw Failure{
          kExitUsage,
          m_options.logPath + " names no own call (STATION_CALLSIGN or OPERATOR): give --call"};
    }
    const ReplayQso* earliest = nullptr;
    for (const ReplayQso& qso : m_qsos) {
      // Finds the earliest QSO by timestamp, not the first one in the file; on equal times the
      // earlier one in the file is kept.
      if (!earliest || qso.time.m_dt < earliest->time.m_dt) earliest = &qso;
    }
    if (!m_options.date && !earliest) {
      throw Failure{kExitUsage, m_options.logPath + " holds no QSO: give --date"};
    }
    // If --date is absent, the check above guarantees a QSO exists, so earliest is never null when
    // it is used here.
    m_date = m_options.date ? *m_options.date : earliest->date;
    ClockTime start;
    if (m_options.start) {
      start = *m_options.start;
    } else if (earliest) {
      start.hour = earliest->timeOn.hour;
    }
    m_contestDate = MakeDateTime(m_date.year, m_date.month, m_date.day);
    m_start = MakeDateTime(m_date.year, m_date.month, m_date.day, start.hour, start.minute);
  }

  // The plug-in writes into the current folder, its settings below Plugins.
  void EnterFolder() {
    std::error_code error;
    const fs::path folder = m_options.dir.empty() ? fs::path(".") : fs::path(m_options.dir);
    // Plugins is created first because the plug-in keeps its settings there. An error from either
    // step stops the run.
    fs::create_directories(folder / "Plugins", error);
    if (!error) fs::current_path(folder, error);
    if (error) {
      throw Failure{kExitFolder,
                    "cannot use the folder " + folder.string() + ": " + error.message()};
    }
  }

  // Where a file of the working folder is, as the user named the folder.
  std::string Place(const std::string& name) const {
    std::error_code error;
    // A name that cannot be found is reported as not written. A found one is shown under --dir as
    // typed, so --dir out gives out/NAME.
    if (!fs::exists(name, error)) return "not written";
    return m_options.dir.empty() ? name : (fs::path(m_options.dir) / name).string();
  }

  const ReplayOptions& m_options;
  std::ostream& m_out;
  std::ostream& m_err;
  std::vector<ReplayQso> m_qsos;
  std::string m_ownCall;
  CalendarDate m_date;
  COleDateTime m_contestDate;
  COleDateTime m_start;
};

}  // namespace

int RunReplay(const ReplayOptions& options, const std::string& program, std::ostream& out,
              std::ostream& err) {
  try {
    Replay(options, out, err).Run();
    return kExitOk;
  } catch (const Failure& failure) {
    err << program << ": " << failure.message << "\n";
    return failure.code;
  }
}
