/*
 * Numbers duplicate keys with an open-addressing table of numbers over a vector of the keys'
 * texts. Number grows the table first, then probes by a hash of the three text keys. A hit returns
 * the stored number; a miss appends the texts and writes the new number into the empty place
 * found. Find probes the same way without inserting. Grow rebuilds the table from the stored texts
 * and their saved text keys.
 */
#include "engine/dupe_key_numbers.h"

#include "engine/text_keys.h"

namespace {

constexpr size_t kFirstTableSize = 32;

}  // namespace

DupeKeyNumbers::TextKeys DupeKeyNumbers::KeysOf(const DupeKey& key) {
  using text_keys::KeyOf;
  return {KeyOf(key.band), KeyOf(key.mode), KeyOf(key.tour)};
}

uint32_t DupeKeyNumbers::Find(const DupeKey& key) const {
  // With no table no key was ever numbered, and probing would build its mask from size 0.
  return m_table.empty() ? kNone : m_table[PlaceOf(key, KeysOf(key))];
}

uint32_t DupeKeyNumbers::Number(const DupeKey& key) {
  // Keeps the table at most half full after this insert. With 16 keys in 32 places, (16 + 1) * 2 =
  // 34 > 32, so it doubles to 64 first.
  if (m_table.empty() || (m_keys.size() + 1) * 2 > m_table.size()) Grow();
  const TextKeys keys = KeysOf(key);
  const size_t place = PlaceOf(key, keys);
  if (m_table[place] != kNone) return m_table[place];
  m_keys.push_back(
      Texts{keys, std::string(key.band), std::string(key.mode), std::string(key.tour)});
  m_table[place] = static_cast<uint32_t>(m_keys.size() - 1);
  return m_table[place];
}

void DupeKeyNumbers::Clear() {
  m_keys.clear();
  m_table.clear();
}

size_t DupeKeyNumbers::PlaceOf(const DupeKey& key, const TextKeys& keys) const {
  const uint64_t hash =
      text_keys::Mix(keys.band * 0x9e3779b97f4a7c15u ^ keys.mode * 0xc2b2ae3d27d4eb4fu ^
                     keys.tour * 0x165667b19e3779f9u);
  // When all three text keys hold their texts whole, equal text keys already mean equal texts, and
  // the byte comparison is skipped.
  const bool whole = (keys.band & keys.mode & keys.tour & text_keys::kSizeByte) != 0;
  const size_t mask = m_table.size() - 1;
  // The probe always ends on a match or an empty place, because Number keeps at least half the
  // places empty.
  for (size_t place = static_cast<size_t>(hash) & mask;; place = (place + 1) & mask) {
    const uint32_t number = m_table[place];
    if (number == kNone) return place;
    const Texts& texts = m_keys[number];
    if (!(texts.keys == keys)) continue;
    if (whole || SameDupeKey({texts.band, texts.mode, texts.tour}, key)) {
      return place;
    }
  }
}

void DupeKeyNumbers::Grow() {
  // The old numbers are set aside and each stored key is placed again by its saved text keys; no
  // text is hashed again.
  std::vector<uint32_t> grown(m_table.empty() ? kFirstTableSize : m_table.size() * 2, kNone);
  m_table.swap(grown);
  for (uint32_t number = 0; number < m_keys.size(); ++number) {
    const Texts& texts = m_keys[number];
    m_table[PlaceOf({texts.band, texts.mode, texts.tour}, texts.keys)] = number;
  }
}
