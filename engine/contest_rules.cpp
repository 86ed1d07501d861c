/*
 * Fills the inherited string array from a name table at construction and answers membership by a
 * linear, case-insensitive scan.
 */
#include "engine/contest_rules.h"

#include "common/string_util.h"

CContestRules::CContestRules(const char* const* names, int count) {
  for (int i = 0; i < count; ++i) Add(names[i]);
}

CContestRules::~CContestRules() {
  RemoveAll();
}

int CContestRules::Lookup(std::string_view text) const {
  for (const std::string& name : *this) {
    // The size comparison rejects most names before any byte is compared.
    if (name.size() == text.size() && EqualsNoCase(name, text)) return 1;
  }
  return 0;
}
