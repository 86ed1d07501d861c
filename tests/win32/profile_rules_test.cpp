// The settings store is our own file code on Windows too (it replaces the file whole and keeps
// writers of several processes apart); here it is held to the system's private-profile
// functions: the same writes give the same bytes, and the same reads the same values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/settings_store.h"
#include "platform/win32/win32.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

constexpr char kOurs[] = ".\\Plugins\\ours.ini";
constexpr char kSystems[] = ".\\Plugins\\system.ini";

// Reads through the system into a buffer as large as the store's value capacity, so a longer value
// comes back cut at the same length the store uses.
std::string SystemRead(const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
  char buffer[platform::SettingsStore::kValueCapacity] = {};
  GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                           sizeof buffer, kSystems);
  return buffer;
}

TEST(ProfileRules, OurStoreWritesAndReadsAsTheSystemDoes) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("Plugins");
  platform::SettingsStore& store = platform::PlatformSettingsStore();
  std::string value99;
  // 120 letters cycling through the alphabet: i = 27 gives 'b'.
  for (int i = 0; i < 120; ++i) value99 += static_cast<char>('a' + i % 26);

  const struct {
    const char* section;
    const char* key;
    // The writes reuse sections and keys in other letter cases, rewrite Name, and carry spaces,
    // control characters, quotes and an empty value.
    std::string value;
  } writes[] = {
      {"Settings", "Master", "1"},
      {"Settings", "Start", "0"},
      {"settings", "MASTER", "12"},
      {"Other", "Key", "v"},
      {"Settings", "Age", "30"},
      {"Settings", "Name", "  Ann Lee  "},
      {"Settings", "Name", "\r\n\tBob Lee"},
      {"Settings", "Quoted", "\"  a b  \""},
      {"Settings", "Single", "'x'"},
      {"Settings", "Long", value99},
      {"Settings", "Empty", ""},
      {"Third", "A", "1"},
      {"Other", "Key2", "w"},
  };
  const struct {
    const char* section;
    const char* key;
    const char* defaultValue;
  } reads[] = {
      {"Settings", "master", "d"},  {"SETTINGS", "Name", "d"},
      {"Settings", "Quoted", "d"},  {"Settings", "Single", "d"},
      {"Settings", "Long", "d"},    {"Settings", "Empty", "d"},
      {"Settings", "Missing", "d"}, {"Settings", "Missing", "  spaced  "},
      {"Other", "key", ""},         {"Nowhere", "Key", "none"},
      {"Third", "a", ""},
  };
  // Each write goes to both files, and the bytes and every read are compared after each step, so
  // each state the file passes through must match, not only the last.
  for (const auto& w : writes) {
    ASSERT_TRUE(store.Write(kOurs, w.section, w.key, w.value)) << w.key;
    ASSERT_TRUE(WritePrivateProfileStringA(w.section, w.key, w.value.c_str(), kSystems)) << w.key;
    EXPECT_EQ(ReadFileBytes("Plugins/ours.ini"), ReadFileBytes("Plugins/system.ini")) << w.key;
    for (const auto& r : reads) {
      EXPECT_EQ(store.Read(kOurs, r.section, r.key, r.defaultValue),
                SystemRead(r.section, r.key, r.defaultValue))
          << w.key << ": " << r.section << " " << r.key;
    }
  }
}

}  // namespace
}  // namespace stats_test
