#include "tools/robot/storage/database_name.h"

namespace {

constexpr const char* kPostgresSchemes[] = {"postgresql://", "postgres://"};

// Replaces the value of every `password` parameter of the query that starts at `at`.
void HideQueryPasswords(std::string* uri, size_t at) {
  const std::string name = "password=";
  while (at <= uri->size()) {
    size_t stop = uri->find('&', at);
    if (stop == std::string::npos) stop = uri->size();
    if (uri->compare(at, name.size(), name) == 0) {
      uri->replace(at + name.size(), stop - at - name.size(), "***");
      stop = at + name.size() + 3;
    }
    at = stop + 1;
  }
}

}  // namespace

bool IsPostgresUri(const std::string& db) {
  for (const char* scheme : kPostgresSchemes) {
    if (db.rfind(scheme, 0) == 0) return true;
  }
  return false;
}

std::string DatabaseForDisplay(const std::string& db) {
  if (!IsPostgresUri(db)) return db;
  std::string uri = db;
  const size_t start = uri.find("://") + 3;
  // The user part ends at the last '@' before the path or the query.
  size_t end = uri.find_first_of("/?", start);
  if (end == std::string::npos) end = uri.size();
  const size_t at = uri.rfind('@', end);
  if (at != std::string::npos && at >= start) {
    const size_t colon = uri.find(':', start);
    if (colon < at) {
      uri.replace(colon + 1, at - colon - 1, "***");
      end += 3 - (at - colon - 1);
    }
  }
  const size_t query = uri.find('?', end);
  if (query != std::string::npos) HideQueryPasswords(&uri, query + 1);
  return uri;
}
