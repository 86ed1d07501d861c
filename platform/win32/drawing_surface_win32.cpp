/*
 * The constructor builds a memory DC and bitmap over the target's clip box and moves them into the
 * members only once every step succeeded, so a failure leaves dc() on the target; Release blits
 * once.
 */
#include <utility>

#include "platform/win32/drawing_surface.h"

namespace platform {

DrawingSurface::DrawingSurface(HDC target) : m_target(target) {
  // The <= NULLREGION test covers both an error and an empty clip box.
  if (GetClipBox(target, &m_bounds) <= NULLREGION) return;
  const int width = m_bounds.right - m_bounds.left;
  const int height = m_bounds.bottom - m_bounds.top;
  ScopedCreatedDc memory(CreateCompatibleDC(target));
  ScopedGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(target, width, height));
  if (!memory.valid() || !bitmap.valid()) return;
  ScopedSelection selection(memory.get(), bitmap.get());
  if (!selection.valid()) return;
  // Puts the clip box's top-left at bitmap pixel (0,0): with bounds.left 100, drawing at x=100
  // lands in column 0.
  SetWindowOrgEx(memory.get(), m_bounds.left, m_bounds.top, nullptr);
  m_memory = std::move(memory);
  m_bitmap = std::move(bitmap);
  m_selection = std::move(selection);
}

DrawingSurface::~DrawingSurface() {
  Release();
}

void DrawingSurface::Release() {
  if (m_copied || !m_memory.valid()) return;
  m_copied = true;
  BitBlt(m_target, m_bounds.left, m_bounds.top, m_bounds.right - m_bounds.left,
         m_bounds.bottom - m_bounds.top, m_memory.get(), m_bounds.left, m_bounds.top, SRCCOPY);
}

}  // namespace platform
