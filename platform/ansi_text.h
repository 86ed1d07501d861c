#pragma once

// Texts between UTF-8 and the system's ANSI code page, in which the host hands texts to the
// plug-in. On Windows these convert between the two; elsewhere both are the same bytes.

#include <string>

namespace platform {

// A text in the ANSI code page. Bytes that are not UTF-8 are passed as they are; a letter the
// code page lacks becomes its replacement ('?').
std::string AnsiFromUtf8(const std::string& text);

// A text in the ANSI code page (the plug-in's summary, the names it gives files) in UTF-8.
std::string Utf8FromAnsi(const std::string& text);

}  // namespace platform
