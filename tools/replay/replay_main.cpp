// kelm_replay: scores a contest log through the Stats plug-in.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "stats_version.h"
#include "tools/console/console.h"
#include "tools/replay/replay.h"
#include "tools/replay/replay_options.h"

#if defined(_WIN32)
#include "platform/win32/wide_text.h"
#endif

namespace {

// The tool with its arguments (after the program name) in UTF-8.
int ReplayMain(const std::vector<std::string>& args) {
  const std::string program = "kelm_replay";
  const Utf8ConsoleOutput console;
  try {
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    ReplayOptions options;
    std::string error;
    if (!ParseReplayOptions(static_cast<int>(argv.size()), argv.data(), &options, &error)) {
      std::cerr << program << ": " << error << "\n"
                << "Try " << program << " --help.\n";
      return kExitUsage;
    }
    if (options.help) {
      std::cout << ReplayHelp(program);
      return kExitOk;
    }
    if (options.version) {
      std::cout << program << " " STATS_VERSION_TEXT "\n";
      return kExitOk;
    }
    return RunReplay(options, program, std::cout, std::cerr);
  } catch (const std::exception& failure) {
    std::cerr << program << ": " << failure.what() << "\n";
  } catch (...) {
    std::cerr << program << ": unexpected failure\n";
  }
  return kExitFailure;
}

}  // namespace

#if defined(_WIN32)
// The wide entry point: arguments arrive whole, whatever the system's code page.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::Utf8FromWide(argv[i]));
  return ReplayMain(args);
}
#else
int main(int argc, char** argv) {
  return ReplayMain(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
