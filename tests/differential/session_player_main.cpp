// kelm_session_player: plays session scripts through a built plug-in for the differential run
// of two builds (scripts/wine32_differential.sh), and writes the generated script.
//   kelm_session_player generate SEED RANDOM-SESSIONS LOG-FOLDER SCRIPT
//   kelm_session_player play SCRIPT OUT-FOLDER [PLUGIN]   (default: the plug-in beside it)
// Exit codes: 0 done; 1 a line could not be played or a file written; 2 wrong command line.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "tests/differential/session_generator.h"
#include "tests/differential/session_player.h"
#include "tests/differential/session_script.h"
#include "tools/console/utf8_files.h"

#if defined(_WIN32)
#include "platform/win32/wide_text.h"
#endif

namespace {

const char kUsage[] =
    "usage: kelm_session_player generate SEED RANDOM-SESSIONS LOG-FOLDER SCRIPT\n"
    "       kelm_session_player play SCRIPT OUT-FOLDER [PLUGIN]\n";

int Generate(const std::vector<std::string>& args) {
  const uint32_t seed = static_cast<uint32_t>(std::stoul(args[1]));
  const int sessions = std::stoi(args[2]);
  std::ofstream out(PathFromUtf8(args[4]), std::ios::binary);
  out << GenerateSessionScript(seed, sessions, args[3]);
  out.close();
  if (!out) {
    std::cerr << "kelm_session_player: cannot write " << args[4] << "\n";
    return 1;
  }
  return 0;
}

int PlayScript(const std::vector<std::string>& args) {
  std::string text;
  std::string reason;
  if (!ReadWholeFile(args[1], &text, &reason)) {
    std::cerr << "kelm_session_player: cannot read " << args[1] << ": " << reason << "\n";
    return 1;
  }
  const std::string plugin =
      args.size() > 3 ? args[3] : platform::ProgramFolder() + STATS_PLUGIN_NAME;
  SessionPlayer player(Utf8FromPath(std::filesystem::absolute(PathFromUtf8(plugin))), args[2]);
  std::string error;
  if (!player.Play(ParseSessionScript(text), &error)) {
    std::cerr << "kelm_session_player: " << args[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}

int PlayerMain(const std::vector<std::string>& args) {
  try {
    if (args.size() == 5 && args[0] == "generate") return Generate(args);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "play") return PlayScript(args);
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& failure) {
    std::cerr << "kelm_session_player: " << failure.what() << "\n";
    return 1;
  }
}

}  // namespace

#if defined(_WIN32)
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::Utf8FromWide(argv[i]));
  return PlayerMain(args);
}
#else
int main(int argc, char** argv) {
  return PlayerMain(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
