/*
 * Renders a stored version's receipt as a two-column table, with one row per figure and its label
 * from the given texts in a row header. Text values are escaped before they reach AddRow, and
 * numbers come from std::to_string, which needs no escaping.
 */
#include "tools/robot/http/receipt_table.h"

#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"

namespace {

// Escapes only the label; valueHtml must already be HTML. A null cellClass adds no class
// attribute.
void AddRow(std::string* html, const char* label, const std::string& valueHtml,
            const char* cellClass = nullptr) {
  *html += "<tr><th scope=\"row\">" + EscapeHtml(label) + "</th><td";
  if (cellClass) *html += std::string(" class=\"") + cellClass + "\"";
  *html += ">" + valueHtml + "</td></tr>\n";
}

}  // namespace

std::string ReceiptTableHtml(const PageTexts& texts, const StoredVersion& version) {
  std::string html = "<div class=\"scroll\"><table class=\"receipt\">\n";
  AddRow(&html, texts.receipt, EscapeHtml(version.receipt), "mono");
  AddRow(&html, texts.call, EscapeHtml(version.call));
  AddRow(&html, texts.version, std::to_string(version.version));
  AddRow(&html, texts.receivedUtc, EscapeHtml(UtcText(version.receivedUtc)));
  AddRow(&html, texts.sha256, EscapeHtml(version.sha256), "mono hash");
  AddRow(&html, texts.category, EscapeHtml(version.category));
  AddRow(&html, texts.qsoLines, std::to_string(version.qsoLines));
  AddRow(&html, texts.validLines, std::to_string(version.validLines));
  AddRow(&html, texts.computedScore, std::to_string(version.computedScore));
  AddRow(
      &html, texts.claimedScore,
      version.claimedScore ? std::to_string(*version.claimedScore) : EscapeHtml(texts.notClaimed));
  AddRow(&html, texts.receivedLate,
         version.late ? "<span class=\"late\">" + EscapeHtml(texts.lateYes) + "</span>"
                      : EscapeHtml(texts.no));
  return html + "</table></div>\n";
}
