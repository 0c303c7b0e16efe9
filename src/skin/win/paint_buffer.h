// Double-buffered painting: a memory bitmap the size of a rectangle of a
// target device context, whose origin is moved so that the drawing code
// uses the target's coordinates; Finish copies it to the target in one
// blit, so the window never shows a half-drawn state.
#pragma once

#include <windows.h>

#include "base/win/gdi.h"

namespace blanquet {

class PaintBuffer {
 public:
  PaintBuffer(HDC target, const RECT& rect)
      : target_(target),
        rect_(rect),
        bitmap_(::CreateCompatibleBitmap(target, Width(), Height())),
        dc_(bitmap_ ? ::CreateCompatibleDC(target) : nullptr),
        selection_(dc_.Get(), bitmap_.Get()) {
    if (Valid()) ::SetWindowOrgEx(dc_.Get(), rect.left, rect.top, nullptr);
  }
  PaintBuffer(const PaintBuffer&) = delete;
  PaintBuffer& operator=(const PaintBuffer&) = delete;

  // Where to draw: the buffer, or the target itself when no buffer could
  // be made (drawing still happens, only not flicker-free).
  HDC Get() const { return Valid() ? dc_.Get() : target_; }
  bool Valid() const { return selection_.Selected(); }

  // Copies the buffer to the target.
  void Finish() const {
    if (!Valid()) return;
    ::BitBlt(target_, rect_.left, rect_.top, Width(), Height(), dc_.Get(), rect_.left, rect_.top,
             SRCCOPY);
  }

 private:
  int Width() const { return rect_.right > rect_.left ? rect_.right - rect_.left : 1; }
  int Height() const { return rect_.bottom > rect_.top ? rect_.bottom - rect_.top : 1; }

  HDC target_;
  RECT rect_;
  UniqueBitmap bitmap_;
  UniqueMemoryDc dc_;
  SelectionGuard selection_;
};

// A one-pixel rectangle along the inside of `rect`.
inline void FrameSolidRect(HDC dc, const RECT& rect, COLORREF colour) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  FillSolidRect(dc, RECT{rect.left, rect.top, rect.right, rect.top + 1}, colour);
  FillSolidRect(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
  FillSolidRect(dc, RECT{rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}, colour);
  FillSolidRect(dc, RECT{rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}, colour);
}

// A one-pixel rectangle with its top and left sides in `top_left` and its
// bottom and right in `bottom_right`.
inline void Frame3dRect(HDC dc, const RECT& rect, COLORREF top_left, COLORREF bottom_right) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  FillSolidRect(dc, RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, top_left);
  FillSolidRect(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, top_left);
  FillSolidRect(dc, RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, bottom_right);
  FillSolidRect(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottom_right);
}

}  // namespace blanquet
