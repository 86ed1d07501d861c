/*
 * Decides when remarks are taken, what text a remark may hold and which log lines it may point at,
 * from the edition, the clock and the log.
 */
#include "tools/robot/service/remark_rules.h"

#include "common/string_util.h"
#include "tools/log_readers/cabrillo_reader.h"
#include "tools/robot/service/edition.h"
#include "tools/robot/service/log_display.h"
#include "tools/robot/service/utc_time.h"

bool RemarksOpen(const Edition& edition, int latestRun, std::time_t now) {
  if (latestRun <= 0 || edition.publishedRun != 0) return false;
  if (edition.disputesUntil.empty()) return true;
  int64_t until = 0;
  // A disputes-until text that MinutesOfDeadline cannot read closes remarks instead of leaving
  // them open.
  if (!MinutesOfDeadline(edition.disputesUntil, &until)) return false;
  return !IsAfterUtcMinute(edition.disputesUntil, now);
}

bool IsRemarkText(std::string_view text) {
  if (text.empty() || text.size() > kLongestRemark) return false;
  if (text.find_first_not_of(" \t") == std::string_view::npos) return false;
  // DisplayText changes any invalid UTF-8 and any control character but tab, so equality means the
  // text is already plain.
  return DisplayText(text) == text;
}

bool IsQsoLine(std::string_view log, int line) {
  bool qso = false;
  // Scanning stops at the first tag numbered at or past `line`, and the answer is true only when
  // that tag is on exactly `line` and is QSO.
  VisitCabrilloTags(log, [&](int number, std::string_view, std::string_view tag, std::string_view) {
    if (number < line) return true;
    qso = number == line && EqualsNoCase(tag, "QSO");
    return false;
  });
  return qso;
}
