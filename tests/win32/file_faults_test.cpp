// What other programs do to the module's files on Windows: a program that holds a file open
// without sharing (a spreadsheet the bad-QSO report, a viewer the Cabrillo log, an editor the
// settings file), a scanner's short lock on a file just written, the read-only attribute. The
// truth of the session is that of the same session on files that never fail: every result and
// summary is the same, nothing is lost while the fault lasts, the last good Cabrillo log and
// settings file stay whole, and once the fault has passed the files are what they would have
// been.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/held_file_tries.h"
#include "platform/win32/win32.h"
#include "tests/support/export_session.h"
#include "tests/support/held_file.h"
#include "tests/support/host_api.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

using Clock = std::chrono::steady_clock;

const std::wstring kFiles[] = {L"BadQSO_StatsKELM_14_01_2017.txt", L"UA1AAA.cbr",
                               L"Plugins\\KELM.ini"};

bool ReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void SetReadOnly(bool on) {
  for (const std::wstring& file : kFiles) {
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), on ? FILE_ATTRIBUTE_READONLY : 0));
  }
}

class FileFaultsTest : public testing::Test {
 protected:
  // Checks a run with a fault against the truth; `during` are the files as the fault left them.
  static void ExpectTheTruth(const SessionRun& run, const SessionFiles& during,
                             const SessionRun& truth) {
    EXPECT_EQ(run.transcript, truth.transcript);
    ASSERT_EQ(run.messages.size(), 4u);
    EXPECT_EQ(run.messages[0], "Output: File produced: UA1AAA.cbr");
    EXPECT_EQ(run.messages[1], "Output: File not produced: UA1AAA.cbr");
    EXPECT_EQ(run.messages[3], "Output: File produced: UA1AAA.cbr");
    // While the fault lasts, the files on disk are the last good ones, whole.
    EXPECT_EQ(during, run.before);
    EXPECT_EQ(run.before, truth.before);
    // Once it has passed, they are what the session without the fault wrote.
    EXPECT_EQ(run.after.report, truth.after.report);
    EXPECT_EQ(run.after.cabrillo, truth.after.cabrillo);
    EXPECT_EQ(run.after.settings, truth.after.settings);
    EXPECT_EQ(run.folder, truth.folder);  // no temporary file left
  }
};

TEST_F(FileFaultsTest, FilesHeldWithoutSharingLoseNothing) {
  const SessionRun truth = RunFaultlessSession();
  ASSERT_EQ(truth.messages.size(), 4u);
  ASSERT_NE(truth.after.settings.find("Claimed="), std::string::npos);

  ScopedWorkDir dir;
  WriteStartingSettings();
  std::vector<std::unique_ptr<HeldFile>> held;
  SessionFiles released;
  const SessionRun run = RunExportSession(
      [&] {
        for (const std::wstring& file : kFiles) {
          held.push_back(std::make_unique<HeldFile>(file));
          ASSERT_TRUE(held.back()->held());
        }
      },
      [&] {
        held.clear();
        released = ReadSessionFiles("UA1AAA.cbr");  // held, they could not even be read
      });
  ExpectTheTruth(run, released, truth);
}

// A program that holds a file for long makes the host's thread wait only at the first write
// that meets it: each write after that is tried once.
TEST_F(FileFaultsTest, AFileHeldForLongIsNotWaitedForAtEveryWrite) {
  ScopedWorkDir dir;
  WriteStartingSettings();
  Host host;
  ASSERT_EQ(host.Reset(), 1);
  HostQso rejected;
  rejected.band = "20m";
  ASSERT_EQ(host.Add(rejected), 0);
  const std::string report = ReadFileBytes(kSessionReport);
  HeldFile held(kFiles[0]);
  ASSERT_TRUE(held.held());
  const Clock::time_point start = Clock::now();
  const int kRejected = 40;
  for (int i = 0; i < kRejected; ++i) {
    rejected.time = MakeDateTime(2017, 1, 14, 16, i);
    EXPECT_EQ(host.Add(rejected), 0);
  }
  // Waiting half a second at each open and each replacement would take 40 seconds.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_LT(seconds, 8.0);
  EXPECT_EQ(ReadFileBytes(kSessionReport), "");  // held: not even readable
  held.Release();
  EXPECT_EQ(ReadFileBytes(kSessionReport), report);
  rejected.time = MakeDateTime(2017, 1, 14, 17, 0);
  EXPECT_EQ(host.Add(rejected), 0);
  const std::string rewritten = ReadFileBytes(kSessionReport);
  EXPECT_EQ(rewritten.substr(0, report.size()), report);
  size_t lines = 0;
  for (size_t at = rewritten.find("\r\n"); at != std::string::npos;
       at = rewritten.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 1u + 1u + kRejected + 1u);  // the header and every line
}

