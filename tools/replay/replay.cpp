/*
 * Replays a contest log through the stats plug-in. Run reads the whole log into m_log, settles the
 * own call, date and start, loads the plug-in and enters the working folder. It then rewrites the
 * numbers sent when the log asks for it and fills in default reports and frequencies. After that
 * it calls Reset, Add for each QSO in file order, and Result. Each failing step throws Failure,
 * which RunReplay turns into a message and an exit code, while notes about defaults go to err.
 */
#include "tools/replay/replay.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "common/string_util.h"
#include "engine/bad_qso_report.h"
#include "platform/ansi_text.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "reports/cabrillo_text.h"
#include "tools/console/console.h"
#include "tools/console/utf8_files.h"
#include "tools/log_readers/cabrillo_reader.h"
#include "tools/log_readers/log_reader.h"
#include "tools/log_readers/qso_defaults.h"
#include "tools/replay/plugin_host.h"

namespace fs = std::filesystem;

namespace {

// Progress is redrawn every so many QSOs.
constexpr size_t kProgressStep = 50;

// The plug-in's settings file, below the working folder.
const char kSettingsFile[] = ".\\Plugins\\KELM.ini";

struct Failure {
  int code;
  std::string message;
};

// The plug-in's names for its files.
std::string ReportName(const CalendarDate& date) {
  const COleDateTime contestDate = MakeDateTime(date.year, date.month, date.day);
  return ReportFileName(&contestDate);
}

std::string CabrilloName(const std::string& ownCall) {
  // The stem is computed from the ANSI form of the call, as the plug-in receives it. It is then
  // turned back into UTF-8 so that Place can look for the file.
  return platform::Utf8FromAnsi(CabrilloFileStem(platform::AnsiFromUtf8(ownCall))) + ".cbr";
}

std::string WithoutCarriageReturns(const std::string& text) {
  std::string result;
  std::copy_if(text.begin(), text.end(), std::back_inserter(result),
               [](char c) { return c != '\r'; });
  return result;
}

std::string DefaultPluginPath() {
  return platform::ProgramFolder() + STATS_PLUGIN_NAME;
}

std::string Qsos(size_t count) {
  // For example, 1 gives "1 QSO" and 3 gives "3 QSOs".
  return std::to_string(count) + (count == 1 ? " QSO" : " QSOs");
}

class Replay {
 public:
  Replay(const ReplayOptions& options, const std::string& program, std::ostream& out,
         std::ostream& err)
      : m_options(options), m_program(program), m_out(out), m_err(err) {}

  // Throws Failure.
  void Run() {
    ReadLog();
    FixContest();
    // The path is made absolute while the current folder is still the caller's, because
    // EnterFolder changes it right after.
    const std::string pluginPath = Utf8FromPath(fs::absolute(
        PathFromUtf8(m_options.plugin.empty() ? DefaultPluginPath() : m_options.plugin)));
    std::string error;
    std::unique_ptr<PluginHost> plugin = PluginHost::Load(pluginPath, &error);
    if (!plugin) throw Failure{kExitPlugin, error};
    EnterFolder();
    // This has to follow EnterFolder, because kSettingsFile is a relative path under the working
    // folder.
    if (m_log.ageInNumberSent) TakeAgeFromNumbersSent();
    // Defaults are applied only after the plug-in has loaded, so a load failure prints no notes
    // about defaults.
    ApplyDefaults();

    const std::vector<ReplayQso>& qsos = m_log.qsos;
    plugin->Reset(m_options.exportLog ? 1 : 0, m_ownCall, m_start, m_contestDate);
    int stored = 0;
    const bool progress = StderrIsTerminal();
    for (size_t i = 0; i < qsos.size(); ++i) {
      stored += plugin->Add(qsos[i], m_ownCall) == 1 ? 1 : 0;
      // Drawn only on a terminal, every kProgressStep QSOs and at the last one: 120 QSOs show 50,
      // 100 and 120.
      if (progress && ((i + 1) % kProgressStep == 0 || i + 1 == qsos.size())) {
        m_err << "\rQSO " << i + 1 << " of " << qsos.size() << std::flush;
      }
    }
    if (progress && !qsos.empty()) m_err << "\r" << std::string(40, ' ') << "\r" << std::flush;
    const std::string summary = plugin->Result();
    // Releases the plug-in and its library once summary holds a converted copy of its result.
    plugin.reset();

    m_out << WithoutCarriageReturns(summary) << "\n\n";
    m_out << "QSOs read: " << qsos.size() << ", stored: " << stored
          << ", rejected: " << qsos.size() - static_cast<size_t>(stored) << "\n";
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
    AdifError error;
    // Each of the three outcomes has its own exit: kRead returns, kMalformed gives 4, and kNoAdx
    // gives 7.
    switch (ReadReplayLog(text, &m_log, &error)) {
      case LogReading::kRead:
        return;
      case LogReading::kMalformed:
        throw Failure{kExitMalformedLog, DescribeAdifError(path, error)};
      case LogReading::kNoAdx:
        throw Failure{kExitNoAdx, path +
                                      " is an ADX (XML) log, which the Windows build does not "
                                      "read: use the Linux build, or save the log as ADIF"};
    }
  }

