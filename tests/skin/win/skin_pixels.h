// Pixels read back for the skin's tests under Wine: what the screen shows of
// a window, and what the loaded skin holds in an image.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "skin/image.h"

namespace blanquet::testing {

// A pixel of a window, frame included, as the screen shows it.
inline COLORREF WindowPixel(HWND hwnd, int x, int y) {
  HDC dc = ::GetWindowDC(hwnd);
  const COLORREF c = ::GetPixel(dc, x, y);
  ::ReleaseDC(hwnd, dc);
  return c;
}

// A pixel of a skin image (top row 0), as the loaded skin holds it.
inline COLORREF ImagePixel(const SkinImage& image, int x, int y) {
  const Size size = image.size();
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) * size.cy);
  HDC screen = ::GetDC(nullptr);
  ::GetDIBits(screen, static_cast<HBITMAP>(image.handle()), 0, size.cy, pixels.data(), &info,
              DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  const std::uint32_t p = pixels[static_cast<std::size_t>(y) * size.cx + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

}  // namespace blanquet::testing
