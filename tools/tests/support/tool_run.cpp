/*
 * Runs the built replay tool as a child program and reads back what it printed, and builds the
 * paths the tests hand it. RunTool puts its arguments together, sends standard output and error to
 * two files in the current folder, then reads those files back through TextWritten so both
 * platforms compare alike.
 */
#include "tools/tests/support/tool_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/string_util.h"
#include "platform/program_folder.h"
#include "tests/support/plugin_library.h"
#include "tests/support/run_program.h"
#include "tests/support/work_dir.h"
#include "tools/console/utf8_files.h"

namespace stats_test {
namespace {

// What the tool wrote in text mode: the Windows C runtime ends its lines with CR LF.
std::string TextWritten(const std::string& path) {
  const std::string text = ReadFileBytes(path);
#if defined(_WIN32)
  // Each CR LF becomes LF, so expected texts hold plain LF on both platforms; a lone CR or LF
  // stays as it is.
  return ReplaceAll(text, "\r\n", "\n");
#else
  return text;
#endif
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& args, bool withPlugin) {
  std::vector<std::string> all;
  // The plug-in arguments go first, and the caller's arguments follow them in their own order.
  if (withPlugin) all = {"--plugin", PluginLibrary::Path()};
  all.insert(all.end(), args.begin(), args.end());
  const ProgramRun program =
      RunProgram(platform::ProgramFolder() + REPLAY_TOOL_NAME, all, "tool_out.txt", "tool_err.txt");
  ToolRun run;
  run.code = program.code;
  run.out = TextWritten("tool_out.txt");
  // Message boxes reported by the run go after standard error, so one string holds everything the
  // tool told the operator.
  run.err = TextWritten("tool_err.txt") + program.messageBoxes;
  return run;
}

std::string Fixture(const std::string& name) {
  return platform::ProgramFolder() + "replay_logs/fixtures/" + name;
}

std::string Sample(const std::string& name) {
  return platform::ProgramFolder() + "replay_logs/samples/" + name;
}

std::string Joined(const std::string& folder, const std::string& name) {
  // std::filesystem's operator/ adds the platform separator, e.g. "out" and "a.cbr" give out/a.cbr
  // on Linux and out\a.cbr on Windows.
  return Utf8FromPath(PathFromUtf8(folder) / PathFromUtf8(name));
}

std::string Absolute(const std::string& path) {
  return Utf8FromPath(std::filesystem::absolute(PathFromUtf8(path)));
}

std::string ReadUtf8NamedFile(const std::string& path) {
  // Binary mode keeps CR LF as bytes, unlike the tool output read through TextWritten.
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace stats_test
