#include "common/short_string.h"

#include <cstring>
#include <limits>
#include <stdexcept>

// The new text is copied before the old one is released: it may be a part of it.
void ShortString::Assign(std::string_view text) {
  const size_t size = text.size();
  if (size <= kInline && !OnHeap()) {
    std::memmove(m_bytes, text.data(), size);
    SetInlineSize(size);
    return;
  }
  if (size <= kInline) {
    char copy[kInline];
    std::memcpy(copy, text.data(), size);
    Release();
    std::memcpy(m_bytes, copy, size);
    SetInlineSize(size);
    return;
  }
  if (size > std::numeric_limits<uint32_t>::max()) throw std::length_error("text too long");
  char* heap = new char[size + 1];
  std::memcpy(heap, text.data(), size);
  heap[size] = '\0';
  Release();
  const uint32_t size32 = static_cast<uint32_t>(size);
  std::memcpy(m_bytes, &heap, sizeof heap);
  std::memcpy(m_bytes + kSizeOffset, &size32, sizeof size32);
  m_bytes[kInline] = static_cast<char>(kOnHeap);
}

void ShortString::TakeFrom(ShortString& other) noexcept {
  std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
  other.SetInlineSize(0);
}

void ShortString::Release() noexcept {
  if (OnHeap()) delete[] HeapData();
  SetInlineSize(0);
}
