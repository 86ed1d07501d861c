// A second program that writes the settings file: sets `count` keys "<prefix><i>" = "<i>" in
// the section "Settings" of the file, one write each, through the platform's settings store.
// A write that fails (the bounded wait for the file's lock ran out on a busy machine) is kept
// by the store and goes into the file with its next write that succeeds, so after a failed
// write it writes "<prefix>done" until one succeeds, as a program that goes on writing would.
// The exit code is the number of its keys that are not in the file at its end (2 for a wrong
// command line); the writes that failed on the way are printed.
#include <cstdio>
#include <cstdlib>
#include <memory>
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
  for (int tries = 0; failed > 0 && tries < 20; ++tries) {
    if (store.Write(file, "Settings", prefix + "done", "1")) break;
  }
  if (failed > 0) std::printf("%s: %d writes failed and were kept\n", prefix.c_str(), failed);
  const std::unique_ptr<platform::SettingsStore> reader = platform::NewPlatformSettingsStore();
  int missing = 0;
  for (int i = 0; i < count; ++i) {
    missing +=
        reader->Read(file, "Settings", prefix + std::to_string(i), "") == std::to_string(i) ? 0 : 1;
  }
  return missing;
}
