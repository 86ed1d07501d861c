// Settings file with the observable rules of the Windows private-profile functions.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/string_util.h"
#include "platform/file_replace.h"
#include "platform/settings_store.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

constexpr const char* kBlanks = " \t\r\n\v\f";

// Every read and write of every store, as the platform serialises its profile operations:
// a write is a read-modify-write of the whole file and must not interleave with another.
std::mutex& FileMutex() {
  static std::mutex mutex;
  return mutex;
}

// One line of the file and what it holds, worked out once when the file is parsed. There are
// no comment lines: ";x=1" is the key ";x"; a line without '=' is a key without a value (reads
// give the default).
struct Line {
  enum class Kind { kBlank, kSection, kEntry };

  std::string text;  // without its line end
  std::string end;   // "\r\n", "\n" or "" for a last line without one
  Kind kind = Kind::kBlank;
  std::string name;   // section name or key, trimmed
  std::string value;  // raw value of an entry
  bool hasValue = false;
};

void Parse(Line* line) {
  const std::string trimmed = Trim(line->text);
  line->value.clear();
  line->hasValue = false;
  if (trimmed.empty()) {
    line->kind = Line::Kind::kBlank;
    line->name.clear();
  } else if (trimmed[0] == '[') {
    line->kind = Line::Kind::kSection;
    const size_t close = trimmed.find(']');
    line->name =
        Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  } else {
    line->kind = Line::Kind::kEntry;
    const size_t equals = trimmed.find('=');
    line->hasValue = equals != std::string::npos;
    line->name = Trim(trimmed.substr(0, equals));
    if (line->hasValue) line->value = trimmed.substr(equals + 1);
  }
}

std::vector<Line> SplitLines(const std::string& content) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < content.size()) {
    const size_t newline = content.find('\n', start);
    Line line;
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

// The last settings file parsed, shared by every store under FileMutex: a file whose content
// has not changed since is not parsed again, however large it is. The content is compared
// whole, so every change, whoever made it, is seen by the next read.
struct ParsedFile {
  bool valid = false;
  std::string content;
  std::vector<Line> lines;
  std::string scratch;  // the last content read, kept to spare a large file fresh memory
};

ParsedFile& LastParsed() {
  static ParsedFile parsed;
  return parsed;
}

// The file's lines, parsed anew only when its content differs from the last parse. Call with
// FileMutex held.
ReadResult Load(const std::string& file, const std::vector<Line>** lines) {
  static const std::vector<Line> kNoLines;
  ParsedFile& parsed = LastParsed();
  const ReadResult result = ReadWholeFile(file, &parsed.scratch);
  *lines = &kNoLines;
  if (result != ReadResult::kRead) return result;
  if (!parsed.valid || parsed.content != parsed.scratch) {
    parsed.lines = SplitLines(parsed.scratch);
    parsed.content.swap(parsed.scratch);
    parsed.valid = true;
  }
  *lines = &parsed.lines;
  return result;
}

std::string Unquote(std::string value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

std::string Truncated(std::string value) {
  if (value.size() >= SettingsStore::kValueCapacity) {
    value.resize(SettingsStore::kValueCapacity - 1);
  }
  return value;
}

class PosixSettingsStore : public SettingsStore {
 public:
  std::string Read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override {
    std::lock_guard<std::mutex> lock(FileMutex());
    const std::vector<Line>* lines = nullptr;
    if (Load(file, &lines) != ReadResult::kRead) return Default(defaultValue);
    bool inSection = false;
    for (const Line& line : *lines) {
      if (line.kind == Line::Kind::kSection) {
        if (inSection) break;  // only the first section of the name counts
        inSection = EqualsNoCase(line.name, section);
      } else if (inSection && line.kind == Line::Kind::kEntry && EqualsNoCase(line.name, key)) {
        return line.hasValue ? Truncated(Unquote(line.value)) : Default(defaultValue);
      }
    }
    return Default(defaultValue);
  }

  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override {
    std::lock_guard<std::mutex> lock(FileMutex());
    const std::vector<Line>* loaded = nullptr;
    if (Load(file, &loaded) == ReadResult::kFailed) return false;  // never lose it
    std::vector<Line> lines = *loaded;

    int sectionLine = -1;
    int lastEntry = -1;  // last non-blank line of the section
    int keyLine = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      const Line& line = lines[i];
      if (line.kind == Line::Kind::kSection) {
        if (sectionLine >= 0) break;
        if (EqualsNoCase(line.name, section)) sectionLine = lastEntry = i;
      } else if (sectionLine >= 0 && line.kind == Line::Kind::kEntry) {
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
      lines[keyLine].text = lines[keyLine].name + "=" + stored;
      Parse(&lines[keyLine]);
    } else {
      if (!lines.empty() && lines.back().end.empty()) lines.back().end = "\r\n";
      Line entry;
      entry.text = key + "=" + stored;
      entry.end = "\r\n";
      Parse(&entry);
      if (sectionLine >= 0) {
        lines.insert(lines.begin() + lastEntry + 1, entry);
      } else {
        Line heading;
        heading.text = "[" + section + "]";
        heading.end = "\r\n";
        Parse(&heading);
        lines.push_back(heading);
        lines.push_back(entry);
      }
    }

    std::string out;
    for (const Line& line : lines) out += line.text + line.end;
    if (!ReplaceFileContent(file, out)) return false;  // no folder is made
    ParsedFile& parsed = LastParsed();
    parsed.content.swap(out);
    parsed.lines.swap(lines);
    parsed.valid = true;
    return true;
  }

 private:
  // The platform cuts trailing blanks off the default.
  static std::string Default(const std::string& value) {
    const size_t end = value.find_last_not_of(kBlanks);
    return Truncated(end == std::string::npos ? std::string() : value.substr(0, end + 1));
  }
};

}  // namespace

std::unique_ptr<SettingsStore> NewPlatformSettingsStore() {
  return std::make_unique<PosixSettingsStore>();
}

SettingsStore& PlatformSettingsStore() {
  static const std::unique_ptr<SettingsStore> store = NewPlatformSettingsStore();
  return *store;
}

}  // namespace platform
