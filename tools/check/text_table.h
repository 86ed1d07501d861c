#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// Texts by number: each distinct text (compared byte for byte) gets the next number from 0, so
// that records hold numbers and compare them instead of texts. A text's view stays valid as
// long as the table.
class TextTable {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The number of the text, given now when it is new.
  uint32_t Intern(std::string_view text);
  // The number of the text, or kNone.
  uint32_t Find(std::string_view text) const;
  std::string_view Text(uint32_t number) const { return m_views[number]; }
  size_t Size() const { return m_texts.size(); }

 private:
  size_t PlaceOf(std::string_view text, uint64_t hash) const;
  void Grow();

  std::deque<std::string> m_texts;        // by number; a deque, so that views into them stay valid
  std::vector<std::string_view> m_views;  // by number, into m_texts
  std::vector<uint64_t> m_hashes;         // by number
  std::vector<uint32_t> m_table;  // numbers by hash, linear probing; a power of two, or none
};
