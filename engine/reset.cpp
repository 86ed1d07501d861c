#include "engine/reset.h"

#include <memory>

#include "common/date_format.h"
#include "common/string_util.h"
#include "engine/bad_qso_report.h"
#include "engine/contest_rules.h"
#include "engine/contest_state.h"
#include "engine/log_index.h"
#include "engine/report_lines.h"
#include "platform/directory_search.h"
#include "platform/module_lock.h"
#include "platform/text_file.h"
#include "settings/settings.h"

namespace {

const char* const kHomePrefixes[] = {"UA", "UA2", "UA2/f", "UA9", "CE9/KC4", "UR", "UN", "EU"};

// True when a name matching prefix + "*.ini" contains "Qarn2.ini".
bool HostSettingsFound(const std::string& pathPrefix) {
  const std::unique_ptr<platform::DirectorySearch> search =
      platform::StartDirectorySearch(pathPrefix + "*.ini");
  std::string name;
  while (search->Next(&name)) {
    if (Contains(name, "Qarn2.ini")) return true;
  }
  return false;
}

// The host's version text: "Qarn" when its settings file is not found through the prefix;
// otherwise the first "Qarn=" line of "Qarn2.ini" in the current folder without its first
// five characters, or the text kept from before when there is no such line.
void ReadHostVersion(const std::string& pathPrefix) {
  if (!HostSettingsFound(pathPrefix)) {
    g_hostVersion = "Qarn";
    return;
  }
  platform::TextFileReader reader;
  if (!reader.Open("Qarn2.ini")) return;
  std::string line;
  while (reader.ReadLine(&line)) {
    if (Contains(line, "Qarn=")) {
      g_hostVersion = line.substr(5);
      return;
    }
  }
}

// "Master" tells whether the districts file opens; read back into g_masterFlag.
void ReadMasterFlag() {
  platform::TextFileReader districts;
  const bool opened = districts.Open(".\\Plugins\\kda.dom");
  std::string line;
  while (districts.ReadLine(&line)) continue;  // read to the end; the content is not used
  districts.Close();
  WriteSetting("Master", opened ? "1" : "0");
  g_masterFlag = ReadSettingInt("Master");
}

void ClearLog() {
  platform::ModuleLock lock(platform::ModuleMutex());
  g_logIndex.SetSize(0);
  g_workedBands.RemoveAll();
}

bool IsHomePrefix(const std::string& prefix) {
  for (const char* home : kHomePrefixes) {
    if (prefix == home) return true;
  }
  return false;
}

}  // namespace

void ResetContestState(const ResetArgs& args) {
  ReadHostVersion(args.pathPrefix);
  ReadMasterFlag();

  g_startHour = FormatDateTime(args.start, "%H");
  g_contestDate = FormatDateTime(args.contestDate, "%d.%m.%Y");
  g_contestYear = FormatDateTime(args.contestDate, "%Y");
  g_age = ReadSetting("Age");

  ClearLog();

  g_ownCall = args.ownCall;
  g_exportMode = args.exportFlag;
  if (IsHomePrefix(args.ownPrefix)) g_homeRegion = 1;
}

void StartReport(const COleDateTime* contestDate) {
  platform::ModuleLock lock(platform::ModuleMutex());
  g_reportFile = ReportFileName(contestDate);
  g_reportLines.Start(g_reportFile);
}
