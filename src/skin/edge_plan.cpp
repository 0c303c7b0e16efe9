#include "skin/edge_plan.h"

namespace blanquet {
namespace {

struct Pair {
  Colour top_left;
  Colour bottom_right;
};

// The colours of one pair of an edge: `bits` is the pair's part of the edge
// kind (kRaisedOuter ... kSunkenInner).
Pair PairColours(unsigned bits, bool outer, unsigned flags, const EdgeColours& c) {
  const bool soft = (flags & edge::kSoft) != 0;
  if (flags & edge::kMono) {
    return outer ? Pair{c.window_frame, c.window_frame} : Pair{c.window, c.window};
  }
  if (flags & edge::kFlat) return outer ? Pair{c.shadow, c.shadow} : Pair{c.face, c.face};
  switch (bits) {
    case edge::kRaisedOuter:
      return {soft ? c.highlight : c.light, c.dark_shadow};
    case edge::kSunkenOuter:
      return {soft ? c.dark_shadow : c.shadow, c.highlight};
    case edge::kRaisedInner:
      return {soft ? c.light : c.highlight, c.shadow};
    default:  // kSunkenInner
      return {soft ? c.shadow : c.dark_shadow, c.light};
  }
}

// The bars of one pair: right and bottom in the bottom-right colour, then
// left and top in the top-left colour, each shrinking the rectangle.
void Bars(Rect& r, unsigned flags, Pair pair, Size border, std::vector<EdgeFill>& fills) {
  if (flags & edge::kRight) {
    fills.push_back({Rect{r.right - border.cx, r.top, r.right, r.bottom}, pair.bottom_right});
    r.right -= border.cx;
  }
  if (flags & edge::kBottom) {
    fills.push_back({Rect{r.left, r.bottom - border.cy, r.right, r.bottom}, pair.bottom_right});
    r.bottom -= border.cy;
  }
  if (flags & edge::kLeft) {
    fills.push_back({Rect{r.left, r.top, r.left + border.cx, r.bottom}, pair.top_left});
    r.left += border.cx;
  }
  if (flags & edge::kTop) {
    fills.push_back({Rect{r.left, r.top, r.right, r.top + border.cy}, pair.top_left});
    r.top += border.cy;
  }
}

// A diagonal edge: one line across the rectangle, ending at the corner the
// flags name (top-right, top-left, bottom-left or bottom-right); a line
// that ends at the top takes the pair's top-left colour, one that ends at
// the bottom its bottom-right colour. The rectangle then shrinks on the
// sides named, so the inner pair's line lies inside the outer one's.
void Diagonal(Rect& r, unsigned flags, Pair pair, Size border, std::vector<EdgeLine>& lines) {
  if (r.IsEmpty()) return;
  const bool top = (flags & edge::kTop) != 0;
  const bool right = (flags & edge::kRight) != 0;
  const int x0 = r.left, x1 = r.right - 1, y0 = r.top, y1 = r.bottom - 1;
  EdgeLine line;
  if (top) {
    line = right ? EdgeLine{{x0, y1}, {x1, y0}, pair.top_left}
                 : EdgeLine{{x1, y1}, {x0, y0}, pair.top_left};
  } else {
    line = right ? EdgeLine{{x0, y0}, {x1, y1}, pair.bottom_right}
                 : EdgeLine{{x1, y0}, {x0, y1}, pair.bottom_right};
  }
  lines.push_back(line);
  if (flags & edge::kLeft) r.left += border.cx;
  if (flags & edge::kTop) r.top += border.cy;
  if (flags & edge::kRight) r.right -= border.cx;
  if (flags & edge::kBottom) r.bottom -= border.cy;
}

}  // namespace

EdgePlan PlanEdge(Rect rect, unsigned edge_kind, unsigned flags, const EdgeColours& colours,
                  Size border) {
  EdgePlan plan;
  if (flags & edge::kMono) flags |= edge::kFlat;
  const unsigned outer = edge_kind & 0x3;
  const unsigned inner = edge_kind & 0xC;
  if (outer == 0x3 || inner == 0xC) {
    plan.valid = false;
    plan.adjusted = rect;
    return plan;
  }
  const bool diagonal = (flags & edge::kDiagonal) != 0;
  Rect r = rect;
  for (const unsigned bits : {outer, inner}) {
    if (bits == 0) continue;
    const Pair pair = PairColours(bits, bits == outer, flags, colours);
    if (diagonal) {
      Diagonal(r, flags, pair, border, plan.lines);
    } else {
      Bars(r, flags, pair, border, plan.fills);
    }
  }
  if ((flags & edge::kMiddle) && !diagonal && !r.IsEmpty()) {
    plan.fills.push_back({r, (flags & edge::kMono) ? colours.window : colours.face});
  }
  plan.adjusted = r;
  return plan;
}

}  // namespace blanquet
