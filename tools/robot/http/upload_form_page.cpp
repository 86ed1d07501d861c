// "/ID/": the upload form, a file or the text pasted, and the key for a later version.
#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/pages.h"

std::string UploadFormPage(const PageContext& context, const Edition& edition) {
  const PageTexts& texts = TextsOf(context.lang);
  std::string body =
      "<h1>" + EscapeHtml(edition.name) + "</h1>\n<h2>" + EscapeHtml(texts.formTitle) + "</h2>\n";
  body += "<p>" + EscapeHtml(texts.formWhat) + "</p>\n";
  body += "<p>" + EscapeHtml(Fill(texts.formDeadline, {UtcText(edition.deadline)})) + "</p>\n";
  body += "<p>" + EscapeHtml(texts.formVersions) + "</p>\n";
  body += "<form method=\"post\" action=\"" + EscapeHtml(UploadFormUrl(edition.id)) +
          "\" enctype=\"multipart/form-data\">\n";
  body += "<label for=\"log\">" + EscapeHtml(texts.fileLabel) +
          "</label>\n<input type=\"file\" id=\"log\" name=\"log\">\n";
  body += "<label for=\"text\">" + EscapeHtml(texts.textLabel) +
          "</label>\n<textarea id=\"text\" name=\"text\" rows=\"10\" spellcheck=\"false\" "
          "autocapitalize=\"off\" autocomplete=\"off\"></textarea>\n";
  body += "<label for=\"key\">" + EscapeHtml(texts.keyLabel) +
          "</label>\n<input type=\"text\" id=\"key\" name=\"key\" autocomplete=\"off\" "
          "autocapitalize=\"off\" spellcheck=\"false\">\n";
  body += "<div><button type=\"submit\">" + EscapeHtml(texts.submit) + "</button></div>\n";
  body += "</form>\n<p><a href=\"" + EscapeHtml(ReceivedUrl(edition.id)) + "\">" +
          EscapeHtml(texts.logsReceived) + "</a></p>\n";
  return RenderPage(context, edition.name, body);
}
