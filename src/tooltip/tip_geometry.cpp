#include "tooltip/tip_geometry.h"

#include <algorithm>

#include "base/mul_div.h"

namespace blanquet {
namespace {

// The place along the anchored edge first, the edge second: flips within
// one axis keep the window's size, which was worked out for the requested
// edge.
TipDirection FitAlongHorizontal(TipDirection d, int px, int W, int m, int L, int R) {
  switch (d) {
    case 0x00:
    case 0x10:
      // Sticks out on the right: the anchor goes to the right end, or to the
      // middle when that sticks out on the left.
      if (R < px + W - m) return px + m - W < L ? (d | 2) : (d ^ 1);
      return d;
    case 0x01:
    case 0x11:
      if (px + m - W < L) return R < px + W - m ? (d ^ 3) : (d ^ 1);
      return d;
    case 0x02:
    case 0x12:
      // Centred too near a side: the anchor goes to that side's end.
      if (m >= px - L) return d ^ 2;
      if (m >= R - px) return d ^ 3;
      return d;
    case 0x20:
    case 0x21:
    case 0x22:
      return R < px + W ? d ^ 0x10 : d;
    default:  // 0x30..0x32
      return px - W < L ? d ^ 0x10 : d;
  }
}

TipDirection FitAlongVertical(TipDirection d, int py, int H, int m, int T, int B) {
  switch (d) {
    case 0x00:
    case 0x01:
    case 0x02:
      return B < py + H ? d ^ 0x10 : d;
    case 0x10:
    case 0x11:
    case 0x12:
      return py - H < T ? d ^ 0x10 : d;
    case 0x20:
    case 0x30:
      if (B < py + H - m) return py + m - H < T ? (d | 2) : (d ^ 1);
      return d;
    case 0x21:
    case 0x31:
      if (py + m - H < T) return B < py + H - m ? (d ^ 3) : (d ^ 1);
      return d;
    default:  // 0x22, 0x32
      if (m >= py - T) return d ^ 2;
      if (m >= B - py) return d ^ 3;
      return d;
  }
}

// The anchor's offset along its edge of `length` pixels, for a cursor at
// `p` on a screen from `lo` to `hi`. A centred anchor moves off the middle
// when the tip would stick out on one side only, so that the tip ends at
// that side (at `hi` itself for an odd length too).
int AnchorAlongEdge(AnchorPlace place, int length, int p, int m, int lo, int hi) {
  switch (place) {
    case AnchorPlace::kNearStart:
      return m;
    case AnchorPlace::kNearEnd:
      return length - m;
    default: {
      const int half = length / 2;
      if (p + half <= hi && p - half < lo) return p - lo;
      if (p + half > hi && p - half >= lo) return p + length - hi;
      return half;
    }
  }
}

}  // namespace

TipShape ShapeDefaults(bool balloon) {
  if (balloon) return TipShape{16, 16, 12, 12, 12, 16, 16};
  return TipShape{0, 0, 3, 1, 0, 0, 0};
}

TipPlacement ChooseDirection(TipDirection requested, Point cursor, const Rect& body,
                             const Rect& text, const TipShape& shape, const Rect& screen) {
  TipDirection d = IsTipDirection(requested) ? requested : kTipDefaultDirection;
  const int L = screen.left, T = screen.top, R = screen.right, B = screen.bottom;
  const int px = cursor.x, py = cursor.y;
  const int m = shape.anchorMargin, k = shape.anchorHeight;

  int W = body.Width();
  int H = body.Height();
  if (IsHorizontalEdge(EdgeOf(d))) {
    H += k;
  } else {
    W += k;
  }
  d = FitAlongHorizontal(d, px, W, m, L, R);
  d = FitAlongVertical(d, py, H, m, T, B);

  Point a;
  switch (EdgeOf(d)) {
    case AnchorEdge::kTop:
      a = {AnchorAlongEdge(PlaceOf(d), W, px, m, L, R), 0};
      break;
    case AnchorEdge::kBottom:
      a = {AnchorAlongEdge(PlaceOf(d), W, px, m, L, R), H};
      break;
    case AnchorEdge::kLeft:
      a = {0, AnchorAlongEdge(PlaceOf(d), H, py, m, T, B)};
      break;
    case AnchorEdge::kRight:
      a = {W, AnchorAlongEdge(PlaceOf(d), H, py, m, T, B)};
      break;
  }

  // What the place along the edge left sticking out at its open end.
  switch (d) {
    case 0x00:
    case 0x02:
    case 0x10:
    case 0x12:
      if (px - a.x < L) a.x = px - L;
      break;
    case 0x01:
    case 0x11:
      if (R < px + W - a.x) a.x = px + W - R;
      break;
    case 0x21:
    case 0x31:
      if (B < py + H - a.y) a.y = py + H - B;
      break;
    default:  // 0x20, 0x22, 0x30, 0x32
      if (py - a.y < T) a.y = py - T;
      break;
  }

  TipPlacement placed;
  placed.direction = d;
  placed.window = Size{W, H};
  placed.anchor = a;
  placed.body = body;
  placed.text = text;
  const int dx = EdgeOf(d) == AnchorEdge::kLeft ? k : 0;
  const int dy = EdgeOf(d) == AnchorEdge::kTop ? k : 0;
  for (Rect* r : {&placed.body, &placed.text}) {
    *r = Rect{r->left + dx, r->top + dy, r->right + dx, r->bottom + dy};
  }
  return placed;
}

TipOutline OutlineOf(TipDirection direction, Point anchor, Size window, const TipShape& shape) {
  const int k = shape.anchorHeight, m = shape.anchorMargin, w = shape.anchorWidth;
  TipOutline outline;
  Rect& box = outline.bodyBox;
  box = Rect{0, 0, window.cx, window.cy};
  const AnchorEdge edge = EdgeOf(direction);
  switch (edge) {
    case AnchorEdge::kTop:
      box.top = k;
      break;
    case AnchorEdge::kBottom:
      box.bottom = window.cy - k;
      break;
    case AnchorEdge::kLeft:
      box.left = k;
      break;
    case AnchorEdge::kRight:
      box.right = window.cx - k;
      break;
  }
  if (k == 0 || w == 0) return outline;

  // The base: along the edge from `from` to `to`, on the line `at`.
  const bool horizontal = IsHorizontalEdge(edge);
  const int start = horizontal ? box.left : box.top;
  const int end = horizontal ? box.right : box.bottom;
  const int apex = horizontal ? anchor.x : anchor.y;
  int from = 0;
  int to = 0;
  switch (PlaceOf(direction)) {
    case AnchorPlace::kNearStart:
      from = start + m;
      to = start + m + w;
      break;
    case AnchorPlace::kNearEnd:
      from = end - m;
      to = end - m - w;
      break;
    default:
      from = apex - w / 2;
      to = from + w;
      break;
  }
  int at = 0;
  switch (edge) {
    case AnchorEdge::kTop:
      at = box.top;
      break;
    case AnchorEdge::kBottom:
      at = box.bottom;
      break;
    case AnchorEdge::kLeft:
      at = box.left;
      break;
    case AnchorEdge::kRight:
      at = box.right;
      break;
  }
  outline.triangle = true;
  outline.points[0] = anchor;
  outline.points[1] = horizontal ? Point{from, at} : Point{at, from};
  outline.points[2] = horizontal ? Point{to, at} : Point{at, to};
  return outline;
}

AnchorStrip AnchorStripOf(TipDirection direction, Size window, const Rect& body, int anchorHeight) {
  const int k = anchorHeight, W = window.cx, H = window.cy;
  switch (EdgeOf(direction)) {
    case AnchorEdge::kTop:
      return {Rect{0, 0, W, k}, Rect{body.left, body.top + 1, body.right, body.top + 2}};
    case AnchorEdge::kBottom:
      return {Rect{0, H - k, W, H}, Rect{body.left, body.bottom - 1, body.right, body.bottom}};
    case AnchorEdge::kLeft:
      return {Rect{0, 0, k, H}, Rect{body.left + 1, body.top, body.left + 2, body.bottom}};
    default:
      return {Rect{W - k, 0, W, H}, Rect{body.right - 1, body.top, body.right, body.bottom}};
  }
}

int ShadowMaskGrey(int darknessPercent, int transparencyPercent) {
  const int a = MulDiv(255, 100 - darknessPercent, 100) & 0xFF;
  const int n = std::clamp(transparencyPercent, 0, 100);
  return a + (255 - a) * n / 100;
}

}  // namespace blanquet
