#pragma once

// Small pieces of the result files' texts.

#include <string>
#include <string_view>
#include <vector>

// A text as the reports show it: one longer than `most` bytes cut there, with " ..." after.
std::string Shortened(std::string_view text, size_t most = 200);

// "1 log", "2 logs".
std::string Counted(long long count, const char* one, const char* many);

// A CSV field: quoted (with its quotes doubled) when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text);

// Text for HTML: &, <, >, " and ' escaped.
std::string HtmlEscaped(std::string_view text);

// A signed number of minutes: "0", "+60", "-5".
std::string SignedMinutes(int minutes);

// Columns of text laid out under each other: every column as wide as its widest cell, with two
// blanks between columns; texts aligned left, numbers right. No line has trailing blanks.
class TextGrid {
 public:
  enum Align { kLeft, kRight };
  explicit TextGrid(std::vector<Align> aligns) : m_aligns(std::move(aligns)) {}
  void AddRow(std::vector<std::string> cells) { m_rows.push_back(std::move(cells)); }
  // The rows, each ending in "\n".
  std::string Text() const;

 private:
  std::vector<Align> m_aligns;
  std::vector<std::vector<std::string>> m_rows;
};
