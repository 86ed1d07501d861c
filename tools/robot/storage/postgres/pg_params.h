#pragma once

// The values of a statement's parameters, in order ($1 first). Texts and bytes go in binary
// format, exactly as they are (the server checks that a text is valid in its encoding); numbers
// as decimal text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PgParams {
 public:
  PgParams& Text(std::string_view text) { return Add(std::string(text), 1); }
  PgParams& Bytes(std::string_view bytes) { return Add(std::string(bytes), 1); }
  PgParams& Int(long long value) { return Add(std::to_string(value), 0); }
  PgParams& Int(std::optional<long long> value) {
    if (value) return Int(*value);
    m_values.emplace_back();
    m_null.push_back(true);
    m_formats.push_back(0);
    return *this;
  }

  int size() const { return static_cast<int>(m_values.size()); }
  // NULL for a null value; valid while this object lives unchanged.
  const char* value(int i) const { return m_null[i] ? nullptr : m_values[i].data(); }
  int length(int i) const { return static_cast<int>(m_values[i].size()); }
  int format(int i) const { return m_formats[i]; }

 private:
  PgParams& Add(std::string value, int format) {
    m_values.push_back(std::move(value));
    m_null.push_back(false);
    m_formats.push_back(format);
    return *this;
  }

  std::vector<std::string> m_values;
  std::vector<bool> m_null;
  std::vector<int> m_formats;
};
