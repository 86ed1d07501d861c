/*
 * Turns an exchange text into one 64-bit key, packing short texts whole and hashing longer ones
 * byte by byte.
 */
#include "tools/check/exchange_key.h"

#include "engine/text_keys.h"

uint64_t ExchangeKey(std::string_view text) {
  if (text.size() <= text_keys::kWholeBytes) return text_keys::Packed(text);
  uint64_t hash = 14695981039346656037u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211u;
  }
  return text_keys::Mix(hash) & ~text_keys::kSizeByte;
}
