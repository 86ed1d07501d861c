/*
 * Renders a station's check report as an HTML section: a heading with the call, a line saying
 * whether the run is final or preliminary, and the report text in a pre block. When a key is
 * given, RemarksHtml adds the remarks left so far and, while remarks are open, a form that posts
 * back to the station's own URL with that key. A final report also links to the published results.
 * Every text from the view, the edition or the text table is escaped before it enters the markup.
 */
#include "tools/robot/http/report_section.h"

#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/results_texts.h"
#include "tools/robot/service/log_display.h"

namespace {

// Writes the remarks part in three steps: whether remarks are taken and until when, then the
// remarks left so far, then the form, which is written only while remarks are open.
std::string RemarksHtml(const ResultsTexts& texts, const Edition& edition, const std::string& call,
                        const StationReportView& view, const std::string& key) {
  std::string html = "<h3 id=\"remarks\">" + EscapeHtml(texts.remarksTitle) + "</h3>\n";
  if (view.remarksOpen) {
    // With no disputesUntil the open text without an end is used; otherwise the end time is filled
    // into the "{}" of remarksOpen.
    html += "<p>" +
            EscapeHtml(edition.disputesUntil.empty()
                           ? std::string(texts.remarksOpenNoEnd)
                           : Fill(texts.remarksOpen, {UtcText(edition.disputesUntil)})) +
            "</p>\n";
  } else {
    html += "<p>" + EscapeHtml(texts.remarksClosed) + "</p>\n";
  }
  if (view.remarks.empty()) {
    html += "<p>" + EscapeHtml(texts.noRemarks) + "</p>\n";
  } else {
    html += "<ul class=\"notes\">\n";
    for (const Remark& remark : view.remarks) {
      html += "<li><strong>" +
              EscapeHtml(
                  Fill(texts.remarkOn, {std::to_string(remark.line), UtcText(remark.createdUtc)})) +
              "</strong>: " + EscapeHtml(DisplayText(remark.text)) + "</li>\n";
    }
    html += "</ul>\n";
  }
  // Once remarks are closed the list is still shown, but the form is left out.
  if (!view.remarksOpen) return html;
  // The key travels twice: in the action URL built by StationUrl and as the hidden field `key`.
  // The limits on the fields (line at least 1, text at most 1000 characters) are checked only by
  // the browser here.
  return html + "<form method=\"post\" action=\"" + EscapeHtml(StationUrl(edition.id, call, key)) +
         "\">\n<input type=\"hidden\" name=\"key\" value=\"" + EscapeHtml(key) +
         "\">\n<label for=\"line\">" + EscapeHtml(texts.remarkLine) +
         "</label>\n<input id=\"line\" name=\"line\" type=\"number\" min=\"1\" required>\n"
         "<label for=\"remark\">" +
         EscapeHtml(texts.remarkText) +
         "</label>\n<textarea id=\"remark\" name=\"text\" rows=\"3\" maxlength=\"1000\" "
         "required></textarea>\n<button type=\"submit\">" +
         EscapeHtml(texts.remarkSubmit) + "</button>\n</form>\n";
}

}  // namespace

std::string ReportSectionHtml(const PageContext& context, const Edition& edition,
                              const std::string& call, const StationReportView& view,
                              const std::string& key) {
  const ResultsTexts& texts = ResultsTextsOf(context.lang);
  // The run number as text, filled into the "{}" of the final or the preliminary text.
  const std::string run = std::to_string(view.run.run);
  std::string html =
      "<section id=\"report\">\n<h2>" + EscapeHtml(Fill(texts.reportTitle, {call})) + "</h2>\n<p" +
      (view.final ? ">" : " class=\"late\">") +
      EscapeHtml(Fill(view.final ? texts.finalReport : texts.preliminaryReport, {run})) +
      "</p>\n<pre class=\"report\">" + EscapeHtml(DisplayLines(view.report)) + "</pre>\n";
  // An empty key means the public page, so neither the remarks nor the form is written.
  if (!key.empty()) html += RemarksHtml(texts, edition, call, view, key);
  if (view.final) {
    html += "<p><a href=\"" + EscapeHtml(ResultsUrl(edition.id)) + "\">" +
            EscapeHtml(texts.resultsLink) + "</a></p>\n";
  }
  return html + "</section>\n";
}
