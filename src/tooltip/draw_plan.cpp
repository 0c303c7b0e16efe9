/*
 * Turns tooltip background effects, borders and image strips into plain geometry: solid fills,
 * line segments and rectangles, with no drawing of its own. EffectFills splits a background into
 * gradient bands from GradientBands, or into one fill. FrameLines and RuleLines give border
 * segments, whose pen PenDashOf picks. SolidLineRect turns a straight segment into the rectangle a
 * solid pen covers.
 */
#include "tooltip/draw_plan.h"

#include <algorithm>
#include <cstdint>

#include "tooltip/textures.h"

namespace blanquet {
namespace {

// The weights sum to kGradientBands and the shift divides by 64: with weights 48 and 16, begin 0
// and end 255 give 255*16 >> 6 = 63.
std::uint8_t BandChannel(std::uint8_t begin, std::uint8_t end, int g) {
  return static_cast<std::uint8_t>((begin * (kGradientBands - g) + end * g) >> 6);
}

void Append(std::vector<SolidFill>& fills, const std::vector<SolidFill>& more) {
  fills.insert(fills.end(), more.begin(), more.end());
}

}  // namespace

// Band edges are start + g*extent/kGradientBands in 64 bits, so narrow rects lose bands. Were
// kGradientBands 8 and extent 3, the edges would be 0,0,0,1,1,1,2,2,3, and only bands 2, 5 and 7
// would remain, each keeping its own g's colour.
std::vector<SolidFill> GradientBands(const Rect& rect, Colour begin, Colour end, bool horizontal) {
  std::vector<SolidFill> bands;
  if (rect.IsEmpty()) return bands;
  const std::int64_t start = horizontal ? rect.left : rect.top;
  const std::int64_t extent =
      horizontal ? std::int64_t(rect.right) - rect.left : std::int64_t(rect.bottom) - rect.top;
  for (int g = 0; g < kGradientBands; ++g) {
    const int from = static_cast<int>(start + g * extent / kGradientBands);
    const int to = static_cast<int>(start + (g + 1) * extent / kGradientBands);
    if (from >= to) continue;
    Rect band = rect;
    if (horizontal) {
      band.left = from;
      band.right = to;
    } else {
      band.top = from;
      band.bottom = to;
    }
    bands.push_back({band, Rgb(BandChannel(RedOf(begin), RedOf(end), g),
                               BandChannel(GreenOf(begin), GreenOf(end), g),
                               BandChannel(BlueOf(begin), BlueOf(end), g))});
  }
  return bands;
}

std::vector<SolidFill> EffectFills(const BackgroundFill& fill, const Rect& rect) {
  std::vector<SolidFill> fills;
  const int effect = fill.effect;
  if (rect.IsEmpty() || effect == kEffectTransparent || IsTextureEffect(effect)) return fills;
  const Colour begin = fill.begin;
  const Colour middle = fill.middle;
  const Colour end = fill.end;

  // Midpoints round down, so an odd size gives the extra pixel to the right or bottom half: left 0
  // and right 5 give halves 0..2 and 2..5.
  const int midX = static_cast<int>(rect.left + (std::int64_t(rect.right) - rect.left) / 2);
  const int midY = static_cast<int>(rect.top + (std::int64_t(rect.bottom) - rect.top) / 2);
  const Rect left{rect.left, rect.top, midX, rect.bottom};
  const Rect right{midX, rect.top, rect.right, rect.bottom};
  const Rect top{rect.left, rect.top, rect.right, midY};
  const Rect bottom{rect.left, midY, rect.right, rect.bottom};
  switch (effect) {
    case kEffectHGradient:
      return GradientBands(rect, begin, end, true);
    case kEffectVGradient:
      return GradientBands(rect, begin, end, false);
    case kEffectHCGradient:
      fills = GradientBands(left, begin, end, true);
      Append(fills, GradientBands(right, end, begin, true));
      return fills;
    case kEffectVCGradient:
      fills = GradientBands(top, begin, end, false);
      Append(fills, GradientBands(bottom, end, begin, false));
      return fills;
    case kEffect3HGradient:
      fills = GradientBands(left, begin, middle, true);
      Append(fills, GradientBands(right, middle, end, true));
      return fills;
    case kEffect3VGradient:
      fills = GradientBands(top, begin, middle, false);
      Append(fills, GradientBands(bottom, middle, end, false));
      return fills;
    // Any other effect value, known or not, fills the whole rect with begin.
    default:
      fills.push_back({rect, begin});
      return fills;
  }
}

// Tiles go row by row and are cut at the right and bottom edges: width 10 with blocks of 4 gives
// 0..4, 4..8 and 8..10. The 64-bit counters keep x + blockWidth from overflowing.
void ForEachTile(const Rect& area, int blockWidth, int blockHeight,
                 const std::function<void(const Rect& tile)>& tile) {
  if (area.IsEmpty() || blockWidth <= 0 || blockHeight <= 0) return;
  for (std::int64_t y = area.top; y < area.bottom; y += blockHeight) {
    for (std::int64_t x = area.left; x < area.right; x += blockWidth) {
      tile(Rect{static_cast<int>(x), static_cast<int>(y),
                static_cast<int>(std::min<std::int64_t>(x + blockWidth, area.right)),
                static_cast<int>(std::min<std::int64_t>(y + blockHeight, area.bottom))});
    }
  }
}

// Style 0 or a non-positive width means no line; styles 2 to 5 are dashed, and any other value, 1
// and 6 included, is solid.
PenDash PenDashOf(int borderStyle, int penWidth) {
  if (borderStyle == 0 || penWidth <= 0) return PenDash::kNone;
  switch (borderStyle) {
    case 2:
      return PenDash::kDash;
    case 3:
      return PenDash::kDot;
    case 4:
      return PenDash::kDashDot;
    case 5:
      return PenDash::kDashDotDot;
    default:
      return PenDash::kSolid;
  }
}

namespace {

// A pen of width w drawn along x covers x - w / 2 .. x + (w - 1) / 2.
void AddFrame(std::vector<LineSegment>& lines, const Rect& r, int w) {
  // With w 3 on 0..10, leftX 1 covers 0..2 and rightX 8 covers 7..9, so both edges stay inside the
  // rect.
  const int leftX = r.left + w / 2;
  const int topY = r.top + w / 2;
  const int rightX = r.right - 1 - (w - 1) / 2;
  const int bottomY = r.bottom - 1 - (w - 1) / 2;
  lines.push_back({{leftX, r.top}, {leftX, r.bottom}, false});
  lines.push_back({{r.left, topY}, {r.right, topY}, false});
  lines.push_back({{rightX, r.top}, {rightX, r.bottom}, true});
  lines.push_back({{r.left, bottomY}, {r.right, bottomY}, true});
}

}  // namespace

std::vector<LineSegment> FrameLines(const Rect& rect, int borderStyle, int penWidth) {
  std::vector<LineSegment> lines;
  if (PenDashOf(borderStyle, penWidth) == PenDash::kNone || rect.IsEmpty()) return lines;
  AddFrame(lines, rect, penWidth);
  // Style 6 adds a frame inset by two pen widths, which leaves a gap of one pen width; the inner
  // frame is dropped when the inset rect is empty.
  if (borderStyle == 6) {
    const int in = 2 * penWidth;
    const Rect inner{rect.left + in, rect.top + in, rect.right - in, rect.bottom - in};
    if (!inner.IsEmpty()) AddFrame(lines, inner, penWidth);
  }
  return lines;
}

std::vector<LineSegment> RuleLines(Point from, Point to, int borderStyle, int penWidth) {
  std::vector<LineSegment> lines;
  if (PenDashOf(borderStyle, penWidth) == PenDash::kNone) return lines;
  lines.push_back({from, to, false});
  // A horizontal rule's copy goes below it; any other rule, diagonals included, is copied to the
  // right.
  if (borderStyle == 6) {
    const int offset = 2 * penWidth;
    if (from.y == to.y) {
      lines.push_back({{from.x, from.y + offset}, {to.x, to.y + offset}, false});
    } else {
      lines.push_back({{from.x + offset, from.y}, {to.x + offset, to.y}, false});
    }
  }
  return lines;
}

// Only horizontal and vertical segments get a rectangle; otherwise the result is false and *rect
// is untouched. Across the line the pen covers w pixels from y - w/2, matching AddFrame.
bool SolidLineRect(const LineSegment& line, int penWidth, Rect* rect) {
  const Point a = line.from;
  const Point b = line.to;
  const int w = std::max(penWidth, 1);
  // Along the line: a one-pixel pen leaves out the last point, [a, b) going
  // forward and (b, a] going back; a wider pen with flat ends covers from
  // the lower end to the higher, whichever way it goes.
  auto along = [w](int from, int to, int* low, int* high) {
    // With w 1, going from 5 back to 2 gives 3..6, which covers 3, 4 and 5 and leaves out 2.
    const bool back = from > to && w == 1;
    *low = std::min(from, to) + (back ? 1 : 0);
    *high = std::max(from, to) + (back ? 1 : 0);
  };
  if (a.y == b.y) {
    along(a.x, b.x, &rect->left, &rect->right);
    rect->top = a.y - w / 2;
    rect->bottom = rect->top + w;
    return true;
  }
  if (a.x == b.x) {
    along(a.y, b.y, &rect->top, &rect->bottom);
    rect->left = a.x - w / 2;
    rect->right = rect->left + w;
    return true;
  }
  return false;
}

// Cells run left to right, then down, and partial cells are dropped by the divisions. A 100 by 32
// strip with 16 by 16 cells has 6 columns and 2 rows, so index 7 is at 16,16. *cell is untouched
// on false.
bool ImageCellRect(Size strip, int index, int cellWidth, int cellHeight, Rect* cell) {
  if (cellWidth <= 0 || cellHeight <= 0 || index < 0) return false;
  const int columns = strip.cx / cellWidth;
  const int rows = strip.cy / cellHeight;
  if (columns <= 0 || rows <= 0 || index >= std::int64_t(columns) * rows) return false;
  const int left = index % columns * cellWidth;
  const int top = index / columns * cellHeight;
  *cell = Rect{left, top, left + cellWidth, top + cellHeight};
  return true;
}

}  // namespace blanquet
