#include "common/short_string.h"

#include <cstring>
#include <limits>
#include <stdexcept>

// The cases that Assign leaves: a text on the heap now, or a long new one. The new text is
// copied before the old one is released: it may be a part of it.
void ShortString::AssignAny(std::string_view text) {
  const size_t size = text.size();
  if (size <= kInline) {
    char copy[kInline];
    CopyInline(copy, text.data(), size);
    Release();
    CopyInline(m_bytes + 1, copy, size);
    SetInlineSize(size);
    return;
  }
  if (size > std::numeric_limits<uint32_t>::max() - kBlockHeader - 1) {
    throw std::length_error("text too long");
  }
  char* block = new char[kBlockHeader + size + 1];
  const uint32_t size32 = static_cast<uint32_t>(size);
  std::memcpy(block, &size32, sizeof size32);
  std::memcpy(block + kBlockHeader, text.data(), size);
  block[kBlockHeader + size] = '\0';
  Release();
  std::memcpy(m_bytes, &block, sizeof block);
}

void ShortString::FreeBlock() noexcept {
  delete[] Block();
}
