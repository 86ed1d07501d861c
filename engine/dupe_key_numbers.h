#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kelm_rules.h"

// The distinct duplicate keys met so far, numbered from 0 in the order first met, so that two
// records have the same key exactly when their numbers agree. A log has few of them: its
// records' bands and modes are the contest's, in whatever letter case the host sends them.
class DupeKeyNumbers {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The key's number, or kNone when it was not met.
  uint32_t Find(const DupeKey& key) const;
  // The key's number, given now when it was not met.
  uint32_t Number(const DupeKey& key);
  // Forgets every key; numbers start from 0 again.
  void Clear();

  // How many keys have numbers: they are 0 to Count() - 1.
  size_t Count() const { return m_keys.size(); }
  // The key with the number (below Count()); valid until the next Clear.
  DupeKey Key(uint32_t number) const {
    const Texts& texts = m_keys.at(number);
    return {texts.band, texts.mode, texts.tour};
  }

 private:
  // The text keys of a duplicate key (text_keys::KeyOf); when all three hold their texts
  // whole, equal keys are equal texts.
  struct TextKeys {
    uint64_t band;
    uint64_t mode;
    uint64_t tour;
    bool operator==(const TextKeys& other) const {
      return band == other.band && mode == other.mode && tour == other.tour;
    }
  };
  struct Texts {
    TextKeys keys;
    std::string band;
    std::string mode;
    std::string tour;
  };

  static TextKeys KeysOf(const DupeKey& key);
  // The place of the key's number in the table, or the empty place where it would go.
  size_t PlaceOf(const DupeKey& key, const TextKeys& keys) const;
  void Grow();

  std::vector<Texts> m_keys;      // by number
  std::vector<uint32_t> m_table;  // numbers by hash, linear probing; a power of two, or none
};
