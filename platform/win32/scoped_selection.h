#pragma once

#include "platform/win32/win32.h"

namespace platform {

// Selects a GDI object (not a region) into a DC and, on destruction, selects back the object it
// replaced. It does not own the object: declare it after the object's owner, so that the object
// is out of the DC before it is freed. Copy deleted, move allowed; a moved-from or empty
// selection restores nothing, and so does one whose SelectObject failed.
class ScopedSelection {
 public:
  ScopedSelection() = default;
  ScopedSelection(HDC dc, HGDIOBJ object);
  ~ScopedSelection();
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;
  ScopedSelection(ScopedSelection&& other) noexcept;
  ScopedSelection& operator=(ScopedSelection&& other) noexcept;

  // True while a replaced object is waiting to be selected back.
  bool valid() const { return m_dc != nullptr; }
  // Selects back the replaced object now; later calls and the destructor do nothing.
  void Restore();

 private:
  HDC m_dc = nullptr;
  HGDIOBJ m_previous = nullptr;
};

}  // namespace platform
