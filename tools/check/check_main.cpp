// kelm_check: checks the logs of a KELM contest against each other and scores them.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "stats_version.h"
#include "tools/check/check_options.h"
#include "tools/check/check_run.h"
#include "tools/console/console.h"

#if defined(_WIN32)
#include "platform/win32/wide_text.h"
#endif

namespace {

// The tool with its arguments (after the program name) in UTF-8.
int CheckMain(const std::vector<std::string>& args) {
  const std::string program = "kelm_check";
  const Utf8ConsoleOutput console;
  try {
    CheckOptions options;
    std::string error;
    if (!ParseCheckOptions(args, &options, &error)) {
      std::cerr << program << ": " << error << "\n"
                << "Try " << program << " --help.\n";
      return kCheckUsage;
    }
    if (options.help) {
      std::cout << CheckHelp(program);
      return kCheckOk;
    }
    if (options.version) {
      std::cout << program << " " STATS_VERSION_TEXT "\n";
      return kCheckOk;
    }
    return RunCheck(options, program, std::cout, std::cerr, StderrIsTerminal());
  } catch (const std::exception& failure) {
    std::cerr << program << ": " << failure.what() << "\n";
  } catch (...) {
    std::cerr << program << ": unexpected failure\n";
  }
  return kCheckFailure;
}

}  // namespace

#if defined(_WIN32)
// The wide entry point: arguments arrive whole, whatever the system's code page.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::Utf8FromWide(argv[i]));
  return CheckMain(args);
}
#else
int main(int argc, char** argv) {
  return CheckMain(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
