#include "tools/robot/service/counting_logs.h"

#include <map>

CountingChoice ChooseCountingVersions(const std::vector<StoredVersion>& versions,
                                      bool includeLate) {
  std::map<std::string, const StoredVersion*> onTime;
  std::map<std::string, const StoredVersion*> latest;
  for (const StoredVersion& version : versions) {
    const StoredVersion*& last = latest[version.call];
    if (!last || version.version > last->version) last = &version;
    if (version.late) continue;
    const StoredVersion*& inTime = onTime[version.call];
    if (!inTime || version.version > inTime->version) inTime = &version;
  }
  CountingChoice choice;
  for (const auto& [call, version] : latest) {
    const auto found = onTime.find(call);
    if (includeLate) {
      choice.counting.push_back(*version);
    } else if (found != onTime.end()) {
      choice.counting.push_back(*found->second);
    } else {
      choice.leftOut.push_back(*version);
    }
  }
  return choice;
}

std::string BundleLogName(const std::string& call) {
  std::string name = "logs/";
  for (const char c : call) name.push_back(c == '/' ? '-' : c);
  return name + ".cbr";
}
