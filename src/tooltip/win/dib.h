// Dib32: a top-down 32-bit device-independent section selected into a
// memory device context of its own, so that the device can draw into it and
// portable code can work on its pixels.
#pragma once

#include <windows.h>

#include "base/win/gdi.h"
#include "tooltip/pixels.h"

namespace blanquet {

class Dib32 {
 public:
  // Black pixels. Not Valid() when the size is empty or the section or its
  // context cannot be made.
  Dib32(int width, int height);
  Dib32(const Dib32&) = delete;
  Dib32& operator=(const Dib32&) = delete;

  bool Valid() const { return bits_ != nullptr && selection_.Selected(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  HDC Dc() const { return dc_.Get(); }
  HBITMAP Bitmap() const { return bitmap_.Get(); }

  // The pixels, after every pending drawing into the section is done.
  PixelView Pixels() const;

  // Copies from a device context / to one, at the section's full size.
  bool CopyFrom(HDC source, int x, int y);
  bool CopyTo(HDC destination, int x, int y, DWORD rop = SRCCOPY) const;

  // Copies `bitmap`, stretched to the section's size when its own size
  // differs (monochrome bitmaps in black and white).
  bool LoadBitmap(HBITMAP bitmap);

  // Deselects the section and hands it over (the Dib32 is then empty).
  UniqueBitmap Detach();

 private:
  int width_ = 0;
  int height_ = 0;
  void* bits_ = nullptr;
  UniqueMemoryDc dc_;
  UniqueBitmap bitmap_;
  SelectionGuard selection_;
};

}  // namespace blanquet
