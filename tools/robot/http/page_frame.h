#pragma once

// The frame of every page: the HTML5 document with its head (charset, viewport, a small style
// sheet, no script), the header with the language switch, and the footer.

#include <string>
#include <string_view>

#include "tools/robot/http/page_context.h"

// The whole document around `bodyHtml` (already escaped); `title` is plain text.
std::string RenderPage(const PageContext& context, std::string_view title,
                       std::string_view bodyHtml);

// "YYYY-MM-DDTHH:MM[:SS]Z" as "YYYY-MM-DD HH:MM[:SS]" (the pages say UTC beside it); other
// texts as they are. Plain text, to be escaped.
std::string UtcText(std::string_view stamp);
