/*
 * Produces the public copy of a log by walking it line by line as CabrilloLines splits it and
 * copying each line with its own line end. A line whose tag is private keeps only its line end, so
 * every later line keeps its number. ADDRESS and X- match as prefixes, while E-MAIL and EMAIL must
 * be the whole tag.
 */
#include "tools/robot/service/public_log.h"

#include "tools/log_readers/cabrillo_reader.h"

namespace {

// Only the text is upper-cased, so `prefix` must be given in upper case.
bool StartsNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsPrivateTag(std::string_view tag) {
  return StartsNoCase(tag, "ADDRESS") || StartsNoCase(tag, "X-") ||
         (tag.size() == 6 && StartsNoCase(tag, "E-MAIL")) ||
         (tag.size() == 5 && StartsNoCase(tag, "EMAIL"));
}

}  // namespace

std::string PublicLogText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  CabrilloLines lines(bytes);
  std::string_view line;
  int number = 0;
  while (lines.Next(&line, &number)) {
    // Offset of the line's end in `bytes`; `line` must point into `bytes` for this to hold.
    const size_t end = static_cast<size_t>(line.data() - bytes.data()) + line.size();
    // The line end as CabrilloLines took it: CR LF, CR or LF.
    size_t next = end;
    if (next + 1 < bytes.size() && bytes[next] == '\r' && bytes[next + 1] == '\n') {
      next += 2;
    } else if (next < bytes.size()) {
      ++next;
    }
    std::string_view tag;
    std::string_view value;
    // A line that has no tag, or a public one, is copied whole; a private one loses only its text.
    if (!(SplitCabrilloTag(line, &tag, &value) && IsPrivateTag(tag))) text.append(line);
    text.append(bytes.substr(end, next - end));
  }
  return text;
}
