// "/": the editions, each with its dates and links to its upload form and received list.
#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/pages.h"

namespace {

// Pads to two digits: 7 gives "07" and 12 stays "12". Longer results of to_string come back
// unchanged.
std::string TwoDigits(int value) {
  const std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

std::string EditionHtml(const PageTexts& texts, const Edition& edition) {
  // Hour and minute become "HH:MM", so 9 and 5 give "09:05".
  const std::string start = TwoDigits(edition.startHour) + ":" + TwoDigits(edition.startMinute);
  std::string html = "<section>\n<h2>" + EscapeHtml(edition.name) + "</h2>\n<table>\n";
  html += "<tr><th scope=\"row\">" + EscapeHtml(texts.date) + "</th><td>" +
          EscapeHtml(edition.date) + "</td></tr>\n";
  // The start row is texts.startValue filled with that time and the edition's length in hours, and
  // only then escaped.
  html += "<tr><th scope=\"row\">" + EscapeHtml(texts.start) + "</th><td>" +
          EscapeHtml(Fill(texts.startValue, {start, std::to_string(edition.hours)})) +
          "</td></tr>\n";
  // The deadline stamp goes through UtcText to read as date and time, and is labelled UTC.
  html += "<tr><th scope=\"row\">" + EscapeHtml(texts.deadline) + "</th><td>" +
          EscapeHtml(UtcText(edition.deadline)) + " UTC</td></tr>\n</table>\n";
  // The URLs are escaped too, because they sit inside quoted href attributes.
  html += "<p><a href=\"" + EscapeHtml(UploadFormUrl(edition.id)) + "\">" +
          EscapeHtml(texts.sendLog) + "</a> · <a href=\"" + EscapeHtml(ReceivedUrl(edition.id)) +
          "\">" + EscapeHtml(texts.logsReceived) + "</a></p>\n</section>\n";
  return html;
}

}  // namespace

std::string EditionsPage(const PageContext& context, const std::vector<Edition>& editions) {
  const PageTexts& texts = TextsOf(context.lang);
  std::string body = "<h1>" + EscapeHtml(texts.editionsTitle) + "</h1>\n<p>" +
                     EscapeHtml(texts.editionsIntro) + "</p>\n";
  // An empty list still renders the title and intro, followed by the no-editions note.
  if (editions.empty()) body += "<p>" + EscapeHtml(texts.noEditions) + "</p>\n";
  for (const Edition& edition : editions) body += EditionHtml(texts, edition);
  return RenderPage(context, texts.editionsTitle, body);
}
