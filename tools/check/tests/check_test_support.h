#pragma once

// Helpers of the log checker's tests: contests written into folders, the checker run in the
// test's process or as the built program, and its CSV files read back.

#include <map>
#include <string>
#include <vector>

#include "tools/check/check_options.h"
#include "tools/check/contest_generator.h"

namespace check_test {

// Writes every log of the contest into the folder (made when missing) under its file name.
void WriteContest(const GeneratedContest& contest, const std::string& folder);

struct CheckRun {
  int code = -1;
  std::string out;
  std::string err;
};

// The checker run in this process.
CheckRun RunInProcess(const CheckOptions& options);
// The built kelm_check (or another program beside the tests) run in the current folder.
CheckRun RunBuilt(const std::string& program, const std::vector<std::string>& args);

// The whole content of a file named in UTF-8 (on Windows too); "" when it cannot be read.
std::string ReadNamedFile(const std::string& path);

// The rows of a CSV file written by the checker (no quoted fields), each by its header's names.
std::vector<std::map<std::string, std::string>> ReadCsv(const std::string& path);

// The verdicts.csv rows by "log:line".
std::map<std::string, std::map<std::string, std::string>> VerdictsByLine(const std::string& path);

}  // namespace check_test
