#pragma once

// Texts from a log as the pages and the JSON answers show them: UTF-8 where they are valid
// UTF-8, else read as code page 1251 (the Russian host's).

#include <cstddef>
#include <string>
#include <string_view>

// The bytes as UTF-8: passed through when they are valid UTF-8, else each byte read as code
// page 1251 (its one unassigned byte as U+FFFD). Control characters other than tab are shown
// as U+FFFD either way.
std::string DisplayText(std::string_view bytes);

// A text of many lines as DisplayText shows each of them, the lines ended by LF (a CR before
// an LF is dropped).
std::string DisplayLines(std::string_view bytes);

// The UTF-8 text cut after `most` code points, with "…" in place of the rest; whole when it
// is no longer.
std::string ShortenedText(const std::string& utf8, size_t most);
