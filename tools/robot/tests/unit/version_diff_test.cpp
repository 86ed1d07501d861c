/*
 * Tests DiffQsoLines, which compares only the QSO: lines of two versions of a log and reports
 * those taken out and put in. Header lines and line-end styles are ignored, lines after
 * END-OF-LOG: are never read, and the lines count as multisets, so a duplicate line counts once
 * per copy. Removed lines keep the older log's order, and every line is shown as UTF-8.
 */
#include "tools/robot/service/version_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// It has no END-OF-LOG:, so several cases also show that an unended log is still diffed.
const char kHeader[] = "START-OF-LOG: 3.0\nCALLSIGN: UA9XKL\n";

TEST(VersionDiff, NamesTheQsoLinesTakenOutAndPutIn) {
  // In "as multisets" one of two "QSO: a" goes and a second "QSO: b" comes. In "shown as UTF-8"
  // the older line's bytes differ from the newer one's, so both are listed, yet each is shown as
  // the same UTF-8 text.
  const struct {
    const char* name;
    std::string older;
    std::string newer;
    Lines removed;
    Lines added;
  } cases[] = {
      {"same lines, other line ends and header",
       std::string(kHeader) + "QSO: a\r\nQSO: b\r\nEND-OF-LOG:\r\n",
       "START-OF-LOG: 3.0\nCALLSIGN: UA9XKL\nNAME: Ivan\nQSO: a\nQSO: b\nEND-OF-LOG:\n",
       {},
       {}},
      {"a line mended",
       std::string(kHeader) + "QSO: a\nQSO: b\nQSO: c\n",
       std::string(kHeader) + "QSO: a\nQSO: B\nQSO: c\nQSO: d\n",
       {"QSO: b"},
       {"QSO: B", "QSO: d"}},
      {"as multisets",
       std::string(kHeader) + "QSO: a\nQSO: a\nQSO: b\n",
       std::string(kHeader) + "QSO: b\nQSO: a\nQSO: b\n",
       {"QSO: a"},
       {"QSO: b"}},
      {"order kept",
       std::string(kHeader) + "QSO: c\nQSO: b\nQSO: a\n",
       std::string(kHeader),
       {"QSO: c", "QSO: b", "QSO: a"},
       {}},
      {"nothing after END-OF-LOG:",
       std::string(kHeader) + "QSO: a\nEND-OF-LOG:\nQSO: x\n",
       std::string(kHeader) + "QSO: a\nEND-OF-LOG:\nQSO: y\n",
       {},
       {}},
      {"shown as UTF-8",
       std::string(kHeader) + "QSO: \xC8\xE2\xE0\xED\n",
       std::string(kHeader) + "QSO: Иван\n",
       {"QSO: Иван"},
       {"QSO: Иван"}},
      {"empty logs", "", "", {}, {}},
  };
  for (const auto& c : cases) {
    const VersionDiff diff = DiffQsoLines(c.older, c.newer);
    EXPECT_EQ(diff.removed, c.removed) << c.name;
    EXPECT_EQ(diff.added, c.added) << c.name;
  }
}

}  // namespace
