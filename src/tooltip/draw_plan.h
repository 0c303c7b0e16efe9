// The geometry of the draw manager's fills and strokes, worked out apart
// from the device: gradient bands, the fills of the background effects,
// tiles, frame and rule lines, the cell of an image strip.
#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"
#include "tooltip/effects.h"

namespace blanquet {

constexpr int kGradientBands = 64;

// The gradient from `begin` to `end` over `rect` (left to right when
// horizontal, else top to bottom) in 64 bands: band g spans start +
// g * extent / 64 to start + (g + 1) * extent / 64 and has every channel
// (begin * (64 - g) + end * g) / 64, so the last band is 63/64 of the way.
// Empty bands are left out.
std::vector<SolidFill> GradientBands(const Rect& rect, Colour begin, Colour end, bool horizontal);

// The fills of a background effect that is not a texture: the begin colour
// for "solid" and any unknown code, the gradients of 1..6 (halves split at
// the middle), nothing for "transparent" or a texture (7..15).
std::vector<SolidFill> EffectFills(const BackgroundFill& fill, const Rect& rect);

// Copies of a block laid in a grid from the top left of `area`; the last
// copies in each direction are cut to the area. Calls `tile` with each
// copy's rectangle, row by row (the copy is the part of the block from its
// own top left corner). A small block over a large area makes many copies,
// so they are handed out one by one rather than collected.
void ForEachTile(const Rect& area, int blockWidth, int blockHeight,
                 const std::function<void(const Rect& tile)>& tile);

// The pen of a border style.
enum class PenDash { kNone, kSolid, kDash, kDot, kDashDot, kDashDotDot };
// 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot, 0 or a width of 0 or
// less nothing, any other style solid.
PenDash PenDashOf(int borderStyle, int penWidth);

struct LineSegment {
  Point from;
  Point to;     // the last point is not drawn
  bool second;  // drawn in the second colour (right and bottom of a frame)
  friend bool operator==(const LineSegment& a, const LineSegment& b) {
    return a.from == b.from && a.to == b.to && a.second == b.second;
  }
};

// The lines of a frame of `rect` (right and bottom exclusive) for a pen of
// `penWidth`: left and top in the first colour, right and bottom in the
// second, each inset by half the pen width so that the pen stays inside;
// the double style adds a second frame inside, 2 * penWidth in. Nothing
// when the style draws nothing.
std::vector<LineSegment> FrameLines(const Rect& rect, int borderStyle, int penWidth);

// The lines of a rule from (x1, y1) to (x2, y2): one, and for the double
// style a second 2 * penWidth below a horizontal rule or right of another.
std::vector<LineSegment> RuleLines(Point from, Point to, int borderStyle, int penWidth);

// The pixels a solid pen `penWidth` wide covers along an axis-aligned line:
// across it, x - w / 2 .. x + (w - 1) / 2; along it, a one-pixel pen from
// the first point up to the last, which is left out, and a wider one (flat
// ends) from the lower end up to the higher. False for a slanted line.
bool SolidLineRect(const LineSegment& line, int penWidth, Rect* rect);

// The cell `index` of an image strip of `strip` size cut in cells of
// cellWidth by cellHeight, counted row by row; false when the strip has no
// such cell.
bool ImageCellRect(Size strip, int index, int cellWidth, int cellHeight, Rect* cell);

}  // namespace blanquet
