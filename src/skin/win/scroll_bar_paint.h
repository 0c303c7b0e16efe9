// Painting a scroll bar of the skin, and the size box colour, in the two
// flavours a skin file may declare: the standard one draws every element
// from the "SCROLLBAR" parts of the INI text; the Office 2007 one from
// bitmaps of fixed names in the skin file's OFFICE2007 family. Window
// scroll bars and scroll bar controls paint through the same painter.
#pragma once

#include <windows.h>

#include "skin/scroll_bar_geometry.h"

namespace blanquet {

class SkinManager;

// How each element of a bar is to look.
struct ScrollBarLook {
  bool disabled = false;
  ScrollElement tracked = ScrollElement::kNone;  // held down
  ScrollElement hot = ScrollElement::kNone;      // under the pointer
};

class ScrollBarPainter {
 public:
  virtual ~ScrollBarPainter() = default;
  // Paints the whole of `layout.bar` into `dc` (in the layout's coordinates).
  virtual void Paint(SkinManager& manager, HDC dc, const ScrollBarLayout& layout,
                     const ScrollBarLook& look) const = 0;
  // The colour of the square where a window's two scroll bars meet.
  virtual COLORREF SizeBoxColour(SkinManager& manager, HWND hwnd) const = 0;
};

// The painter of the loaded skin's flavour.
const ScrollBarPainter& ScrollBarPainterFor(const SkinManager& manager);

// Paints `layout` double-buffered into `dc` with the loaded skin's painter.
void PaintScrollBar(SkinManager& manager, HDC dc, const ScrollBarLayout& layout,
                    const ScrollBarLook& look);

}  // namespace blanquet