  // Own call, contest date and start from the options, else from the log.
  void FixContest() {
    const std::vector<ReplayQso>& qsos = m_log.qsos;
    m_ownCall = m_options.call;
    // A nonempty --call stops the loop at once. Otherwise the first QSO that names an own call
    // supplies it.
    for (size_t i = 0; i < qsos.size() && m_ownCall.empty(); ++i) m_ownCall = qsos[i].ownCall;
    const ReplayQso* earliest = nullptr;
    for (const ReplayQso& qso : qsos) {
      // The earliest QSO by timestamp; on equal times the one earlier in the file is kept.
      if (!earliest || qso.time.m_dt < earliest->time.m_dt) earliest = &qso;
    }
    const bool noDate = !m_options.date && !earliest;
    // Both gaps are reported in one message. With no QSOs and no options it asks for "--call and
    // --date". With QSOs, earliest exists and a date is never missing, so only "--call" can be
    // asked for.
    if (m_ownCall.empty() || noDate) {
      const std::string what =
          qsos.empty() ? " holds no QSO" : " names no own call (STATION_CALLSIGN or OPERATOR)";
      const std::string give = m_ownCall.empty() && noDate ? "--call and --date"
                               : m_ownCall.empty()         ? "--call"
                                                           : "--date";
      throw Failure{kExitUsage, m_options.logPath + what + ": give " + give};
    }
    // If --date is absent, the check above ensures earliest is not null.
    m_date = m_options.date ? *m_options.date : earliest->date;
    ClockTime start;
    if (m_options.start) {
      start = *m_options.start;
    } else if (earliest) {
      // Only the hour is taken: an earliest time on of 06:47 gives start hour 6.
      start.hour = earliest->timeOn.hour;
    }
    m_contestDate = MakeDateTime(m_date.year, m_date.month, m_date.day);
    m_start = MakeDateTime(m_date.year, m_date.month, m_date.day, start.hour, start.minute);
  }

  // The plug-in writes into the current folder, its settings below Plugins.
  void EnterFolder() {
    std::error_code error;
    const fs::path folder = PathFromUtf8(m_options.dir.empty() ? "." : m_options.dir);
    // Plugins is created first because the plug-in keeps its settings there. Either error stops
    // the run with kExitFolder.
    fs::create_directories(folder / "Plugins", error);
    if (!error) fs::current_path(folder, error);
    if (error) {
      throw Failure{kExitFolder,
                    "cannot use the folder " + Utf8FromPath(folder) + ": " + error.message()};
    }
  }

  // The plug-in puts the age it reads from its settings in front of the number sent.
  void TakeAgeFromNumbersSent() {
    // Reads Age from section Settings of kSettingsFile and replaces each QSO's number sent with
    // NumberSent's result for it and that age.
    const std::string age =
        platform::PlatformSettingsStore().Read(kSettingsFile, "Settings", "Age", "");
    for (ReplayQso& qso : m_log.qsos) qso.nrSent = NumberSent(qso.nrSent, age);
  }

  void ApplyDefaults() {
    if (m_options.defaultReports) {
      // The count of QSOs that were given a report decides the note, which appears only when the
      // count is above zero.
      const size_t given = DefaultReports(&m_log.qsos);
      if (given > 0) {
        Note(Qsos(given) + " without a report got 599 (CW, RTTY) or 59 (SSB); " +
             "--no-default-rst leaves it empty");
      }
    }
    if (m_options.defaultFrequencies) {
      const size_t given = DefaultFrequencies(&m_log.qsos);
      if (given > 0) {
        Note(Qsos(given) + " without a frequency got the lower edge of the band; " +
             "--no-default-freq leaves it 0");
      }
    }
  }

  // Notes go to err with the program name, so out holds only the summary, the counts and the
  // places.
  void Note(const std::string& text) { m_err << m_program << ": note: " << text << "\n"; }

  // Where a file of the working folder is, as the user named the folder.
  std::string Place(const std::string& name) const {
    std::error_code error;
    // A missing file is reported as not written. A found one is shown under --dir as the user
    // typed it.
    if (!fs::exists(PathFromUtf8(name), error)) return "not written";
    return m_options.dir.empty() ? name
                                 : Utf8FromPath(PathFromUtf8(m_options.dir) / PathFromUtf8(name));
  }

  const ReplayOptions& m_options;
  const std::string m_program;
  std::ostream& m_out;
  std::ostream& m_err;
  ReplayLog m_log;
  std::string m_ownCall;
  CalendarDate m_date;
  COleDateTime m_contestDate;
  COleDateTime m_start;
};

}  // namespace

int RunReplay(const ReplayOptions& options, const std::string& program, std::ostream& out,
              std::ostream& err) {
  try {
    Replay(options, program, out, err).Run();
    return kExitOk;
  } catch (const Failure& failure) {
    err << program << ": " << failure.message << "\n";
    return failure.code;
  }
}
