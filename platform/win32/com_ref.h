#pragma once

#include <utility>

#include "platform/win32/win32.h"

namespace platform {

// Owns one reference to a COM interface and releases it once, on destruction or Reset, on the
// thread that destroys it: keep it in the apartment that obtained the interface. Copy deleted,
// move allowed; a moved-from owner holds nothing.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  // Takes over a reference the caller owns.
  explicit ComRef(Interface* pointer) : m_pointer(pointer) {}
  ~ComRef() { Reset(); }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : m_pointer(other.Abandon()) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) Reset(other.Abandon());
    return *this;
  }

  // A new reference to `pointer` (AddRef), or an empty owner for nullptr.
  static ComRef Share(Interface* pointer) {
    if (pointer) pointer->AddRef();
    return ComRef(pointer);
  }

  Interface* get() const { return m_pointer; }
  Interface* operator->() const { return m_pointer; }
  explicit operator bool() const { return m_pointer != nullptr; }

  // Releases what is held and gives the slot for an out-parameter.
  Interface** Put() {
    Reset();
    return &m_pointer;
  }
  // Gives the reference up without releasing it.
  Interface* Abandon() { return std::exchange(m_pointer, nullptr); }
  // Releases what is held and takes over `pointer`.
  void Reset(Interface* pointer = nullptr) {
    Interface* previous = std::exchange(m_pointer, pointer);
    if (previous) previous->Release();
  }

 private:
  Interface* m_pointer = nullptr;
};

}  // namespace platform
