#include "tools/robot/service/version_diff.h"

#include <unordered_map>

#include "common/string_util.h"
#include "tools/log_readers/cabrillo_reader.h"
#include "tools/robot/service/log_display.h"

namespace {

// The QSO: lines of a log, without their line ends, up to END-OF-LOG: as the reader reads.
std::vector<std::string_view> QsoLinesOf(std::string_view text) {
  std::vector<std::string_view> qsos;
  VisitCabrilloTags(text,
                    [&qsos](int, std::string_view line, std::string_view tag, std::string_view) {
                      if (EqualsNoCase(tag, "END-OF-LOG")) return false;
                      if (EqualsNoCase(tag, "QSO")) qsos.push_back(line);
                      return true;
                    });
  return qsos;
}

// The lines of `from` that `other` does not hold, each as often as `from` holds it more often,
// in the order of `from`.
std::vector<std::string> LinesNotIn(const std::vector<std::string_view>& from,
                                    const std::vector<std::string_view>& other) {
  std::unordered_map<std::string_view, size_t> left;
  for (const std::string_view line : other) ++left[line];
  std::vector<std::string> missing;
  for (const std::string_view line : from) {
    const auto found = left.find(line);
    if (found != left.end() && found->second > 0) {
      --found->second;
    } else {
      missing.push_back(DisplayText(line));
    }
  }
  return missing;
}

}  // namespace

VersionDiff DiffQsoLines(std::string_view older, std::string_view newer) {
  const std::vector<std::string_view> before = QsoLinesOf(older);
  const std::vector<std::string_view> after = QsoLinesOf(newer);
  VersionDiff diff;
  diff.removed = LinesNotIn(before, after);
  diff.added = LinesNotIn(after, before);
  return diff;
}
