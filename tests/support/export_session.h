#pragma once

#if defined(_WIN32)
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace stats_test {

// The module's three files in the current folder, as they are on disk at one moment.
struct SessionFiles {
  std::string report;    // the bad-QSO report
  std::string cabrillo;  // <stem>.cbr
  std::string settings;  // Plugins\KELM.ini
  bool operator==(const SessionFiles& other) const {
    return report == other.report && cabrillo == other.cabrillo && settings == other.settings;
  }
};

// Shows the files in a test's failure message.
void PrintTo(const SessionFiles& files, std::ostream* out);

constexpr char kSessionReport[] = "BadQSO_StatsKELM_14_01_2017.txt";
constexpr char kSessionSettings[] = "Plugins\\KELM.ini";

// What one export session gave: every result and summary text (one a line), the "Output"
// message of each summary, and the files before the fault, while it lasted and at the end.
struct SessionRun {
  std::string transcript;
  std::vector<std::string> messages;
  SessionFiles before;
  SessionFiles during;
  SessionFiles after;
  std::string folder;  // the entries of the folder at the end, one a line
};

// Runs a contest session in export mode through the built plug-in, as the host drives it, in
// the current folder (given a Plugins folder with a settings file): a reset whose header
// dialog is confirmed, QSOs (rejected ones among them, which write the report), summaries that
// write the Cabrillo log and the claimed score, a removal. `fault` is applied after the first
// summary and `heal` before the last QSO. `cabrillo` is the name the log is expected under.
SessionRun RunExportSession(const std::function<void()>& fault, const std::function<void()>& heal,
                            const std::string& ownCall = "UA1AAA",
                            const std::string& cabrillo = "UA1AAA.cbr");

// The session without a fault, in a folder of its own: what a run with a fault is held to.
SessionRun RunFaultlessSession();

// The files of the session in the current folder.
SessionFiles ReadSessionFiles(const std::string& cabrillo);

// The settings a session starts from.
void WriteStartingSettings();

}  // namespace stats_test
#endif
