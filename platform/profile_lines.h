#pragma once

#include <string>
#include <vector>

namespace platform {

// The lines of a settings file in the INI format, with the rules of the Windows private-profile
// functions (platform/settings_store.h). There are no comment lines: ";x=1" is the key ";x"; a
// line without '=' is a key without a value (reads give the default).
struct ProfileLine {
  enum class Kind { kBlank, kSection, kEntry };

  std::string text;  // without its line end
  std::string end;   // "\r\n", "\n" or "" for a last line without one
  Kind kind = Kind::kBlank;
  std::string name;   // section name or key, trimmed
  std::string value;  // raw value of an entry
  bool hasValue = false;
};

using ProfileLines = std::vector<ProfileLine>;

ProfileLines SplitProfile(const std::string& content);
std::string JoinProfile(const ProfileLines& lines);

// The key's value as a read gives it (trimmed, unquoted, cut to `capacity - 1` characters), or
// the default (without trailing blanks, cut the same way) when the section or key is missing.
std::string ReadProfileKey(const ProfileLines& lines, const std::string& section,
                           const std::string& key, const std::string& defaultValue,
                           size_t capacity);

// Sets the key as a write does: drops the value's leading blanks, replaces the key's line in
// place, adds a new key after its section's last entry and a new section at the end.
void WriteProfileKey(ProfileLines* lines, const std::string& section, const std::string& key,
                     const std::string& value);

}  // namespace platform
