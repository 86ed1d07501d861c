/*
 * Chooses a page language from three sources in order: the query's lang=, then the cookie, then
 * the Accept-Language header. The header is parsed entry by entry into a language and a quality in
 * thousandths. Only en and ru are recognized, matched case-insensitively after spaces and tabs are
 * trimmed. Anything else falls through to the next source and, at the end, to English.
 */
#include "tools/robot/http/page_context.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::optional<Lang> LangOfName(std::string_view name) {
  name = Trim(name);
  if (EqualsNoCase(name, "en")) return Lang::kEn;
  if (EqualsNoCase(name, "ru")) return Lang::kRu;
  return std::nullopt;
}

// A quality value "0", "0.xxx", "1" or "1.000" in thousandths; none when malformed.
std::optional<int> ParseQuality(std::string_view text) {
  text = Trim(text);
  if (text.empty() || (text[0] != '0' && text[0] != '1')) return std::nullopt;
  // Works in thousandths: "0.75" gives 0 + 7×100 + 5×10 = 750, and "1" gives 1000. "1.5" gives
  // 1500, which is refused below.
  int value = (text[0] - '0') * 1000;
  if (text.size() == 1) return value;
  // Allows at most three decimals, so "0.1234", at six characters, is refused.
  if (text[1] != '.' || text.size() > 5) return std::nullopt;
  int scale = 100;
  for (char c : text.substr(2)) {
    if (c < '0' || c > '9') return std::nullopt;
    value += (c - '0') * scale;
    scale /= 10;
  }
  return value > 1000 ? std::nullopt : std::optional<int>(value);
}

// One entry of Accept-Language, "ru-RU;q=0.8": its language when en or ru, with its quality.
struct Preference {
  std::optional<Lang> lang;
  int quality = 1000;
  bool valid = true;
};

Preference ParsePreference(std::string_view entry) {
  Preference preference;
  const size_t semicolon = entry.find(';');
  // Only the primary subtag counts, so "ru-RU" is read as ru and "en-GB" as en.
  std::string_view tag = Trim(entry.substr(0, semicolon));
  const size_t dash = tag.find('-');
  preference.lang = LangOfName(tag.substr(0, dash));
  if (semicolon == std::string_view::npos) return preference;
  std::string_view parameter = Trim(entry.substr(semicolon + 1));
  // The only parameter read must be q=, so an entry like "ru;level=1" is marked invalid and
  // ignored.
  if (parameter.size() < 2 || std::tolower(static_cast<unsigned char>(parameter[0])) != 'q' ||
      parameter[1] != '=') {
    preference.valid = false;
    return preference;
  }
  const std::optional<int> quality = ParseQuality(parameter.substr(2));
  preference.valid = quality.has_value();
  preference.quality = quality.value_or(0);
  return preference;
}

}  // namespace

Lang PickLanguage(const std::string& queryLang, const std::string& cookieLang,
                  const std::string& acceptLanguage) {
  if (const auto lang = LangOfName(queryLang)) return *lang;
  if (const auto lang = LangOfName(cookieLang)) return *lang;
  Lang best = Lang::kEn;
  int bestQuality = 0;
  std::string_view rest = acceptLanguage;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    // For "de, ru;q=0.9, en;q=0.9", de has no known language, ru sets 900, and en's 900 is not
    // greater, so ru wins.
    const Preference preference = ParsePreference(rest.substr(0, comma));
    // The first of the highest quality wins; quality 0 means "not this one".
    if (preference.valid && preference.lang && preference.quality > bestQuality) {
      best = *preference.lang;
      bestQuality = preference.quality;
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  // When no entry is usable, best keeps its English default.
  return best;
}
