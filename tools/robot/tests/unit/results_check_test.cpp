// The robot's check of the counting logs held to the checker itself: the bundle's logs checked
// again with the manifest's command line give the robot's result files byte for byte.

#include "tools/robot/service/results_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/check/check_run.h"
#include "tools/check/contest_generator.h"
#include "tools/robot/service/public_log.h"
#include "tools/robot/service/station_key.h"
#include "tools/robot/tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The deadline is far after the generated logs' received time, so no version is left out for
// lateness.
Edition EditionOn(const std::string& date) {
  Edition edition;
  edition.id = "2025";
  edition.name = "KELM 2025";
  edition.date = date;
  edition.startHour = 15;
  edition.startMinute = 0;
  edition.deadline = "2099-01-01T00:00Z";
  return edition;
}

// The generated contest's logs as stored versions, some with private header lines.
CountingChoice StoredContest(const GeneratedContest& contest) {
  // The version numbers alternate between 1 and 2. Every third log, counting from the first, gets
  // extra header lines after its first line, so removing private lines before publishing is
  // exercised.
  CountingChoice choice;
  int number = 0;
  for (const GeneratedLog& log : contest.logs) {
    StoredVersion version;
    version.edition = "2025";
    version.call = log.call;
    version.version = 1 + number % 2;
    version.receivedUtc = "2025-03-16T10:00:00Z";
    version.bytes = log.text;
    if (number++ % 3 == 0) {
      // If the text has no newline, find returns npos and the +1 wraps to 0, so the lines would go
      // at the start.
      const size_t afterFirstLine = version.bytes.find('\n') + 1;
      version.bytes.insert(afterFirstLine,
                           "ADDRESS: Lenina 1, Omsk\r\nE-MAIL: op@example.ru\r\n"
                           "X-ROTATOR: 12 degrees\r\n");
    }
    // The hash is taken after the extra lines are inserted, so it is the hash of the bytes as
    // received.
    version.sha256 = Sha256Hex(version.bytes);
    choice.counting.push_back(std::move(version));
  }
  return choice;
}

// The file is read in binary mode, so the byte-for-byte comparison sees exactly what the checker
// wrote.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs kelm_check's library from `folder` with the manifest's command line.
int CheckAgain(const std::string& folder, const std::string& commandLine, std::string* err) {
  std::vector<std::string> words;
  std::istringstream split(commandLine);
  for (std::string word; split >> word;) words.push_back(word);
  CheckOptions options;
  std::string error;
  // The first word is the program name, so parsing starts at the second word.
  EXPECT_TRUE(ParseCheckOptions({words.begin() + 1, words.end()}, &options, &error)) << error;
  // The command line names relative folders ("logs", "results"), so the check runs from the
  // bundle's folder, and the previous working folder is restored right after.
  const fs::path back = fs::current_path();
  fs::current_path(folder);
  std::ostringstream out, errors;
  const int code = RunCheck(options, "kelm_check", out, errors, false);
  fs::current_path(back);
  *err = errors.str();
  return code;
}

struct Settings {
  int window;
  int penalty;
};

// Each Settings value runs the whole round trip with a different window and penalty.
class ResultsCheckTest : public ::testing::TestWithParam<Settings> {};

TEST_P(ResultsCheckTest, TheBundleCheckedAgainGivesTheSameResultFiles) {
  ContestPlan plan;
  plan.stations = 24;
  plan.qsosPerStation = 40;
  plan.seed = 7;
  const GeneratedContest contest = GenerateContest(plan);
  const Edition edition = EditionOn(contest.date);
  // The first field is the include-late switch, which is off here. The last test shows it turned
  // on together with --include-late in the manifest.
  const CheckSettings settings{false, GetParam().window, GetParam().penalty};
  const CheckedRun checked = CheckCountingLogs(edition, StoredContest(contest), settings);

  TempFolder folder;
  std::map<std::string, std::string> robotResults;
  // Files under "logs/" are written into the folder for the checker to read. Files under the
  // results folder are kept by their name without that prefix. Any other file, such as
  // standings.csv, is left out of the comparison.
  for (const ResultsFile& file : checked.files) {
    if (file.name.rfind("logs/", 0) == 0) {
      fs::create_directories(fs::path(folder.path()) / "logs");
      std::ofstream(fs::path(folder.path()) / file.name, std::ios::binary) << file.bytes;
    } else if (file.name.rfind(kResultsFolder, 0) == 0) {
      robotResults[file.name.substr(sizeof kResultsFolder - 1)] = file.bytes;
    }
  }
  std::string err;
  const int code = CheckAgain(folder.path(), CheckCommandLine(edition, settings), &err);
  // A failed check has nothing to compare, so the test stops and shows the checker's errors.
  ASSERT_EQ(code, kCheckOk) << err;

  std::map<std::string, std::string> checkerResults;
  for (const auto& entry : fs::directory_iterator(fs::path(folder.path()) / "results")) {
    checkerResults[entry.path().filename().string()] = ReadFile(entry.path());
  }
  // Both sides must hold the same set of names, and every file must match byte for byte.
  ASSERT_EQ(robotResults.size(), checkerResults.size());
  for (const auto& [name, bytes] : checkerResults) {
    ASSERT_TRUE(robotResults.count(name)) << name;
    EXPECT_EQ(robotResults[name], bytes) << name;
  }
  EXPECT_EQ(robotResults.count("results.csv"), 1u);
  EXPECT_EQ(robotResults.count("verdicts.csv"), 1u);
  // Every station's report is there, under its call.
  size_t reports = 0;
  // Only files that carry a call count as station reports, and there must be one for each
  // generated log.
  for (const ResultsFile& file : checked.files) reports += file.call.empty() ? 0 : 1;
  EXPECT_EQ(reports, contest.logs.size());
}

