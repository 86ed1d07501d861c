#pragma once

#include "platform/win32/win32.h"

namespace platform {

// Owns one Win32 handle and frees it once, on destruction or Reset. Copy deleted, move allowed;
// a moved-from owner owns nothing. `Traits` names the handle type, which values own nothing
// (Owns) and how an owned one is freed (Free).
template <typename Traits>
class ScopedOwner {
 public:
  using Handle = typename Traits::Handle;

  ScopedOwner() = default;
  explicit ScopedOwner(Handle handle) : m_handle(handle) {}
  ~ScopedOwner() { Reset(); }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;
  ScopedOwner(ScopedOwner&& other) noexcept : m_handle(other.Release()) {}
  ScopedOwner& operator=(ScopedOwner&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  Handle get() const { return m_handle; }
  bool valid() const { return Traits::Owns(m_handle); }

  // Gives the handle up without freeing it.
  Handle Release() {
    const Handle handle = m_handle;
    m_handle = Handle{};
    return handle;
  }
  // Frees the owned handle, if any, and takes `handle`.
  void Reset(Handle handle = Handle{}) {
    if (Traits::Owns(m_handle)) Traits::Free(m_handle);
    m_handle = handle;
  }

 private:
  Handle m_handle{};
};

// A kernel handle (thread, event, file...): null and INVALID_HANDLE_VALUE own nothing.
struct KernelHandleTraits {
  using Handle = HANDLE;
  static bool Owns(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static void Free(HANDLE handle) { CloseHandle(handle); }
};
using ScopedHandle = ScopedOwner<KernelHandleTraits>;

// A GDI object (HBITMAP, HBRUSH, HFONT, HPEN...). It must not be selected into a DC when freed.
template <typename T>
struct GdiObjectTraits {
  using Handle = T;
  static bool Owns(T object) { return object != nullptr; }
  static void Free(T object) { DeleteObject(object); }
};
template <typename T>
using ScopedGdiObject = ScopedOwner<GdiObjectTraits<T>>;

// A device context made with CreateCompatibleDC or CreateDC (not one of GetDC or BeginPaint).
struct CreatedDcTraits {
  using Handle = HDC;
  static bool Owns(HDC dc) { return dc != nullptr; }
  static void Free(HDC dc) { DeleteDC(dc); }
};
using ScopedCreatedDc = ScopedOwner<CreatedDcTraits>;

}  // namespace platform
