// The answer to the upload form: the receipt (with the key, the first time), or why nothing
// was stored.
#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/note_list.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/page_urls.h"
#include "tools/robot/http/pages.h"
#include "tools/robot/http/receipt_table.h"

namespace {

// Shows the key in full, with a link to the station's page whose URL carries that key.
std::string KeyBoxHtml(const PageTexts& texts, const Edition& edition, const UploadResult& result) {
  const std::string url = StationUrl(edition.id, result.version.call, result.key);
  return "<div class=\"key\" role=\"alert\">\n<h2>" + EscapeHtml(texts.keyTitle) +
         "</h2>\n<p class=\"value mono\" id=\"station-key\">" + EscapeHtml(result.key) +
         "</p>\n<p>" + EscapeHtml(texts.keyWarning) + "</p>\n<p><a href=\"" + EscapeHtml(url) +
         "\">" + EscapeHtml(texts.keyLink) + "</a></p>\n</div>\n";
}

// Writes the body shared by stored and repeated results, and returns the chosen title through
// `title` so that the page title matches the h1.
std::string ReceivedBody(const PageTexts& texts, Lang lang, const Edition& edition,
                         const UploadResult& result, const char** title) {
  const bool stored = result.kind == UploadResult::kStored;
  *title = stored ? texts.storedTitle : texts.repeatedTitle;
  std::string body = "<h1>" + EscapeHtml(*title) + "</h1>\n<p>" +
                     EscapeHtml(stored ? texts.storedText : texts.repeatedText) + "</p>\n";
  // The key box appears only for a stored result with a non-empty key; a repeated result never
  // shows one.
  if (stored && !result.key.empty()) body += KeyBoxHtml(texts, edition, result);
  body += ReceiptTableHtml(texts, result.version);
  // The warnings of an accepted log come after its receipt and only when there are any.
  if (!result.verdict.warnings.empty()) {
    body += "<p>" + EscapeHtml(texts.warningsText) + "</p>\n";
    body += NoteListHtml(lang, texts.warningsTitle, result.verdict.warnings);
  }
  return body;
}

}  // namespace

std::string UploadAnswerPage(const PageContext& context, const Edition& edition,
                             const UploadResult& result) {
  const PageTexts& texts = TextsOf(context.lang);
  // Starts as refusedTitle, which kRefused keeps; the other cases replace it.
  const char* title = texts.refusedTitle;
  std::string body;
  switch (result.kind) {
    case UploadResult::kStored:
    case UploadResult::kRepeated:
      body = ReceivedBody(texts, context.lang, edition, result, &title);
      break;
    case UploadResult::kForbidden:
      title = texts.forbiddenTitle;
      // Names the call from the verdict and says what to do about a lost key; there is no receipt,
      // because nothing was stored.
      body = "<h1>" + EscapeHtml(title) + "</h1>\n<p class=\"bad\">" +
             EscapeHtml(Fill(texts.forbiddenText, {result.verdict.call})) + "</p>\n<p>" +
             EscapeHtml(texts.forbiddenLostKey) + "</p>\n";
      break;
    case UploadResult::kRefused:
      body = "<h1>" + EscapeHtml(title) + "</h1>\n<p class=\"bad\">" +
             EscapeHtml(texts.refusedText) + "</p>\n";
      // A refused log lists its errors first and then its warnings.
      body += NoteListHtml(context.lang, texts.errorsTitle, result.verdict.errors);
      body += NoteListHtml(context.lang, texts.warningsTitle, result.verdict.warnings);
      break;
  }
  // Every kind of answer ends with the same two links: the upload form and the received list.
  body += "<p><a href=\"" + EscapeHtml(UploadFormUrl(edition.id)) + "\">" +
          EscapeHtml(texts.sendLog) + "</a> · <a href=\"" + EscapeHtml(ReceivedUrl(edition.id)) +
          "\">" + EscapeHtml(texts.logsReceived) + "</a></p>\n";
  return RenderPage(context, std::string(title) + ": " + edition.name, body);
}
