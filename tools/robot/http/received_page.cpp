// "/ID/received": the received list, one row per call.
#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/pages.h"

namespace {

// Builds one table row in the same order as the headings in ReceivedPage: call, category, QSO
// lines, receive time, version count, late mark, SHA-256. Every text cell goes through EscapeHtml;
// the numbers come from std::to_string and need no escaping.
std::string RowHtml(const PageTexts& texts, const ReceivedEntry& entry) {
  std::string html = "<tr><td>" + EscapeHtml(entry.call) + "</td><td>" +
                     EscapeHtml(entry.category) + "</td><td class=\"num\">" +
                     std::to_string(entry.qsoLines) + "</td><td>" +
                     EscapeHtml(UtcText(entry.receivedUtc)) + "</td><td class=\"num\">" +
                     std::to_string(entry.versions) + "</td><td>";
  // For an entry that arrived on time the cell stays empty, so the hash still falls under its own
  // heading.
  if (entry.late) html += "<span class=\"late\">" + EscapeHtml(texts.lateMark) + "</span>";
  return html + "</td><td class=\"mono hash\">" + EscapeHtml(entry.sha256) + "</td></tr>\n";
}

}  // namespace

std::string ReceivedPage(const PageContext& context, const Edition& edition,
                         const std::vector<ReceivedEntry>& entries) {
  const PageTexts& texts = TextsOf(context.lang);
  std::string body = "<h1>" + EscapeHtml(edition.name) + "</h1>\n<h2>" +
                     EscapeHtml(texts.receivedTitle) + "</h2>\n";
  // With no entries the table and its headings are left out, and only the "none" text and the
  // upload link are written.
  if (entries.empty()) {
    body += "<p>" + EscapeHtml(texts.receivedNone) + "</p>\n";
  } else {
    body += "<p>" + EscapeHtml(texts.receivedNote) + "</p>\n<p>" +
            EscapeHtml(Fill(texts.receivedCount, {std::to_string(entries.size())})) + "</p>\n";
    body += "<div class=\"scroll\"><table class=\"received\">\n<thead><tr>";
    // These headings must stay in the order of the cells RowHtml writes; a new column means
    // changing both.
    for (const char* heading : {texts.call, texts.category, texts.qsoLines, texts.receivedUtc,
                                texts.versions, texts.late, texts.sha256}) {
      body += "<th scope=\"col\">" + EscapeHtml(heading) + "</th>";
    }
    body += "</tr></thead>\n<tbody>\n";
    // Rows follow the order of `entries`; nothing is sorted here.
    for (const ReceivedEntry& entry : entries) body += RowHtml(texts, entry);
    body += "</tbody></table></div>\n";
  }
  body += "<p><a href=\"" + EscapeHtml(UploadFormUrl(edition.id)) + "\">" +
          EscapeHtml(texts.sendLog) + "</a></p>\n";
  // The page title joins the received title and the edition name with ": ", for example
  // "<receivedTitle>: <edition name>".
  return RenderPage(context, std::string(texts.receivedTitle) + ": " + edition.name, body);
}