INSTANTIATE_TEST_SUITE_P(Settings, ResultsCheckTest,
                         ::testing::Values(Settings{3, 0}, Settings{5, 1}, Settings{0, 2}),
                         [](const auto& info) {
                           // The window and penalty are put into each instance's name, so a
                           // failure names its settings.
                           return "Window" + std::to_string(info.param.window) + "Penalty" +
                                  std::to_string(info.param.penalty);
                         });

// Checking the same logs twice, once in reverse order, must give identical file names and bytes,
// because the logs are read in the order of their names.
TEST(ResultsCheckTest, TheSameLogsGiveTheSameRunByteForByte) {
  ContestPlan plan;
  plan.stations = 12;
  plan.qsosPerStation = 30;
  const GeneratedContest contest = GenerateContest(plan);
  const Edition edition = EditionOn(contest.date);
  const CheckedRun first = CheckCountingLogs(edition, StoredContest(contest), {});
  // The logs in another order are still read in the order of their names.
  CountingChoice reversed = StoredContest(contest);
  std::reverse(reversed.counting.begin(), reversed.counting.end());
  const CheckedRun second = CheckCountingLogs(edition, reversed, {});
  ASSERT_EQ(first.files.size(), second.files.size());
  for (size_t i = 0; i < first.files.size(); ++i) {
    EXPECT_EQ(first.files[i].name, second.files[i].name);
    EXPECT_EQ(first.files[i].bytes, second.files[i].bytes) << first.files[i].name;
  }
}

// The manifest lists the counted logs sorted by call, not in the given order. The late column
// comes from the version's late flag rather than its received time. The published hash differs
// from the received one only when private header lines were removed.
TEST(ResultsCheckTest, TheManifestNamesTheCheckerItsOptionsAndEveryLogRead) {
  CountingChoice choice;
  StoredVersion a;
  a.call = "UA9XKL/P";
  a.version = 2;
  a.receivedUtc = "2025-03-16T10:00:00Z";
  a.bytes = "START-OF-LOG: 3.0\r\nCALLSIGN: UA9XKL/P\r\nE-MAIL: x@y.z\r\nEND-OF-LOG:\r\n";
  a.sha256 = Sha256Hex(a.bytes);
  StoredVersion b = a;
  b.call = "RA3XQZ";
  b.version = 4;
  b.late = true;
  b.bytes = "START-OF-LOG: 3.0\r\nCALLSIGN: RA3XQZ\r\nEND-OF-LOG:\r\n";
  b.sha256 = Sha256Hex(b.bytes);
  choice.counting = {b, a};
  StoredVersion late = a;
  late.call = "R9LATE";
  late.version = 1;
  late.receivedUtc = "2025-03-30T10:00:00Z";
  late.sha256 = std::string(64, 'c');
  choice.leftOut = {late};
  const CheckedRun checked = CheckCountingLogs(EditionOn("2025-03-15"), choice, {true, 4, 1});
  // PublicLogText replaces the private header line with an empty line and keeps every other line.
  const std::string publicA = PublicLogText(a.bytes);
  EXPECT_EQ(publicA, "START-OF-LOG: 3.0\r\nCALLSIGN: UA9XKL/P\r\n\r\nEND-OF-LOG:\r\n");
  EXPECT_EQ(checked.run.manifest,
            "KELM results of 2025 (KELM 2025)\n"
            "checker: kelm_check 1.0.0\n"
            "contest: 2025-03-15, start 15:00 UTC, 4 hours; deadline 2099-01-01T00:00Z\n"
            "late logs: included (--include-late)\n"
            "check again: kelm_check --date 2025-03-15 --start 15:00 --window 4 --penalty 1 "
            "--out results logs\n"
            "logs read: 2\n"
            "call,version,received_utc,late,sha256_as_received,sha256_as_published,file\n"
            "RA3XQZ,4,2025-03-16T10:00:00Z,late," +
                b.sha256 + "," + b.sha256 +
                ",logs/RA3XQZ.cbr\n"
                "UA9XKL/P,2,2025-03-16T10:00:00Z,in time," +
                a.sha256 + "," + Sha256Hex(publicA) +
                ",logs/UA9XKL-P.cbr\n"
                "left out, received only after the deadline: 1\n"
                "call,version,received_utc,sha256_as_received\n"
                "R9LATE,1,2025-03-30T10:00:00Z," +
                std::string(64, 'c') + "\n");
  // The files come sorted by name. A "/" in a call becomes "-" in a log's file name and "_" in a
  // report's file name.
  std::vector<std::string> names;
  for (const ResultsFile& file : checked.files) names.push_back(file.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "logs/RA3XQZ.cbr", "logs/UA9XKL-P.cbr", "results/RA3XQZ.txt",
                       "results/UA9XKL_P.txt", "results/results.csv", "results/results.html",
                       "results/results.txt", "results/verdicts.csv", "standings.csv"}));
}

}  // namespace
