// The small decisions of the results: which versions count, what a public log keeps, what a
// remark may be and when, the standings read back, and the zip archive read by another program.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tools/robot/service/counting_logs.h"
#include "tools/robot/service/public_log.h"
#include "tools/robot/service/remark_rules.h"
#include "tools/robot/service/standings.h"
#include "tools/robot/service/zip_archive.h"
#include "tools/robot/tests/support/temp_folder.h"

namespace {

// Builds a stored version with only the call, number and late flag set; every other field keeps
// its default, and the counting tests read none of them.
StoredVersion Version(const std::string& call, int number, bool late) {
  StoredVersion v;
  v.call = call;
  v.version = number;
  v.late = late;
  return v;
}

// Renders the versions as "CALL#N" joined by single spaces, in the order given, so a whole choice
// compares as one string; an empty list gives "".
std::string Picked(const std::vector<StoredVersion>& versions) {
  std::string text;
  for (const StoredVersion& v : versions) {
    text += (text.empty() ? "" : " ") + v.call + "#" + std::to_string(v.version);
  }
  return text;
}

// Traced: R1A has versions 1 and 2 in time and 3 late, so without late ones its version 2 counts.
// R2B has only late versions, so its latest, #2, goes to leftOut. R3C counts #1. With late
// versions included, each call's highest number counts and nothing is left out.
TEST(CountingVersionsTest, TheLatestInTimeCountsAndLateOnesOnlyWhenIncluded) {
  const std::vector<StoredVersion> versions = {Version("R1A", 1, false), Version("R1A", 2, false),
                                               Version("R1A", 3, true),  Version("R2B", 1, true),
                                               Version("R2B", 2, true),  Version("R3C", 1, false)};
  const CountingChoice onTime = ChooseCountingVersions(versions, false);
  EXPECT_EQ(Picked(onTime.counting), "R1A#2 R3C#1");
  EXPECT_EQ(Picked(onTime.leftOut), "R2B#2");
  const CountingChoice all = ChooseCountingVersions(versions, true);
  EXPECT_EQ(Picked(all.counting), "R1A#3 R2B#2 R3C#1");
  EXPECT_TRUE(all.leftOut.empty());
  // An empty list of versions gives an empty counting list.
  EXPECT_TRUE(ChooseCountingVersions({}, false).counting.empty());
}

TEST(PublicLogTest, PrivateLinesAreEmptiedAndEveryLineKept) {
  struct Case {
    std::string in;
    std::string out;
  };
  // A private line becomes empty but keeps its own line end (\r\n, \n or \r as it was), so the
  // number of lines stays the same. Keys match exactly, without regard to case, and a space may
  // come before the colon: EMAILS and E-MAILER are kept. Any key starting with X- is emptied too.
  // Only the text before the first colon is the key, so the SOAPBOX line stays. A private last
  // line without an end vanishes whole, and bytes that are not UTF-8 pass through unchanged.
  const Case cases[] = {
      {"START-OF-LOG: 3.0\r\nADDRESS: Lenina 1\r\nADDRESS-CITY: Omsk\r\nNAME: Ivan\r\n",
       "START-OF-LOG: 3.0\r\n\r\n\r\nNAME: Ivan\r\n"},
      {"E-MAIL: a@b.c\nEMAIL: a@b.c\nemail : a@b.c\nEMAILS: kept\nE-MAILER: kept\n",
       "\n\n\nEMAILS: kept\nE-MAILER: kept\n"},
      {"X-QSO: 3531 CW\rx-note: private\rQSO: 3531 CW 2025-03-15 1500 R1A 599 1 R2B 599 2\r",
       "\r\rQSO: 3531 CW 2025-03-15 1500 R1A 599 1 R2B 599 2\r"},
      // The last line without its end, and a line without a colon.
      {"SOAPBOX: address: here\nno colon\nADDRESS: at the end",
       "SOAPBOX: address: here\nno colon\n"},
      {"", ""},
      {"\xcd\xe0\xe7\xe2\xe0\xed\xe8\xe5\r\nADDRESS: \xcc\xee\xf1\xea\xe2\xe0\r\n",
       "\xcd\xe0\xe7\xe2\xe0\xed\xe8\xe5\r\n\r\n"},
  };
  // The input is printed with a failure so the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(PublicLogText(c.in), c.out) << c.in;
}

// RemarksOpen takes the edition, the run a remark is for and a moment in time. A remark needs a
// run (run 0 is refused) that is not the published one. The end is inclusive: open at the end,
// closed one second later.
TEST(RemarkRulesTest, RemarksAreTakenOnlyOnPreliminaryResultsBeforeTheEnd) {
  Edition edition;
  edition.disputesUntil = "2025-04-01T12:00Z";
  const std::time_t atEnd = 1743508800;  // 2025-04-01 12:00:00 UTC
  EXPECT_TRUE(RemarksOpen(edition, 1, atEnd));
  EXPECT_FALSE(RemarksOpen(edition, 1, atEnd + 1));
  EXPECT_FALSE(RemarksOpen(edition, 0, atEnd - 100));  // no run yet
  edition.publishedRun = 1;
  EXPECT_FALSE(RemarksOpen(edition, 1, atEnd - 100));
  edition.publishedRun = 0;
  edition.disputesUntil = "";
  // An empty end means no end, so a run stays open even a million seconds past the old end.
  EXPECT_TRUE(RemarksOpen(edition, 3, atEnd + 1000000));
  edition.disputesUntil = "2025-02-30T12:00Z";  // no date: taken as closed
  EXPECT_FALSE(RemarksOpen(edition, 1, atEnd - 100));
}

TEST(RemarkRulesTest, ARemarkIsShortPlainText) {
  struct Case {
    std::string text;
    bool ok;
  };
  // Rules shown: not empty, not only blanks, at most kLongestRemark characters of 'a', a tab
  // allowed, and any other control character (newline, bell, NUL) refused. The text must also be
  // valid UTF-8.
  const Case cases[] = {
      {"He is in my log at 1504", true},
      {"Он есть в моём логе", true},
      {"tab\tinside", true},
      {std::string(kLongestRemark, 'a'), true},
      {std::string(kLongestRemark + 1, 'a'), false},
      {"", false},
      {" \t ", false},
      {"two\nlines", false},
      {"bell\a", false},
      {"\xcd\xe0\xe7", false},  // not UTF-8
      {std::string("nul\0inside", 10), false},
  };
  // The NUL case is built with an explicit length of 10; a plain literal would end at the NUL and
  // drop it.
  for (const Case& c : cases) EXPECT_EQ(IsRemarkText(c.text), c.ok) << c.text;
}

TEST(RemarkRulesTest, OnlyAQsoLineOfTheLogTakesARemark) {
  const std::string log =
      "START-OF-LOG: 3.0\r\nCALLSIGN: R1A\r\nQSO: 3531 CW 2025-03-15 1500 R1A 599 1 R2B 599 2\r\n"
      "X-QSO: 3531 CW\r\nqso: 3531 CW 2025-03-15 1501 R1A 599 2 R3C 599 3\r\nEND-OF-LOG:\r\n";
  // Lines are numbered from 1: 1 START, 2 CALLSIGN, 3 QSO, 4 X-QSO, 5 lowercase qso, 6 END. Only 3
  // and 5 take a remark; 0, -1 and 7, past the end, are refused.
  for (const auto& [line, ok] : std::vector<std::pair<int, bool>>{{0, false},
                                                                  {1, false},
                                                                  {2, false},
                                                                  {3, true},
                                                                  {4, false},
                                                                  {5, true},
                                                                  {6, false},
                                                                  {7, false},
                                                                  {-1, false}}) {
    EXPECT_EQ(IsQsoLine(log, line), ok) << line;
  }
}

// The header row is not returned. A quoted field may hold a comma, and a doubled quote inside it
// reads as one quote. Numeric fields come back as integers, including a claimed score of -1. The
// short "broken,row" line is left out, so two rows remain.
TEST(StandingsTest, RowsAreReadBackWithQuotedFields) {
  const std::vector<Standing> rows = ParseStandings(
      "category,rank,call,qso_lines,claimed_score,checked_score,report\n"
      "SINGLE-OP,1,R1A,40,120,118,R1A.txt\n"
      "\"MULTI, \"\"TWO\"\"\",2,R2B/P,3,-1,0,R2B_P.txt\n"
      "broken,row\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].call, "R1A");
  EXPECT_EQ(rows[0].checkedScore, 118);
  EXPECT_EQ(rows[1].category, "MULTI, \"TWO\"");
  EXPECT_EQ(rows[1].rank, 2);
  EXPECT_EQ(rows[1].claimedScore, -1);
  EXPECT_EQ(rows[1].report, "R2B_P.txt");
}

// Each entry is stamped with the date given to the constructor rather than the clock, so two
// builds of the same files must give identical bytes.
TEST(ZipArchiveTest, AnotherProgramReadsEveryFileBackAndTheBytesRepeat) {
  std::string binary;
  // All 256 byte values, so any step that alters a byte shows in the comparison.
  for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
  const std::vector<std::pair<std::string, std::string>> files = {
      {"manifest.txt", "KELM results\n"},
      {"empty.txt", ""},
      {"logs/R1A.cbr", std::string(100000, 'Q') + "END-OF-LOG:\r\n"},
      {"results/binary.bin", binary},
  };
  // Each call builds a fresh archive in the same order, so two independent builds can be compared
  // byte for byte.
  auto build = [&] {
    ZipArchive zip("2025-03-15");
    for (const auto& [name, bytes] : files) zip.Add(name, bytes);
    return zip.Finish();
  };
  const std::string bytes = build();
  EXPECT_EQ(bytes, build());
  // The input exceeds 100000 bytes, so a result under 2000 bytes is possible only if the long log
  // was compressed.
  EXPECT_LT(bytes.size(), 2000u);  // the long log was deflated

  TempFolder folder;
  // Binary mode keeps the bytes untranslated on any platform.
  std::ofstream(folder.File("b.zip"), std::ios::binary) << bytes;
  // Python's zipfile checks every CRC and prints each name, size and date.
  const std::string command =
      "/usr/bin/python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
      "assert z.testzip() is None; [print(i.filename, i.file_size, i.date_time[:3], "
      "z.read(i) == open(sys.argv[2] + '/' + i.filename.replace('/', '_'), 'rb').read()) for i "
      "in z.infolist()]\" " +
      folder.File("b.zip") + " " + folder.path();
  // Each source file is also written flat into the folder, with '/' turned into '_' as the script
  // expects, so "logs/R1A.cbr" becomes "logs_R1A.cbr".
  for (const auto& [name, content] : files) {
    std::string flat = name;
    for (char& c : flat) c = c == '/' ? '_' : c;
    std::ofstream(folder.File(flat), std::ios::binary) << content;
  }
  // popen runs the command through the shell and gives a pipe onto the script's standard output.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string out;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // pclose returns the exit status, which is non-zero if the testzip assertion or a read in the
  // script failed.
  EXPECT_EQ(pclose(pipe), 0);
  // The sizes are the input lengths: 13 bytes for the manifest, and 100000 + 13 for the log with
  // its END-OF-LOG line.
  EXPECT_EQ(out,
            "manifest.txt 13 (2025, 3, 15) True\n"
            "empty.txt 0 (2025, 3, 15) True\n"
            "logs/R1A.cbr 100013 (2025, 3, 15) True\n"
            "results/binary.bin 256 (2025, 3, 15) True\n");
}

}  // namespace
