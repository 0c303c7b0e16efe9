// The edges DrawEdge draws for the skin, as solid bars and diagonal lines in
// the skin's edge colours: the outer pair of an edge first, then the inner
// pair, each side one border wide.
#pragma once

#include <vector>

#include "base/geometry.h"

namespace blanquet {

// The edge and border flags of DrawEdge, by value.
namespace edge {
constexpr unsigned kRaisedOuter = 0x1, kSunkenOuter = 0x2, kRaisedInner = 0x4, kSunkenInner = 0x8;
constexpr unsigned kLeft = 0x1, kTop = 0x2, kRight = 0x4, kBottom = 0x8, kDiagonal = 0x10,
                   kMiddle = 0x800, kSoft = 0x1000, kAdjust = 0x2000, kFlat = 0x4000,
                   kMono = 0x8000;
}  // namespace edge

struct EdgeColours {
  Colour light = 0;                                   // COLOR_3DLIGHT now
  Colour highlight = 0, shadow = 0, dark_shadow = 0;  // the skin's edge colours
  Colour window_frame = 0, window = 0, face = 0;      // COLOR_WINDOWFRAME, _WINDOW, _BTNFACE
};

// A bar of an edge: a rectangle in one colour.
using EdgeFill = SolidFill;

// A line from `from` to `to`, both ends drawn.
struct EdgeLine {
  Point from;
  Point to;
  Colour colour;
};

struct EdgePlan {
  bool valid = true;  // false: an edge pair with both of its bits set
  std::vector<EdgeFill> fills;
  std::vector<EdgeLine> lines;
  Rect adjusted;  // the rectangle inside the edges drawn
};

// What DrawEdge(rect, edge_kind, flags) draws; `border` is SM_CXBORDER and
// SM_CYBORDER.
EdgePlan PlanEdge(Rect rect, unsigned edge_kind, unsigned flags, const EdgeColours& colours,
                  Size border);

}  // namespace blanquet
