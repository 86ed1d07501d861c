// A second program that writes the settings file: sets `count` keys "<prefix><i>" = "<i>" in
// the section "Settings" of the file, one write each, through the platform's settings store.
// The exit code is the number of writes that failed (2 for a wrong command line).
#include <cstdlib>
#include <string>

#include "platform/settings_store.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string file = argv[1];
  const std::string prefix = argv[2];
  const int count = std::atoi(argv[3]);
  platform::SettingsStore& store = platform::PlatformSettingsStore();
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    failed += store.Write(file, "Settings", prefix + std::to_string(i), std::to_string(i)) ? 0 : 1;
  }
  return failed;
}
