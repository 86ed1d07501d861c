#pragma once

// The tool works in UTF-8; the host hands the plug-in texts in the system's ANSI code page.
// On Windows these convert between the two; elsewhere both are the same bytes.

#include <string>

// A text for the plug-in. Bytes that are not UTF-8 are passed as they are; a letter the code
// page lacks becomes its replacement ('?').
std::string HostTextFromUtf8(const std::string& text);

// A text of the plug-in (its summary, the names it gives files) in UTF-8.
std::string Utf8FromHostText(const std::string& text);
