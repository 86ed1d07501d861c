/*
 * Reads and writes single keys of the plug-in's settings file through the current settings store.
 * Every call names the same file and section.
 */
#include "settings/settings.h"

#include "common/text_to_int.h"
#include "platform/settings_store.h"

const std::string g_iniFile = "Plugins\\KELM.ini";
const std::string g_iniSection = "Settings";

std::string ReadSetting(const std::string& key, const std::string& defaultValue) {
  return platform::SettingsStore::Current().Read(g_iniFile, g_iniSection, key, defaultValue);
}

int ReadSettingInt(const std::string& key) {
  return TextToInt(ReadSetting(key));
}

void WriteSetting(const std::string& key, const std::string& value) {
  platform::SettingsStore::Current().Write(g_iniFile, g_iniSection, key, value);
}

// Stores the number as decimal text, so 1234 becomes "1234", which ReadSettingInt turns back into
// a number through TextToInt.
void WriteSettingInt(const std::string& key, int value) {
  WriteSetting(key, std::to_string(value));
}