// A viewer holds the Cabrillo log through an export, which fails; the operator closes it, and
// a virus scanner locks the log for a moment during the next export. Once the last failure is
// old enough for the hold to be over, the scanner's lock is waited for like any short lock.
TEST_F(FileFaultsTest, AShortLockAfterALongHoldIsWaitedFor) {
  const SessionRun truth = RunFaultlessSession();
  ScopedWorkDir dir;
  WriteStartingSettings();
  std::unique_ptr<HeldFile> held;
  SessionFiles released;
  const SessionRun run = RunExportSession(
      [&] {
        held = std::make_unique<HeldFile>(kFiles[1]);
        ASSERT_TRUE(held->held());
      },
      [&] {
        held.reset();
        released = ReadSessionFiles("UA1AAA.cbr");
        Sleep(static_cast<DWORD>(platform::kHoldMayBeOverMs + 300));
        held = std::make_unique<HeldFile>(kFiles[1]);
        ASSERT_TRUE(held->held());
        held->ReleaseAfter(400);
      });
  held.reset();
  EXPECT_EQ(run.transcript, truth.transcript);
  const std::vector<std::string> messages = {
      "Output: File produced: UA1AAA.cbr", "Output: File not produced: UA1AAA.cbr",
      "Output: File produced: UA1AAA.cbr", "Output: File produced: UA1AAA.cbr"};
  EXPECT_EQ(run.messages, messages);
  EXPECT_EQ(released.cabrillo, run.before.cabrillo);
  EXPECT_EQ(run.after, truth.after);
  EXPECT_EQ(run.folder, truth.folder);
}

TEST_F(FileFaultsTest, ReadOnlyFilesAreToldAndNeverCleared) {
  const SessionRun truth = RunFaultlessSession();
  ScopedWorkDir dir;
  WriteStartingSettings();
  bool keptReadOnly = true;
  const SessionRun run = RunExportSession([] { SetReadOnly(true); },
                                          [&] {
                                            for (const std::wstring& file : kFiles) {
                                              keptReadOnly = keptReadOnly && ReadOnly(file);
                                            }
                                            SetReadOnly(false);
                                          });
  EXPECT_TRUE(keptReadOnly) << "the read-only attribute was cleared";
  ExpectTheTruth(run, run.during, truth);
}

// A scanner or a file-sync program holds a file just written for a moment: every write goes
// through after a short wait, and the operator is told of no failure. The report is held when
// a rejected QSO comes, the Cabrillo log and the settings file when a summary comes.
TEST_F(FileFaultsTest, AShortLockIsWaitedFor) {
  const SessionRun truth = RunFaultlessSession();
  ScopedWorkDir dir;
  WriteStartingSettings();
  std::vector<std::unique_ptr<HeldFile>> held;
  auto holdFor200Ms = [&held](const std::wstring& file) {
    held.push_back(std::make_unique<HeldFile>(file));
    ASSERT_TRUE(held.back()->held());
    held.back()->ReleaseAfter(200);
  };
  const SessionRun run = RunExportSession([&] { holdFor200Ms(kFiles[0]); },
                                          [&] {
                                            held.clear();
                                            holdFor200Ms(kFiles[1]);
                                            holdFor200Ms(kFiles[2]);
                                          });
  EXPECT_EQ(run.transcript, truth.transcript);
  EXPECT_EQ(run.messages, truth.messages);
  EXPECT_EQ(run.during, truth.during);
  EXPECT_EQ(run.after, truth.after);
  EXPECT_EQ(run.folder, truth.folder);
}

}  // namespace
}  // namespace stats_test
