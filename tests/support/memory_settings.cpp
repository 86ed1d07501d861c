/*
 * Serves settings from an in-memory map while the object lives: construction installs it as the
 * settings store and destruction uninstalls it, so every read and write in between lands here.
 */
#include "tests/support/memory_settings.h"

#include <gtest/gtest.h>

namespace stats_test {

MemorySettings::MemorySettings() {
  platform::SettingsStore::InstallForTesting(this);
}

MemorySettings::~MemorySettings() {
  platform::SettingsStore::InstallForTesting(nullptr);
}

std::string MemorySettings::Read(const std::string& file, const std::string& section,
                                 const std::string& key, const std::string& defaultValue) {
  EXPECT_EQ(file, "Plugins\\KELM.ini");
  EXPECT_EQ(section, "Settings");
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  // A stored value is returned cut to its first kValueCapacity - 1 characters; a key never written
  // gives defaultValue unchanged.
  return found->second.substr(0, kValueCapacity - 1);
}

bool MemorySettings::Write(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& value) {
  EXPECT_EQ(file, "Plugins\\KELM.ini");
  EXPECT_EQ(section, "Settings");
  // Every write is logged in order, repeats included, even when the value matches the one already
  // stored.
  writes.emplace_back(key, value);
  values[key] = value;
  return true;
}

}  // namespace stats_test
