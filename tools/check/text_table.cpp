/*
 * Maps each distinct text to a dense number through an open-addressing table of numbers with
 * linear probing, kept at most half full. Intern grows the table before probing, PlaceOf returns
 * either the slot holding the text or the first empty slot on its probe path, and Grow rebuilds
 * the slots from the stored hashes.
 */
#include "tools/check/text_table.h"

namespace {

constexpr size_t kFirstTableSize = 64;

// FNV-1a over the bytes, 64 bits.
uint64_t HashOf(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  // Places use only the low bits of the hash, so the high bits are folded down into them.
  return hash ^ (hash >> 29);
}

}  // namespace

uint32_t TextTable::Intern(std::string_view text) {
  // Keeps the table at most half full, so PlaceOf always reaches an empty slot and its loop ends.
  // For example, 32 texts in 64 slots give 33*2=66>64, so the table grows to 128; the very first
  // call grows the empty table to 64.
  if ((m_texts.size() + 1) * 2 > m_table.size()) Grow();
  const uint64_t hash = HashOf(text);
  const size_t place = PlaceOf(text, hash);
  if (m_table[place] != kNone) return m_table[place];
  m_texts.emplace_back(text);
  m_views.push_back(m_texts.back());
  m_hashes.push_back(hash);
  m_table[place] = static_cast<uint32_t>(m_texts.size() - 1);
  return m_table[place];
}

uint32_t TextTable::Find(std::string_view text) const {
  // PlaceOf needs a non-empty table; for an absent text it stops at an empty slot, which holds
  // kNone.
  return m_table.empty() ? kNone : m_table[PlaceOf(text, HashOf(text))];
}

size_t TextTable::PlaceOf(std::string_view text, uint64_t hash) const {
  const size_t mask = m_table.size() - 1;
  for (size_t place = static_cast<size_t>(hash) & mask;; place = (place + 1) & mask) {
    const uint32_t number = m_table[place];
    if (number == kNone) return place;
    // The cheap hash comparison comes first, so most bytes are compared only on a real match.
    if (m_hashes[number] == hash && m_views[number] == text) return place;
  }
}

void TextTable::Grow() {
  std::vector<uint32_t> grown(m_table.empty() ? kFirstTableSize : m_table.size() * 2, kNone);
  m_table.swap(grown);
  const size_t mask = m_table.size() - 1;
  for (uint32_t number = 0; number < m_texts.size(); ++number) {
    // The texts are already distinct, so rebuilding needs only the stored hashes and no
    // comparisons.
    size_t place = static_cast<size_t>(m_hashes[number]) & mask;
    while (m_table[place] != kNone) place = (place + 1) & mask;
    m_table[place] = number;
  }
}
