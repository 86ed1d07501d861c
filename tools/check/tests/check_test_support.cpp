/*
 * Gives the checker's tests their common steps: a generated contest written into a folder, the
 * checker run either in this process through RunCheck with string streams or as a built program
 * beside the tests, and the checker's CSV files read back as rows keyed by header name. RunBuilt
 * leaves its output in check_out.txt and check_err.txt in the current folder, so callers run it
 * inside a work folder of their own. ReadCsv splits each line with Fields, and VerdictsByLine keys
 * ReadCsv's rows by log and line.
 */
#include "tools/check/tests/check_test_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/program_folder.h"
#include "tests/support/run_program.h"
#include "tests/support/work_dir.h"
#include "tools/check/check_run.h"
#include "tools/console/utf8_files.h"

namespace check_test {

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, ',')) fields.push_back(field);
  // getline yields no field after a final comma, so one empty field is added here: "a,b," gives a,
  // b and "", three fields for a three-name header. An empty line gives no fields at all.
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// What a program wrote in text mode: the Windows C runtime ends its lines with CR LF.
std::string TextWritten(const std::string& path) {
  std::string text = stats_test::ReadFileBytes(path);
#if defined(_WIN32)
  std::string lines;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before an LF is dropped; a lone CR, or one at the very end, stays.
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') lines += text[i];
  }
  text = lines;
#endif
  return text;
}

}  // namespace

void WriteContest(const GeneratedContest& contest, const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const GeneratedLog& log : contest.logs) {
    stats_test::WriteFileBytes(folder + "/" + log.fileName, log.text);
  }
}

CheckRun RunInProcess(const CheckOptions& options) {
  std::ostringstream out;
  std::ostringstream err;
  CheckRun run;
  run.code = RunCheck(options, "kelm_check", out, err, false);
  run.out = out.str();
  run.err = err.str();
  return run;
}

CheckRun RunBuilt(const std::string& program, const std::vector<std::string>& args) {
  const stats_test::ProgramRun ran = stats_test::RunProgram(platform::ProgramFolder() + program,
                                                            args, "check_out.txt", "check_err.txt");
  CheckRun run;
  run.code = ran.code;
  run.out = TextWritten("check_out.txt");
  run.err = TextWritten("check_err.txt");
  return run;
}

std::string ReadNamedFile(const std::string& path) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& path) {
  std::istringstream in(stats_test::ReadFileBytes(path));
  std::string line;
  std::vector<std::map<std::string, std::string>> rows;
  if (!std::getline(in, line)) return rows;
  const std::vector<std::string> names = Fields(line);
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = Fields(line);
    std::map<std::string, std::string> row;
    // Fields are matched to names by position: a short row lacks the trailing names, and fields
    // beyond the header are dropped.
    for (size_t i = 0; i < names.size() && i < fields.size(); ++i) row[names[i]] = fields[i];
    rows.push_back(row);
  }
  return rows;
}

std::map<std::string, std::map<std::string, std::string>> VerdictsByLine(const std::string& path) {
  std::map<std::string, std::map<std::string, std::string>> byLine;
  // A later row with the same log and line replaces an earlier one.
  for (auto& row : ReadCsv(path)) byLine[row["log"] + ":" + row["line"]] = row;
  return byLine;
}

}  // namespace check_test
