// Where a balloon tip goes and what shape it has: the choice of the edge
// that carries the anchor (so that the tip stays on the screen), the anchor
// point that touches the cursor, the outline of body and anchor, the strip
// the anchor stands in, and the grey of the shadow mask. Pure arithmetic on
// the portable types; the tooltip window turns it into a region and pixels.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace blanquet {

// A direction code: the edge that carries the anchor in the high nibble,
// the anchor's place along that edge in the low one.
//
//   0x00 0x01 0x02  top edge     tip below the cursor   near left, near right, centred
//   0x10 0x11 0x12  bottom edge  tip above the cursor
//   0x20 0x21 0x22  left edge    tip right of it        near top, near bottom, centred
//   0x30 0x31 0x32  right edge   tip left of it
using TipDirection = std::uint32_t;
constexpr TipDirection kTipDefaultDirection = 0x10;

enum class AnchorEdge { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };
enum class AnchorPlace { kNearStart = 0, kNearEnd = 1, kCentred = 2 };

constexpr AnchorEdge EdgeOf(TipDirection d) { return static_cast<AnchorEdge>((d >> 4) & 3); }
constexpr AnchorPlace PlaceOf(TipDirection d) { return static_cast<AnchorPlace>(d & 0xF); }
constexpr bool IsHorizontalEdge(AnchorEdge e) {
  return e == AnchorEdge::kTop || e == AnchorEdge::kBottom;
}
// One of the twelve codes above.
constexpr bool IsTipDirection(TipDirection d) { return d <= 0x32 && (d & 0xF) <= 2; }

// The outline's measures, in pixels.
struct TipShape {
  int cornerWidth = 0;
  int cornerHeight = 0;
  int marginX = 0;  // between the text and the body's edges
  int marginY = 0;
  int anchorWidth = 0;   // the triangle's base
  int anchorHeight = 0;  // how far the triangle stands out of the body
  int anchorMargin = 0;  // from the corner of its edge to the triangle
};

// The balloon (rounded, with an anchor) or the plain box.
TipShape ShapeDefaults(bool balloon);

// Where a tip of a given body goes.
struct TipPlacement {
  TipDirection direction = kTipDefaultDirection;  // the code after fitting
  Size window;                                    // body and anchor strip, without the shadow
  Point anchor;  // the anchor's point, window-local: it touches the cursor
  Rect body;     // window-local, the strip left out
  Rect text;     // window-local
};

// Fits a tip whose body is `body` (text at `text` inside it, both with
// their top left at 0, 0) beside `cursor` on `screen` (the virtual screen:
// its origin may be negative). The requested edge is kept when the tip fits
// on that side and moved to the opposite one when it does not; along the
// edge the anchor moves toward the end that keeps the tip on the screen.
// A code outside the twelve counts as the default, 0x10.
TipPlacement ChooseDirection(TipDirection requested, Point cursor, const Rect& body,
                             const Rect& text, const TipShape& shape, const Rect& screen);

// The outline of a placed tip: the rounded body (its corners from the
// shape) and the triangle whose point is the anchor.
struct TipOutline {
  Rect bodyBox;  // the window less the anchor strip
  bool triangle = false;
  Point points[3];  // the anchor point, then the base on the body's edge
};
TipOutline OutlineOf(TipDirection direction, Point anchor, Size window, const TipShape& shape);

// The anchor strip of a placed tip, and the one line of the body (a row or
// a column, right and bottom exclusive) that is repeated over it so that
// the anchor has the body's background.
struct AnchorStrip {
  Rect strip;
  Rect line;
};
AnchorStrip AnchorStripOf(TipDirection direction, Size window, const Rect& body, int anchorHeight);

// The grey in which the tip's outline is painted into the shadow mask
// (white: no shadow): `darkness` percent of shadow for an opaque tip, and
// lighter the more of the screen shows through the tip.
int ShadowMaskGrey(int darknessPercent, int transparencyPercent);

}  // namespace blanquet
