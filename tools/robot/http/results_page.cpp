// "/ID/results": the published results, one table per category, each row led by what a station
// looks for first: its rank, its call and its checked score.

#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/pages.h"
#include "tools/robot/http/results_texts.h"

namespace {

// One standing as a row: rank, the call linked to the station's public page, checked score,
// claimed score and QSO lines. The row's id is the URL-encoded call, escaped for the attribute, so
// an address ending in "#" plus that id leads straight to the row.
std::string RowHtml(const Edition& edition, const Standing& row) {
  return "<tr id=\"" + EscapeHtml(EncodeUrlComponent(row.call)) + "\"><td class=\"num\">" +
         std::to_string(row.rank) + "</td><td><a href=\"" +
         EscapeHtml(PublicStationUrl(edition.id, row.call)) + "\">" + EscapeHtml(row.call) +
         "</a></td><td class=\"num score\">" + std::to_string(row.checkedScore) +
         "</td><td class=\"num\">" + std::to_string(row.claimedScore) + "</td><td class=\"num\">" +
         std::to_string(row.qsoLines) + "</td></tr>\n";
}

}  // namespace

std::string ResultsPage(const PageContext& context, const Edition& edition,
                        const ResultsView& view) {
  const ResultsTexts& texts = ResultsTextsOf(context.lang);
  std::string body = "<h1>" + EscapeHtml(edition.name) + "</h1>\n<h2>" +
                     EscapeHtml(texts.resultsTitle) + "</h2>\n<p>" +
                     EscapeHtml(Fill(texts.finalNote, {UtcText(view.run.publishedUtc)})) +
                     "</p>\n<p>" + EscapeHtml(texts.findCall) + "</p>\n";
  // `at` walks the standings once across all categories. Each outer pass opens a table for the
  // category of standings[at], and the inner loop takes rows while the category stays the same.
  // The standings must therefore be grouped by category: categories A, A, B, A would give three
  // tables, A with 2 rows, B with 1 and A again with 1.
  size_t at = 0;
  while (at < view.standings.size()) {
    const std::string& category = view.standings[at].category;
    body += "<section class=\"category\">\n<h3>" + EscapeHtml(category) +
            "</h3>\n<div class=\"scroll\"><table class=\"results\">\n<thead><tr>";
    for (const char* heading :
         {texts.rank, texts.call, texts.checkedScore, texts.claimedScore, texts.qsoLines}) {
      body += "<th scope=\"col\">" + EscapeHtml(heading) + "</th>";
    }
    body += "</tr></thead>\n<tbody>\n";
    // The first row always matches its own category, so each outer pass moves `at` forward by at
    // least one and the outer loop ends.
    for (; at < view.standings.size() && view.standings[at].category == category; ++at) {
      body += RowHtml(edition, view.standings[at]);
    }
    body += "</tbody></table></div>\n</section>\n";
  }
  // The downloads come after all categories; with no standings at all the page still has its
  // notes, this heading and both links.
  body += "<h2>" + EscapeHtml(texts.downloads) + "</h2>\n<ul>\n<li><a href=\"" +
          EscapeHtml(ResultsCsvUrl(edition.id)) + "\">" + EscapeHtml(texts.csvLink) +
          "</a></li>\n<li><a href=\"" + EscapeHtml(BundleUrl(edition.id)) + "\">" +
          EscapeHtml(texts.bundleLink) + "</a></li>\n</ul>\n<p>" + EscapeHtml(texts.bundleNote) +
          "</p>\n";
  return RenderPage(context, std::string(texts.resultsTitle) + ": " + edition.name, body);
}
