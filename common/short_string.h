#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

// A text of any bytes with value semantics, in 8 bytes on every target: up to 6 bytes are kept
// inside the object, a longer text on the heap. Made for records kept by the hundred thousand,
// whose texts are mostly that short; std::string takes four times the room. c_str() is
// terminated; a text may hold zero bytes of its own. Moving leaves the source empty.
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
  ~ShortString() {
    if (OnHeap()) FreeBlock();  // nothing else: the bytes are not read again
  }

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
  // The two texts one after the other.
  void AssignJoined(std::string_view first, std::string_view second) {
    const size_t size = first.size() + second.size();
    if (size <= kInline) {
      char joined[kInline];
      CopyInline(joined, first.data(), first.size());
      CopyInline(joined + first.size(), second.data(), second.size());
      Assign(std::string_view(joined, size));
    } else {
      Assign(std::string(first).append(second));
    }
  }

  size_t size() const noexcept {
    if (!OnHeap()) return static_cast<unsigned char>(m_bytes[0]) >> 1;
    uint32_t size = 0;
    std::memcpy(&size, Block(), sizeof size);
    return size;
  }
  bool empty() const noexcept { return size() == 0; }
  const char* data() const noexcept { return OnHeap() ? Block() + kBlockHeader : m_bytes + 1; }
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
  // Inside: the first byte holds twice the size plus one (so it is odd), the bytes and their
  // terminator follow. On the heap: the object holds the pointer to a block of the size as 32
  // bits, the bytes and their terminator; the block's address is even, and on these
  // little-endian targets its lowest byte comes first.
  static constexpr size_t kInline = 6;
  static constexpr size_t kBlockHeader = sizeof(uint32_t);

  bool OnHeap() const noexcept { return (static_cast<unsigned char>(m_bytes[0]) & 1) == 0; }
  char* Block() const noexcept {
    char* block = nullptr;
    std::memcpy(&block, m_bytes, sizeof block);
    return block;
  }
  void SetInlineSize(size_t size) noexcept {
    m_bytes[0] = static_cast<char>(size * 2 + 1);
    m_bytes[1 + size] = '\0';
  }
  void Assign(std::string_view text) {
    if (text.size() <= kInline && !OnHeap()) {
      CopyInline(m_bytes + 1, text.data(), text.size());
      SetInlineSize(text.size());
    } else {
      AssignAny(text);
    }
  }
  void AssignAny(std::string_view text);
  // Copies up to kInline bytes in a few fixed-size moves, all read before any is written, so
  // the two places may overlap; with no bytes, `from` may be null.
  static void CopyInline(char* to, const char* from, size_t size) noexcept {
    if (size >= 4) {
      uint32_t head = 0;
      uint32_t tail = 0;
      std::memcpy(&head, from, sizeof head);
      std::memcpy(&tail, from + size - 4, sizeof tail);
      std::memcpy(to, &head, sizeof head);
      std::memcpy(to + size - 4, &tail, sizeof tail);
    } else if (size > 0) {
      const char first = from[0];
      const char middle = from[size / 2];
      const char last = from[size - 1];
      to[0] = first;
      to[size / 2] = middle;
      to[size - 1] = last;
    }
  }
  void TakeFrom(ShortString& other) noexcept {
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    other.SetInlineSize(0);
  }
  void Release() noexcept {
    if (OnHeap()) FreeBlock();
    SetInlineSize(0);
  }
  void FreeBlock() noexcept;

  alignas(8) char m_bytes[8] = {};
};
static_assert(sizeof(ShortString) == 8, "a short string takes 8 bytes on every target");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the heap pointer's first byte is even");
