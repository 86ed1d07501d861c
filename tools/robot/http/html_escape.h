#pragma once

// Text made safe to put into an HTML page: as element content and as a quoted attribute value.

#include <string>
#include <string_view>

// Escapes & < > " ' so the text shows as text wherever it is put, in content or in a quoted
// attribute. Control characters other than tab, LF and CR become U+FFFD.
std::string EscapeHtml(std::string_view text);
