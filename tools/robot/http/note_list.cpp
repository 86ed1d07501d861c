/*
 * Renders a log's notes as an escaped HTML list under a heading, in the page's language.
 */
#include "tools/robot/http/note_list.h"

#include "tools/robot/http/html_escape.h"
#include "tools/robot/http/page_texts.h"

std::string NoteListHtml(Lang lang, const char* heading, const std::vector<LogNote>& notes) {
  if (notes.empty()) return "";
  const PageTexts& texts = TextsOf(lang);
  std::string html = "<h2>" + EscapeHtml(heading) + "</h2>\n<ul class=\"notes\">\n";
  for (const LogNote& note : notes) {
    html += "<li><b>";
    // A line of 0 or less marks a note that concerns the whole log.
    html += note.line > 0 ? EscapeHtml(Fill(texts.lineNumber, {std::to_string(note.line)}))
                          : EscapeHtml(texts.wholeLog);
    html += ":</b> ";
    // The Russian text is used only on Russian pages and only when it is present; otherwise the
    // English text is shown.
    const std::string& text = lang == Lang::kRu && !note.textRu.empty() ? note.textRu : note.text;
    html += EscapeHtml(text);
    if (!note.sent.empty()) html += "\n<pre>" + EscapeHtml(note.sent) + "</pre>";
    html += "</li>\n";
  }
  return html + "</ul>\n";
}
