// Small value types for portable code; each converts 1:1 to its Windows
// counterpart (base/win/convert.h).
#pragma once

#include <cstdint>

namespace blanquet {

// A colour as Windows keeps it: 0x00BBGGRR.
using Colour = std::uint32_t;

// Red goes in the low byte and blue in bits 16 to 23, so Rgb(1, 2, 3) is 0x00030201.
constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Colour(r) | Colour(g) << 8 | Colour(b) << 16;
}
// Each channel shifts its byte down and truncates to 8 bits, so BlueOf(0x00030201) is 3.
constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>(c >> 16); }

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(Point a, Point b) { return !(a == b); }
};

struct Size {
  int cx = 0;
  int cy = 0;
  friend bool operator==(Size a, Size b) { return a.cx == b.cx && a.cy == b.cy; }
  friend bool operator!=(Size a, Size b) { return !(a == b); }
};

// Half-open: right and bottom lie outside, so {0, 0, 10, 5} has Width 10 and contains (9, 4) but
// not (10, 4).
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // A rectangle with right <= left or bottom <= top counts as empty, whether Width or Height is
  // then zero or negative.
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
  friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

// A rectangle filled with one colour.
struct SolidFill {
  Rect rect;
  Colour colour = 0;
  // Two fills are equal only when both the rectangle and the colour match.
  friend bool operator==(const SolidFill& a, const SolidFill& b) {
    return a.rect == b.rect && a.colour == b.colour;
  }
};

}  // namespace blanquet
