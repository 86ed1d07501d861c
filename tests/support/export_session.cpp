/*
 * Drives the built plug-in through one scripted export session and records what it does.
 * RunExportSession makes a Session over a SessionRun. Session passes each reset, add, remove and
 * summary to Host, appends each result code to the run's transcript, and closes the dialog that a
 * reset or a summary raises. Between steps the session files are read into before, during and
 * after, so a test can hold a faulty run against RunFaultlessSession's.
 */
#if defined(_WIN32)
#include "tests/support/export_session.h"

#include <filesystem>

#include "platform/win32/win32.h"
#include "tests/support/host_api.h"
#include "tests/support/window_closer.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

HostQso Qso(const char* call, const char* band, const char* mode, int minute) {
  HostQso qso;
  qso.call = call;
  qso.band = band;
  qso.mode = mode;
  qso.time = MakeDateTime(2017, 1, 14, 15, minute);
  // Only SSB QSOs get a two-digit "59" report both ways; other modes keep HostQso's defaults.
  if (std::string(mode) == "SSB") qso.rstSent = qso.rstRcvd = "59";
  return qso;
}

class Session {
 public:
  explicit Session(SessionRun* run) : m_run(run) {}

  void Reset(const std::string& ownCall) {
    HostReset reset;
    reset.exportFlag = 1;
    reset.ownCall = ownCall;
    // The closer is set on this thread before the call, so a dialog shown during Reset is seen;
    // Join comes before found() is read.
    DialogCloser closer(GetCurrentThreadId());
    Note("reset", m_host.Reset(reset));
    closer.Join();
    m_run->transcript += closer.found() ? "header confirmed\n" : "no header dialog\n";
  }
  void Add(const HostQso& qso) { Note("add " + qso.call, m_host.Add(qso)); }
  void Remove(const HostQso& qso) { Note("remove " + qso.call, m_host.Remove(qso)); }
  void Summary() {
    DialogCloser closer(GetCurrentThreadId());
    int out = 0;
    m_run->transcript += m_host.Result(&out) + "\n";
    closer.Join();
    // An empty entry keeps one message per summary, so a message's index matches the summary that
    // gave it.
    m_run->messages.push_back(closer.found() ? closer.caption() + ": " + closer.text() : "");
    Note("out", out);
  }

 private:
  void Note(const std::string& what, int result) {
    m_run->transcript += what + " " + std::to_string(result) + "\n";
  }

  SessionRun* m_run;
  Host m_host;
};

}  // namespace

void PrintTo(const SessionFiles& files, std::ostream* out) {
  *out << "\n--- report:\n"
       << files.report << "--- cabrillo:\n"
       << files.cabrillo << "--- settings:\n"
       << files.settings;
}

void WriteStartingSettings() {
  std::filesystem::create_directory("Plugins");
  WriteFileBytes("Plugins/KELM.ini", "[Settings]\r\nStart=1\r\nAge=45\r\nName=Ivan Petrov\r\n");
}

SessionFiles ReadSessionFiles(const std::string& cabrillo) {
  return {ReadFileBytes(kSessionReport), ReadFileBytes(cabrillo),
          ReadFileBytes("Plugins/KELM.ini")};
}

SessionRun RunExportSession(const std::function<void()>& fault, const std::function<void()>& heal,
                            const std::string& ownCall, const std::string& cabrillo) {
  SessionRun run;
  {
    Session session(&run);
    session.Reset(ownCall);
    session.Add(Qso("RA3AAA", "20m", "CW", 1));  // WRONG BAND
    session.Add(Qso("RA3BBB", "80m", "FM", 2));  // WRONG MODE
    session.Add(Qso("DL1CCC", "80m", "CW", 3));
    session.Add(Qso("DL1CCC", "80m", "CW", 4));  // DUPE
    session.Summary();
    run.before = ReadSessionFiles(cabrillo);
    // Either hook may be empty and is then skipped; the QSOs around them give the during and after
    // files something new to show.
    if (fault) fault();
    session.Add(Qso("UA9DDD", "40m", "SSB", 5));
    session.Add(Qso("UA9EEE", "10m", "CW", 6));  // WRONG BAND
    session.Summary();
    run.during = ReadSessionFiles(cabrillo);
    if (heal) heal();
    session.Add(Qso("OK1FFF", "160m", "RTTY", 7));
    session.Summary();
    session.Remove(Qso("RA3AAA", "20m", "CW", 1));
    session.Summary();
    run.after = ReadSessionFiles(cabrillo);
  }
  run.folder = ListFolder(".");
  return run;
}

SessionRun RunFaultlessSession() {
  // The starting settings are written inside the scoped folder, so the run never touches the
  // caller's folder.
  ScopedWorkDir dir;
  WriteStartingSettings();
  // ownCall and cabrillo take their declared defaults.
  return RunExportSession(nullptr, nullptr);
}

}  // namespace stats_test
#endif
