/*
 * Backs the settings store with the Win32 ANSI profile (INI) functions. NewPlatformSettingsStore
 * hands out a fresh instance each call, while PlatformSettingsStore returns one module-level
 * instance.
 */
#include <memory>

#include "platform/settings_store.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

class Win32SettingsStore : public SettingsStore {
 public:
  std::string Read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override {
    char buffer[kValueCapacity] = {};
    // A missing key yields defaultValue, and a longer value is cut to fit the buffer.
    GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                             sizeof buffer, file.c_str());
    // The explicit terminator keeps the returned string bounded within the buffer whatever the
    // call wrote.
    buffer[sizeof buffer - 1] = '\0';
    return buffer;
  }

  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override {
    // The API returns nonzero on success, and that is mapped to true.
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) !=
           FALSE;
  }
};

}  // namespace

std::unique_ptr<SettingsStore> NewPlatformSettingsStore() {
  return std::make_unique<Win32SettingsStore>();
}

namespace {
Win32SettingsStore g_store;
}  // namespace

SettingsStore& PlatformSettingsStore() {
  return g_store;
}

}  // namespace platform
