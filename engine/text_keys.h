#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Texts as numbers for hash tables.
namespace text_keys {

// The low byte of a key that holds a text whole; 0 in a hashed one.
constexpr uint64_t kSizeByte = 0xff;
constexpr size_t kWholeBytes = sizeof(uint64_t) - 1;

// FNV-1a over the bytes of the text.
inline uint32_t HashOf(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Every bit of the value mixed into every other (a 64-bit finalizer).
inline uint64_t Mix(uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdu;
  value ^= value >> 33;
  value *= 0xc4ceb9fe1a85ec53u;
  value ^= value >> 33;
  return value;
}

// A text of up to seven bytes whole in one number: its size plus one in the lowest byte, its
// bytes above. Read in at most three loads; the bytes that two loads share are the same.
inline uint64_t Packed(std::string_view text) {
  const size_t size = text.size();
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
  uint64_t packed = 0;
  if (size >= 4) {
    uint32_t low = 0;
    uint32_t high = 0;
    std::memcpy(&low, bytes, sizeof low);
    std::memcpy(&high, bytes + size - 4, sizeof high);
    packed = low | static_cast<uint64_t>(high) << (8 * (size - 4));
  } else if (size > 0) {
    packed = bytes[0] | static_cast<uint64_t>(bytes[size / 2]) << (8 * (size / 2)) |
             static_cast<uint64_t>(bytes[size - 1]) << (8 * (size - 1));
  }
  return packed << 8 | (size + 1);
}

// The text whole when it is short enough (texts with equal keys are equal), else its hash above
// a zero lowest byte (texts with equal keys must still be compared).
inline uint64_t KeyOf(std::string_view text) {
  if (text.size() > kWholeBytes) return static_cast<uint64_t>(HashOf(text)) << 8;
  return Packed(text);
}

}  // namespace text_keys
