/*
 * Walks the resource bytes with an offset `at` that only grows. Each head and text is checked
 * against `size` before it is read, and the text of list-adding entries is kept.
 */
#include "platform/dialog_combo_lists.h"

#include <cstdint>

#include "resources/dialog_init.h"

namespace {

uint32_t ReadLittleEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  // Bytes are folded from the last one down, so {0x34, 0x12} gives 0x1234.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

std::vector<ComboListEntry> ParseComboLists(const void* data, size_t size) {
  std::vector<ComboListEntry> entries;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (!bytes) return entries;
  size_t at = 0;
  while (at + 2 <= size) {
    const uint32_t id = ReadLittleEndian(bytes + at, 2);
    if (id == 0 || at + 8 > size) break;
    const uint32_t message = ReadLittleEndian(bytes + at + 2, 2);
    const uint32_t length = ReadLittleEndian(bytes + at + 4, 4);
    at += 8;
    // Written as size - at (at <= size here) so that a huge length cannot wrap the sum.
    if (length > size - at) break;
    if (message == DIALOG_INIT_ADD_STRING) {
      const auto* text = reinterpret_cast<const char*>(bytes + at);
      size_t textLength = 0;
      while (textLength < length && text[textLength] != '\0') ++textLength;
      entries.push_back({static_cast<int>(id), std::string(text, textLength)});
    }
    at += length;
  }
  return entries;
}
