#pragma once

#include "platform/win32/scoped_handle.h"
#include "platform/win32/scoped_selection.h"
#include "platform/win32/win32.h"

namespace platform {

// Draws off-screen and copies once. Over the clip box of the target DC it makes a memory DC
// holding a bitmap compatible with the target, with the window origin moved so that callers draw
// in the target's logical coordinates (MM_TEXT mapping). Release, or else the destructor, copies
// the clip box to the target in one BitBlt. The bitmap's first content is undefined: paint the
// whole clip box. The memory DC starts with the default pen, brush and font.
//
// When the clip box is empty or the memory DC cannot be made, dc() is the target itself and
// nothing is copied. Use it on the target's thread; the target DC must outlive the surface.
class DrawingSurface {
 public:
  explicit DrawingSurface(HDC target);
  ~DrawingSurface();
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  // Where to draw.
  HDC dc() const { return m_memory.valid() ? m_memory.get() : m_target; }
  // The target's clip box, in its logical coordinates.
  const RECT& bounds() const { return m_bounds; }

  // Copies what was drawn to the target; later calls do nothing.
  void Release();

 private:
  HDC m_target;
  RECT m_bounds{};
  ScopedCreatedDc m_memory;
  ScopedGdiObject<HBITMAP> m_bitmap;
  ScopedSelection m_selection;  // declared last: the bitmap leaves the DC before it is freed
  bool m_copied = false;
};

}  // namespace platform
