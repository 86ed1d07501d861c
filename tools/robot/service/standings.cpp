/*
 * Turns a results table held as CSV into Standing rows. ParseStandings cuts the text into lines
 * after the first one, and CsvFields splits each line at the commas that lie outside double
 * quotes. Only lines of exactly seven fields become rows; their numbers are read with atoi and
 * atoll.
 */
#include "tools/robot/service/standings.h"

#include <cstdlib>

std::vector<std::string> CsvFields(std::string_view line) {
  // Starts with one empty field, so an empty line gives one empty field and each comma outside
  // quotes adds another.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes, a doubled quote is one literal quote, and the second quote is stepped over.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back().push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

std::vector<Standing> ParseStandings(std::string_view csv) {
  std::vector<Standing> rows;
  size_t at = csv.find('\n');
  // The first line is skipped as the head. A text with no newline, or one that ends right after
  // its first newline, gives no rows.
  while (at != std::string_view::npos && at + 1 < csv.size()) {
    const size_t end = csv.find('\n', at + 1);
    const std::string_view line =
        csv.substr(at + 1, (end == std::string_view::npos ? csv.size() : end) - at - 1);
    at = end;
    const std::vector<std::string> f = CsvFields(line);
    // A line of other than seven fields is skipped; a blank line, for example, has one field.
    if (f.size() != 7) continue;
    Standing row;
    row.category = f[0];
    row.rank = std::atoi(f[1].c_str());
    row.call = f[2];
    row.qsoLines = std::atoi(f[3].c_str());
    row.claimedScore = std::atoll(f[4].c_str());
    row.checkedScore = std::atoll(f[5].c_str());
    row.report = f[6];
    rows.push_back(std::move(row));
  }
  return rows;
}
