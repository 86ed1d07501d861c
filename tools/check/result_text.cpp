/*
 * Formats small pieces of result text: counts, CSV fields, HTML escapes and signed minutes. It
 * also does the column layout of TextGrid, which measures every column over all rows before
 * writing any row.
 */
#include "tools/check/result_text.h"

#include <algorithm>

std::string Shortened(std::string_view text, size_t most) {
  if (text.size() <= most) return std::string(text);
  return std::string(text.substr(0, most)) + " ...";
}

std::string Counted(long long count, const char* one, const char* many) {
  // Only a count of exactly 1 takes the singular, so 0 reads "0 logs".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    // Each quote is written twice, so x"y becomes "x""y" with its outer quotes.
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string SignedMinutes(int minutes) {
  // to_string supplies the minus sign for negative numbers, and 0 gets no sign at all.
  return (minutes > 0 ? "+" : "") + std::to_string(minutes);
}

std::string TextGrid::Text() const {
  std::vector<size_t> widths(m_aligns.size(), 0);
  for (const std::vector<std::string>& row : m_rows) {
    // Cells past the number of aligns are left out, and a row may have fewer cells than there are
    // columns.
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], row[i].size());
    }
  }
  std::string text;
  for (const std::vector<std::string>& row : m_rows) {
    std::string line;
    for (size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      if (i > 0) line += "  ";
      const std::string padding(widths[i] - row[i].size(), ' ');
      // Right-aligned cells get their padding in front. In a column 4 wide, "7" becomes "   7".
      line += m_aligns[i] == kRight ? padding + row[i] : row[i] + padding;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // The trim just before this drops the padding of a left-aligned last column, along with any
    // empty cells at the end.
    text += line + "\n";
  }
  return text;
}
