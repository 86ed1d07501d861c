#include "reports/cabrillo_text.h"

#include <algorithm>

#include "common/string_util.h"

namespace {

bool ForbiddenInFileName(char c) {
  return std::string("/\\:*?\"<>|").find(c) != std::string::npos;
}

bool ControlCharacter(char c) {
  return static_cast<unsigned char>(c) < 0x20;
}

// Whether Windows takes a file of this stem for a device: the part before the first dot, without
// trailing blanks, is CON, PRN, AUX, NUL, COM1-COM9 or LPT1-LPT9 in any letter case.
bool NamesDevice(const std::string& stem) {
  std::string base = stem.substr(0, stem.find('.'));
  base.erase(base.find_last_not_of(' ') + 1);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
    if (EqualsNoCase(base, device)) return true;
  }
  return base.size() == 4 && (StartsWithNoCase(base, "COM") || StartsWithNoCase(base, "LPT")) &&
         base[3] >= '1' && base[3] <= '9';
}

}  // namespace

std::string CabrilloFileStem(const std::string& call) {
  std::string stem = call;
  std::replace_if(stem.begin(), stem.end(), ForbiddenInFileName, '_');
  stem = Trim(stem);
  std::replace_if(stem.begin(), stem.end(), ControlCharacter, '_');
  if (stem.empty()) return "WEKO";
  return NamesDevice(stem) ? "_" + stem : stem;
}

std::string EncodeLineBreaks(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, "\r", "<CR>"), "\n", "<LF>");
}

std::string DecodeLineBreaks(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, "<CR>", "\r"), "<LF>", "\n");
}

std::string TaggedForm(const std::string& encoded, const std::string& tag) {
  return ReplaceAll(ReplaceAll(encoded, "<CR>", "\r\n" + tag + ": "), "<LF>", "");
}
