#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

// A text of any bytes with value semantics, in 16 bytes on every target: up to 15 bytes are kept
// inside the object, a longer text on the heap. Made for records kept by the hundred thousand,
// whose texts are short; std::string takes twice the room. c_str() is terminated; a text may
// hold zero bytes of its own. Moving leaves the source empty.
class ShortString {
 public:
  ShortString() noexcept { SetInlineSize(0); }
  explicit ShortString(std::string_view text) : ShortString() { Assign(text); }
  ShortString(const ShortString& other) {
    if (other.OnHeap()) {
      SetInlineSize(0);
      Assign(other.view());
    } else {
      std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    }
  }
  ShortString(ShortString&& other) noexcept { TakeFrom(other); }
  ~ShortString() { Release(); }

  ShortString& operator=(const ShortString& other) {
    if (this == &other) return *this;
    if (other.OnHeap()) {
      Assign(other.view());
    } else {
      Release();
      std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    }
    return *this;
  }
  ShortString& operator=(ShortString&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  size_t size() const noexcept {
    if (!OnHeap()) return kInline - static_cast<unsigned char>(m_bytes[kInline]);
    uint32_t size = 0;
    std::memcpy(&size, m_bytes + kSizeOffset, sizeof size);
    return size;
  }
  bool empty() const noexcept { return size() == 0; }
  const char* data() const noexcept { return OnHeap() ? HeapData() : m_bytes; }
  const char* c_str() const noexcept { return data(); }
  std::string_view view() const noexcept { return std::string_view(data(), size()); }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const { return std::string(data(), size()); }

  friend bool operator==(const ShortString& a, const ShortString& b) noexcept {
    return a.view() == b.view();
  }
  friend bool operator==(const ShortString& a, std::string_view b) noexcept {
    return a.view() == b;
  }
  friend bool operator==(std::string_view a, const ShortString& b) noexcept {
    return a == b.view();
  }
  friend bool operator!=(const ShortString& a, const ShortString& b) noexcept { return !(a == b); }
  friend bool operator!=(const ShortString& a, std::string_view b) noexcept { return !(a == b); }
  friend bool operator!=(std::string_view a, const ShortString& b) noexcept { return !(a == b); }
  friend std::ostream& operator<<(std::ostream& out, const ShortString& text) {
    return out << text.view();
  }

 private:
  // Inside: the bytes, their terminator, and in the last byte 15 minus the size (so that a
  // text of 15 bytes ends in its terminator). On the heap: the pointer at offset 0, the size
  // as 32 bits at offset 8, and kOnHeap in the last byte.
  static constexpr size_t kInline = 15;
  static constexpr size_t kSizeOffset = 8;
  static constexpr unsigned char kOnHeap = 0xFF;

  bool OnHeap() const noexcept { return static_cast<unsigned char>(m_bytes[kInline]) == kOnHeap; }
  char* HeapData() const noexcept {
    char* heap = nullptr;
    std::memcpy(&heap, m_bytes, sizeof heap);
    return heap;
  }
  void SetInlineSize(size_t size) noexcept {
    m_bytes[size] = '\0';
    m_bytes[kInline] = static_cast<char>(kInline - size);
  }
  void Assign(std::string_view text);
  void TakeFrom(ShortString& other) noexcept;
  void Release() noexcept;

  alignas(8) char m_bytes[16] = {};
};
static_assert(sizeof(ShortString) == 16, "a short string takes 16 bytes on every target");
