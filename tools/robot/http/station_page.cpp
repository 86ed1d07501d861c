// "/ID/station/CALL?key=KEY": every version of a station's log, the latest first, each with
// its receipt and the QSO lines changed since the one before.
#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/pages.h"
#include "tools/robot/http/receipt_table.h"
#include "tools/robot/http/report_section.h"

namespace {

// Puts the prefix before each line, so "- " and "abc" give "- abc", and escapes the whole block
// once at the end. An empty list gives no pre block at all.
std::string LinesHtml(const char* prefix, const std::vector<std::string>& lines) {
  if (lines.empty()) return "";
  std::string text;
  for (const std::string& line : lines) text += prefix + line + "\n";
  return "<pre>" + EscapeHtml(text) + "</pre>\n";
}

// Writes one version as a section: its heading and receipt table, then, for any version after the
// first, the lines removed and added since version number - 1.
std::string VersionHtml(const PageTexts& texts, const StationVersion& entry) {
  const int number = entry.version.version;
  std::string html = "<section>\n<h2>" +
                     EscapeHtml(Fill(texts.versionTitle, {std::to_string(number)})) + "</h2>\n" +
                     ReceiptTableHtml(texts, entry.version);
  // Version 1, or any lower number, has nothing before it, so fromPrevious is not read.
  if (number <= 1) return html + "</section>\n";
  const VersionDiff& diff = entry.fromPrevious;
  // For version 3 this fills changesTitle with 2.
  html += "<h3>" + EscapeHtml(Fill(texts.changesTitle, {std::to_string(number - 1)})) + "</h3>\n";
  // When both lists are empty, one no-change line replaces two counts of zero.
  if (diff.removed.empty() && diff.added.empty()) {
    return html + "<p>" + EscapeHtml(texts.noChange) + "</p>\n</section>\n";
  }
  // Both counts are written even when one is zero; LinesHtml then writes no block for that side.
  html += "<p>" + EscapeHtml(Fill(texts.linesRemoved, {std::to_string(diff.removed.size())})) +
          "</p>\n";
  html += LinesHtml("- ", diff.removed);
  html +=
      "<p>" + EscapeHtml(Fill(texts.linesAdded, {std::to_string(diff.added.size())})) + "</p>\n";
  html += LinesHtml("+ ", diff.added);
  return html + "</section>\n";
}

}  // namespace

std::string StationPage(const PageContext& context, const Edition& edition, const std::string& call,
                        const std::vector<StationVersion>& versions,
                        const std::optional<StationReportView>& report, const std::string& key,
                        const std::string& notice) {
  const PageTexts& texts = TextsOf(context.lang);
  std::string body = "<h1>" + EscapeHtml(Fill(texts.stationTitle, {call})) + "</h1>\n<p>" +
                     EscapeHtml(edition.name) + "</p>\n";
  // The notice comes first, right under the heading, above the report and the versions.
  if (!notice.empty())
    body += "<p class=\"notice\" role=\"status\">" + EscapeHtml(notice) + "</p>\n";
  // The report comes before the versions. The key is passed through, so remarks and their form
  // appear only when it is not empty.
  if (report) body += ReportSectionHtml(context, edition, call, *report, key);
  // With no versions this text is the whole list, and the loop below writes nothing.
  if (versions.empty()) body += "<p>" + EscapeHtml(texts.noVersions) + "</p>\n";
  // Walks `versions` from its last element to its first, so the last one is shown at the top.
  for (auto entry = versions.rbegin(); entry != versions.rend(); ++entry) {
    body += VersionHtml(texts, *entry);
  }
  body += "<p><a href=\"" + EscapeHtml(UploadFormUrl(edition.id)) + "\">" +
          EscapeHtml(texts.sendLog) + "</a> · <a href=\"" + EscapeHtml(ReceivedUrl(edition.id)) +
          "\">" + EscapeHtml(texts.logsReceived) + "</a></p>\n";
  std::string title = call + ": " + edition.name;
  return RenderPage(context, title, body);
}

// The public page passes an empty key to ReportSectionHtml, so it shows the report without remarks
// or form, and it has no versions and no notice.
std::string PublicReportPage(const PageContext& context, const Edition& edition,
                             const std::string& call, const StationReportView& report) {
  std::string body = "<h1>" + EscapeHtml(call) + "</h1>\n<p>" + EscapeHtml(edition.name) +
                     "</p>\n" + ReportSectionHtml(context, edition, call, report, "");
  return RenderPage(context, call + ": " + edition.name, body);
}
