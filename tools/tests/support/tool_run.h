#pragma once

// The built replay tool run the same way on both platforms: beside the test program, with the
// built plug-in, on the test logs copied beside it.

#include <string>
#include <vector>

namespace stats_test {

// The bad-QSO report of the test logs' contest (14 January 2017), as the tool names it.
constexpr char kReportName[] = "BadQSO_StatsKELM_14_01_2017.txt";

struct ToolRun {
  int code = -1;
  std::string out;
  // Standard error; on Windows followed by the message boxes that the tool showed, written as
  // the Linux build writes them there. Every dialog is answered with OK.
  std::string err;
};

// Runs the tool in the current folder, with --plugin naming the built plug-in when withPlugin.
ToolRun RunTool(const std::vector<std::string>& args, bool withPlugin = true);

// Paths of a test log of tools/tests/fixtures and of samples/.
std::string Fixture(const std::string& name);
std::string Sample(const std::string& name);

// A folder and a file name joined as the tool joins them when it names a file.
std::string Joined(const std::string& folder, const std::string& name);

// The absolute form of a path, as the tool names a library it loads.
std::string Absolute(const std::string& path);

// The whole content of a file named in UTF-8; "" when it cannot be read.
std::string ReadUtf8NamedFile(const std::string& path);

}  // namespace stats_test
