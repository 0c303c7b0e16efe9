/*
 * Builds a section whose context, bitmap and selection are made one after another, so a failed
 * step leaves the later members empty and Valid() false; Detach undoes the selection before it
 * hands the bitmap out.
 */
#include "tooltip/win/dib.h"

namespace blanquet {

// Members are initialised in declaration order: bits_ is set to null before bitmap_ writes the
// section's address into it, and the selection needs both dc_ and bitmap_.
Dib32::Dib32(int width, int height)
    : width_(width),
      height_(height),
      dc_(width > 0 && height > 0 ? ::CreateCompatibleDC(nullptr) : nullptr),
      bitmap_(dc_ ? CreateDib32Bitmap(width, height, &bits_) : UniqueBitmap()),
      selection_(dc_.Get(), bitmap_.Get()) {}

PixelView Dib32::Pixels() const {
  // GDI may batch drawing, so it is flushed before the pointer is handed out; pixels just drawn
  // through Dc() are then in memory.
  if (!Valid()) return PixelView{};
  ::GdiFlush();
  return PixelView{static_cast<Pixel*>(bits_), width_, height_};
}

bool Dib32::CopyFrom(HDC source, int x, int y) {
  return Valid() && source != nullptr &&
         ::BitBlt(dc_.Get(), 0, 0, width_, height_, source, x, y, SRCCOPY);
}

bool Dib32::CopyTo(HDC destination, int x, int y, DWORD rop) const {
  return Valid() && destination != nullptr &&
         ::BitBlt(destination, x, y, width_, height_, dc_.Get(), 0, 0, rop);
}

bool Dib32::LoadBitmap(HBITMAP bitmap) {
  BITMAP info{};
  if (!Valid() || bitmap == nullptr || !::GetObject(bitmap, sizeof info, &info)) return false;
  BitmapDc source(bitmap);
  if (!source.Valid()) return false;
  // A monochrome source: 0 bits black, 1 bits white.
  DcColoursGuard colours(dc_.Get(), RGB(0, 0, 0), RGB(255, 255, 255));
  // Equal sizes are copied unchanged. Otherwise COLORONCOLOR stretches by dropping or repeating
  // rows and columns rather than blending them.
  if (info.bmWidth == width_ && info.bmHeight == height_) {
    return ::BitBlt(dc_.Get(), 0, 0, width_, height_, source.Get(), 0, 0, SRCCOPY);
  }
  StretchModeGuard mode(dc_.Get(), COLORONCOLOR);
  return ::StretchBlt(dc_.Get(), 0, 0, width_, height_, source.Get(), 0, 0, info.bmWidth,
                      info.bmHeight, SRCCOPY);
}

UniqueBitmap Dib32::Detach() {
  // The section is deselected first. Clearing bits_ makes Valid() false, and the zero size makes
  // later copies empty.
  selection_.Restore();
  bits_ = nullptr;
  width_ = height_ = 0;
  return std::move(bitmap_);
}

}  // namespace blanquet
