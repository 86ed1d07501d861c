#pragma once

// What every page needs besides its data: the language, and the path it was asked for (for the
// language switch).

#include <string>

enum class Lang { kEn, kRu };

struct PageContext {
  Lang lang = Lang::kEn;
  std::string path;   // the page's own path, without its query
  std::string query;  // the query without lang=, kept by the language switch ("" or "key=...")
};

// The language from the query's lang= ("en"/"ru"), else the cookie's, else Accept-Language
// (the first of en/ru by quality), else English.
Lang PickLanguage(const std::string& queryLang, const std::string& cookieLang,
                  const std::string& acceptLanguage);
