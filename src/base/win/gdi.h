// Owners for GDI objects and modules: each deletes or releases what it
// holds, and a selection guard puts back what it replaced, so that every path
// out of a drawing routine leaves the device contexts as found.
#pragma once

#include <windows.h>

#include <cstring>
#include <vector>

#include "base/geometry.h"
#include "base/win/convert.h"
#include "base/win/unique_handle.h"

namespace blanquet {

template <typename Handle>
struct GdiObjectTraits {
  using Type = Handle;
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { ::DeleteObject(h); }
};
using UniqueBitmap = UniqueResource<GdiObjectTraits<HBITMAP>>;
using UniqueBrush = UniqueResource<GdiObjectTraits<HBRUSH>>;
using UniquePen = UniqueResource<GdiObjectTraits<HPEN>>;
using UniqueFont = UniqueResource<GdiObjectTraits<HFONT>>;
using UniqueRegion = UniqueResource<GdiObjectTraits<HRGN>>;
using UniqueGdiObject = UniqueResource<GdiObjectTraits<HGDIOBJ>>;

// Modules loaded with LoadLibrary or LoadLibraryEx.
struct ModuleTraits {
  using Type = HMODULE;
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { ::FreeLibrary(h); }
};
using UniqueModule = UniqueResource<ModuleTraits>;

// Memory device contexts (CreateCompatibleDC).
struct MemoryDcTraits {
  using Type = HDC;
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { ::DeleteDC(h); }
};
using UniqueMemoryDc = UniqueResource<MemoryDcTraits>;

struct IconTraits {
  using Type = HICON;
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { ::DestroyIcon(h); }
};
using UniqueIcon = UniqueResource<IconTraits>;

// The colour and mask bitmaps of an icon (GetIconInfo), owned.
struct IconBitmaps {
  UniqueBitmap colour;  // null for a monochrome icon
  UniqueBitmap mask;    // twice the height (AND above XOR) for a monochrome icon
  ICONINFO info{};
};

// Reads the bitmaps of `icon`; false when it is no icon.
inline bool ReadIcon(HICON icon, IconBitmaps* out) {
  if (icon == nullptr || !::GetIconInfo(icon, &out->info)) return false;
  out->colour.Reset(out->info.hbmColor);
  out->mask.Reset(out->info.hbmMask);
  return out->mask.Valid();
}

// A top-down 32-bit section of black pixels, selected nowhere; `bits`
// receives its pixels (null, with an empty owner, when it cannot be made).
inline UniqueBitmap CreateDib32Bitmap(int width, int height, void** bits) {
  *bits = nullptr;
  if (width <= 0 || height <= 0) return UniqueBitmap();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
  if (!bitmap || *bits == nullptr) {
    *bits = nullptr;
    return UniqueBitmap();
  }
  std::memset(*bits, 0, static_cast<std::size_t>(width) * height * 4);
  return bitmap;
}

// Selects an object into a device context and selects the previous one back
// when it goes out of scope. Declare it after the owner of the object, so
// that the object is deselected before it is deleted.
class SelectionGuard {
 public:
  SelectionGuard(HDC dc, HGDIOBJ object) : dc_(dc) {
    if (dc_ != nullptr && object != nullptr) previous_ = ::SelectObject(dc_, object);
  }
  ~SelectionGuard() { Restore(); }
  SelectionGuard(const SelectionGuard&) = delete;
  SelectionGuard& operator=(const SelectionGuard&) = delete;
  bool Selected() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }
  // Puts the previous object back now.
  void Restore() {
    if (Selected()) ::SelectObject(dc_, previous_);
    previous_ = nullptr;
  }

 private:
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

// The text and background colours of a device context, put back on scope
// exit. They colour monochrome bitmaps copied into colour ones.
class DcColoursGuard {
 public:
  DcColoursGuard(HDC dc, COLORREF text, COLORREF background)
      : dc_(dc), text_(::SetTextColor(dc, text)), background_(::SetBkColor(dc, background)) {}
  ~DcColoursGuard() {
    ::SetTextColor(dc_, text_);
    ::SetBkColor(dc_, background_);
  }
  DcColoursGuard(const DcColoursGuard&) = delete;
  DcColoursGuard& operator=(const DcColoursGuard&) = delete;

 private:
  HDC dc_;
  COLORREF text_;
  COLORREF background_;
};

// The stretch mode of a device context, put back on scope exit.
class StretchModeGuard {
 public:
  StretchModeGuard(HDC dc, int mode) : dc_(dc), previous_(::SetStretchBltMode(dc, mode)) {}
  ~StretchModeGuard() {
    if (previous_ != 0) ::SetStretchBltMode(dc_, previous_);
  }
  StretchModeGuard(const StretchModeGuard&) = delete;
  StretchModeGuard& operator=(const StretchModeGuard&) = delete;

 private:
  HDC dc_;
  int previous_;
};

// Fills `rect` with `colour` without making a brush: ExtTextOut's opaque
// rectangle in the colour, the context's background colour put back.
inline void FillSolidRect(HDC dc, const RECT& rect, COLORREF colour) {
  const COLORREF previous = ::SetBkColor(dc, colour);
  ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(dc, previous);
}
inline void FillSolidRect(HDC dc, const Rect& rect, Colour colour) {
  FillSolidRect(dc, ToRECT(rect), colour);
}

// Fills each rectangle with its colour.
inline void FillSolids(HDC dc, const std::vector<SolidFill>& fills) {
  for (const SolidFill& fill : fills) FillSolidRect(dc, fill.rect, fill.colour);
}

// A window's device context (GetDC), released on scope exit.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : WindowDc(window, ::GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 protected:
  // Takes `dc`, a context of `window` that ReleaseDC releases.
  WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

 private:
  HWND window_;
  HDC dc_;
};

// The device context of a whole window, its frame included (GetWindowDC),
// released on scope exit.
class WholeWindowDc : public WindowDc {
 public:
  explicit WholeWindowDc(HWND window) : WindowDc(window, ::GetWindowDC(window)) {}
};

// The screen's device context, released on scope exit.
class ScreenDc : public WindowDc {
 public:
  ScreenDc() : WindowDc(nullptr) {}
};

// A bitmap selected into a memory device context of its own, for copying
// from or to it; deselected and the context deleted on scope exit (the
// bitmap itself stays the caller's).
class BitmapDc {
 public:
  explicit BitmapDc(HBITMAP bitmap)
      : dc_(bitmap != nullptr ? ::CreateCompatibleDC(nullptr) : nullptr),
        selection_(dc_.Get(), bitmap) {}
  bool Valid() const { return dc_.Valid() && selection_.Selected(); }
  HDC Get() const { return dc_.Get(); }

 private:
  UniqueMemoryDc dc_;
  SelectionGuard selection_;
};

}  // namespace blanquet
