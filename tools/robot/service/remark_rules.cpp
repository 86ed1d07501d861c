#include "tools/robot/service/remark_rules.h"

#include "tools/log_readers/cabrillo_reader.h"
#include "tools/robot/service/edition.h"
#include "tools/robot/service/log_display.h"
#include "tools/robot/service/utc_time.h"

bool RemarksOpen(const Edition& edition, int latestRun, std::time_t now) {
  if (latestRun <= 0 || edition.publishedRun != 0) return false;
  if (edition.disputesUntil.empty()) return true;
  int64_t until = 0;
  if (!MinutesOfDeadline(edition.disputesUntil, &until)) return false;
  return !IsAfterUtcMinute(edition.disputesUntil, now);
}

bool IsRemarkText(std::string_view text) {
  if (text.empty() || text.size() > kLongestRemark) return false;
  if (text.find_first_not_of(" \t") == std::string_view::npos) return false;
  return DisplayText(text) == text;
}

bool IsQsoLine(std::string_view log, int line) {
  CabrilloLines lines(log);
  std::string_view text;
  int number = 0;
  while (lines.Next(&text, &number)) {
    if (number < line) continue;
    std::string_view tag;
    std::string_view value;
    if (!SplitCabrilloTag(text, &tag, &value) || tag.size() != 3) return false;
    return (tag[0] == 'Q' || tag[0] == 'q') && (tag[1] == 'S' || tag[1] == 's') &&
           (tag[2] == 'O' || tag[2] == 'o');
  }
  return false;
}
