/*
 * Splits a script's text into numbered lines of tab-separated fields, dropping empty lines and
 * comment lines.
 */
#include "tests/differential/session_script.h"

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t begin = 0;
  for (;;) {
    const size_t tab = line.find('\t', begin);
    // Every line gives at least one field, and a trailing tab adds an empty last field.
    fields.push_back(line.substr(begin, tab == std::string::npos ? tab : tab - begin));
    if (tab == std::string::npos) return fields;
    begin = tab + 1;
  }
}

std::vector<ScriptLine> ParseSessionScript(const std::string& text) {
  std::vector<ScriptLine> lines;
  size_t begin = 0;
  int number = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    begin = end + 1;
    // Skipped lines are counted too, so the numbers match the lines of the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(ScriptLine{number, SplitTabs(line)});
  }
  return lines;
}
