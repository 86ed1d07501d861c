/*
 * Each selection records the DC and the object it replaced, and Restore puts that object back
 * exactly once. A move hands the record over and empties the source.
 */
#include <utility>

#include "platform/win32/scoped_selection.h"

namespace platform {

ScopedSelection::ScopedSelection(HDC dc, HGDIOBJ object) {
  const HGDIOBJ previous = dc && object ? SelectObject(dc, object) : nullptr;
  // A null or HGDI_ERROR result means the selection failed, so nothing is recorded and nothing is
  // restored later.
  if (previous && previous != HGDI_ERROR) {
    m_dc = dc;
    m_previous = previous;
  }
}

ScopedSelection::~ScopedSelection() {
  Restore();
}

ScopedSelection::ScopedSelection(ScopedSelection&& other) noexcept
    : m_dc(std::exchange(other.m_dc, nullptr)),
      m_previous(std::exchange(other.m_previous, nullptr)) {}

ScopedSelection& ScopedSelection::operator=(ScopedSelection&& other) noexcept {
  if (this != &other) {
    Restore();
    m_dc = std::exchange(other.m_dc, nullptr);
    m_previous = std::exchange(other.m_previous, nullptr);
  }
  return *this;
}

void ScopedSelection::Restore() {
  if (m_dc) SelectObject(m_dc, m_previous);
  // Clearing both fields makes any later Restore, move or destruction a no-op.
  m_dc = nullptr;
  m_previous = nullptr;
}

}  // namespace platform
