#pragma once

#include "platform/win32/win32.h"
// After windows.h.
#include <oleauto.h>

namespace platform {

// A VARIANT that is cleared (VariantClear: its text freed, its interface released) when the
// owner goes. Starts empty (VT_EMPTY). Copy and move deleted: pass it by pointer.
class ScopedVariant {
 public:
  ScopedVariant() { VariantInit(&m_value); }
  ~ScopedVariant() { VariantClear(&m_value); }
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;

  VARIANT* get() { return &m_value; }
  const VARIANT& value() const { return m_value; }
  // Clears it back to VT_EMPTY.
  void Clear() { VariantClear(&m_value); }

 private:
  VARIANT m_value;
};

}  // namespace platform
