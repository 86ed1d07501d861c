// An error page: what went wrong, in the page's language, and the way back.
#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_frame.h"
#include "tools/robot/http/page_texts.h"
#include "tools/robot/http/pages.h"

std::string ErrorPage(const PageContext& context, int status, const std::string& textEn,
                      const std::string& textRu) {
  const PageTexts& texts = TextsOf(context.lang);
  // The Russian text is used only on a Russian page and only when it is given; otherwise the
  // English text is shown.
  const std::string& text = context.lang == Lang::kRu && !textRu.empty() ? textRu : textEn;
  // The status fills texts.errorTitle, so 404 goes into it, and the result serves as both heading
  // and page title.
  const std::string title = Fill(texts.errorTitle, {std::to_string(status)});
  const std::string body = "<h1>" + EscapeHtml(title) + "</h1>\n<p class=\"bad\">" +
                           EscapeHtml(text) + "</p>\n<p><a href=\"/\">" +
                           EscapeHtml(texts.toEditions) + "</a></p>\n";
  return RenderPage(context, title, body);
}
