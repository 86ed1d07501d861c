#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_store.h"

namespace stats_test {

// The module's settings section in memory, with every write recorded in order. Installed for
// the life of the object; a read or write of another file or section fails the test.
class MemorySettings : public platform::SettingsStore {
 public:
  MemorySettings();
  ~MemorySettings() override;
  MemorySettings(const MemorySettings&) = delete;
  MemorySettings& operator=(const MemorySettings&) = delete;

  std::string Read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override;
  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override;

  std::map<std::string, std::string> values;
  std::vector<std::pair<std::string, std::string>> writes;
};

}  // namespace stats_test
