/*
 * Parses INI settings text into lines, each marked as blank, section heading or entry, and reads
 * or edits keys on them. Each line keeps its own ending, so JoinProfile gives back the exact text
 * for lines that were not touched. The expected order is SplitProfile, then ReadProfileKey or
 * WriteProfileKey on the result, then JoinProfile to get the text to store.
 */
#include "platform/profile_lines.h"

#include "common/string_util.h"

namespace platform {
namespace {

constexpr const char* kBlanks = " \t\r\n\v\f";

// Derives kind, name and value from text. It is called again after text is changed, so value and
// hasValue are cleared first and no stale value can remain.
void Parse(ProfileLine* line) {
  const std::string trimmed = Trim(line->text);
  line->value.clear();
  line->hasValue = false;
  if (trimmed.empty()) {
    line->kind = ProfileLine::Kind::kBlank;
    line->name.clear();
  } else if (trimmed[0] == '[') {
    line->kind = ProfileLine::Kind::kSection;
    // A heading without ']' takes the rest of the line: "[abc" names "abc", and "[ a ]x" names
    // "a".
    const size_t close = trimmed.find(']');
    line->name =
        Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  } else {
    line->kind = ProfileLine::Kind::kEntry;
    // Splits at the first '=' only, so "a = b=c" gives the key "a" and the value " b=c", which
    // keeps its leading blank. A line without '=' is a key with no value.
    const size_t equals = trimmed.find('=');
    line->hasValue = equals != std::string::npos;
    line->name = Trim(trimmed.substr(0, equals));
    if (line->hasValue) line->value = trimmed.substr(equals + 1);
  }
}

// Lines the store adds always end with CR LF, whatever endings the file already uses.
ProfileLine MakeLine(const std::string& text) {
  ProfileLine line;
  line.text = text;
  line.end = "\r\n";
  Parse(&line);
  return line;
}

// Removes only one pair of quotes, and only when both ends match: "'x'" gives x, while "\"x'"
// stays as it is.
std::string Unquote(std::string value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// Keeps at most capacity - 1 characters, so a capacity of 100 gives at most 99.
std::string Truncated(std::string value, size_t capacity) {
  if (value.size() >= capacity) value.resize(capacity - 1);
  return value;
}

// The platform cuts trailing blanks off the default.
std::string Default(const std::string& value, size_t capacity) {
  const size_t end = value.find_last_not_of(kBlanks);
  return Truncated(end == std::string::npos ? std::string() : value.substr(0, end + 1), capacity);
}

}  // namespace

// Splits at each LF and moves a CR just before it into the line ending. "a\r\nb" gives "a" ending
// in CR LF and "b" with no ending; empty content gives no lines.
ProfileLines SplitProfile(const std::string& content) {
  ProfileLines lines;
  size_t start = 0;
  while (start < content.size()) {
    const size_t newline = content.find('\n', start);
    ProfileLine line;
    if (newline == std::string::npos) {
      line.text = content.substr(start);
      start = content.size();
    } else {
      line.text = content.substr(start, newline - start);
      line.end = "\n";
      start = newline + 1;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.end = "\r" + line.end;
    }
    Parse(&line);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string JoinProfile(const ProfileLines& lines) {
  std::string out;
  for (const ProfileLine& line : lines) out += line.text + line.end;
  return out;
}

std::string ReadProfileKey(const ProfileLines& lines, const std::string& section,
                           const std::string& key, const std::string& defaultValue,
                           size_t capacity) {
  bool inSection = false;
  for (const ProfileLine& line : lines) {
    if (line.kind == ProfileLine::Kind::kSection) {
      // A second section with the same name is never searched, because the loop stops at the next
      // heading.
      if (inSection) break;  // only the first section of the name counts
      inSection = EqualsNoCase(line.name, section);
    } else if (inSection && line.kind == ProfileLine::Kind::kEntry &&
               EqualsNoCase(line.name, key)) {
      return line.hasValue ? Truncated(Unquote(line.value), capacity)
                           : Default(defaultValue, capacity);
    }
  }
  return Default(defaultValue, capacity);
}

void WriteProfileKey(ProfileLines* lines, const std::string& section, const std::string& key,
                     const std::string& value) {
  int sectionLine = -1;
  int lastEntry = -1;  // last non-blank line of the section
  int keyLine = -1;
  // lastEntry starts at the heading, so a key added to an empty section goes right after it. Blank
  // lines never move lastEntry, so a new key goes before the section's trailing blank lines.
  for (int i = 0; i < static_cast<int>(lines->size()); ++i) {
    const ProfileLine& line = (*lines)[i];
    if (line.kind == ProfileLine::Kind::kSection) {
      if (sectionLine >= 0) break;
      if (EqualsNoCase(line.name, section)) sectionLine = lastEntry = i;
    } else if (sectionLine >= 0 && line.kind == ProfileLine::Kind::kEntry) {
      lastEntry = i;
      if (EqualsNoCase(line.name, key)) {
        keyLine = i;
        break;
      }
    }
  }

  // The platform drops a value's leading blanks and keeps the rest as it is.
  const size_t start = value.find_first_not_of(kBlanks);
  const std::string stored = start == std::string::npos ? std::string() : value.substr(start);
  if (keyLine >= 0) {
    ProfileLine& line = (*lines)[keyLine];
    // The line is rebuilt from the trimmed name, so the key keeps its case in the file but loses
    // any blanks around '='.
    line.text = line.name + "=" + stored;
    Parse(&line);
  } else {
    // Gives a last line that has no ending a CR LF, so the appended line does not join onto it.
    if (!lines->empty() && lines->back().end.empty()) lines->back().end = "\r\n";
    const ProfileLine entry = MakeLine(key + "=" + stored);
    if (sectionLine >= 0) {
      lines->insert(lines->begin() + lastEntry + 1, entry);
    } else {
      // A missing section is added at the end of the file, with its heading written as given.
      lines->push_back(MakeLine("[" + section + "]"));
      lines->push_back(entry);
    }
  }
}

}  // namespace platform
