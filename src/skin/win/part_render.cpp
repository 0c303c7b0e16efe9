/*
 * Turns the plans of skin/part_layout.h into GDI calls. DrawPartBackground and DrawGlyph ask for a
 * plan and hand its images to DrawImage, which copies every nine-cell piece either straight,
 * alpha-blended, or through a scratch bitmap filled with the key colour and then copied with that
 * colour left out. DrawEdgePlan paints solid fills and one-pixel lines with a temporary pen for
 * each line.
 */
#include "skin/win/part_render.h"

#include "base/win/convert.h"
#include "base/win/gdi.h"
#include "skin/win/skin_bitmap.h"

namespace blanquet {
namespace {

// Copies the planned cells from `source` (the image selected into a DC)
// to `target`, whose origin is `origin` in the plan's coordinates.
void CopyCells(HDC target, HDC source, const ImageDraw& draw, Point origin, bool blend) {
  // Per-pixel source alpha at full constant opacity; GdiAlphaBlend expects the source pixels
  // premultiplied.
  const BLENDFUNCTION function{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ForEachNineCellBlit(draw, [&](const PartBlit& b) {
    // Cell rectangles are in plan coordinates; subtracting `origin` places them in the target, so
    // a cell at (110,40) with the destination at (100,30) lands at (10,10) of the scratch bitmap.
    const int x = b.dst.left - origin.x, y = b.dst.top - origin.y;
    if (blend) {
      ::GdiAlphaBlend(target, x, y, b.dst.Width(), b.dst.Height(), source, b.src.left, b.src.top,
                      b.src.Width(), b.src.Height(), function);
    } else {
      ::StretchBlt(target, x, y, b.dst.Width(), b.dst.Height(), source, b.src.left, b.src.top,
                   b.src.Width(), b.src.Height(), SRCCOPY);
    }
  });
}

}  // namespace

void DrawImage(HDC dc, const ImageDraw& draw) {
  if (draw.image == nullptr || draw.dst.IsEmpty()) return;
  BitmapDc source(BitmapOf(*draw.image));
  if (!source.Valid()) return;
  // Without a key the cells go straight into `dc`, whose coordinates are the plan's, hence an
  // origin of (0,0).
  if (!draw.colour_key) {
    StretchModeGuard mode(dc, COLORONCOLOR);
    CopyCells(dc, source.Get(), draw, Point{0, 0}, draw.alpha);
    return;
  }
  // Keyed: the cells go into one bitmap the size of the destination, filled
  // with the key colour first, which is then left out of the copy.
  const int w = draw.dst.Width(), h = draw.dst.Height();
  UniqueBitmap buffer(::CreateCompatibleBitmap(dc, w, h));
  BitmapDc scratch(buffer.Get());
  if (!scratch.Valid()) return;
  FillSolidRect(scratch.Get(), Rect{0, 0, w, h}, draw.key);
  {
    StretchModeGuard mode(scratch.Get(), COLORONCOLOR);
    // Blending is off here: the scratch bitmap must hold only the key colour and opaque cell
    // pixels for the transparent blit to cut out the key.
    CopyCells(scratch.Get(), source.Get(), draw, Point{draw.dst.left, draw.dst.top}, false);
  }
  ::GdiTransparentBlt(dc, draw.dst.left, draw.dst.top, w, h, scratch.Get(), 0, 0, w, h, draw.key);
}

void DrawEdgePlan(HDC dc, const EdgePlan& plan) {
  FillSolids(dc, plan.fills);
  for (const EdgeLine& line : plan.lines) {
    UniquePen pen(::CreatePen(PS_SOLID, 1, line.colour));
    SelectionGuard selected(dc, pen.Get());
    // The pen's current position is saved and put back, so the caller's MoveToEx state is
    // unchanged after the lines.
    POINT previous{};
    ::MoveToEx(dc, line.from.x, line.from.y, &previous);
    ::LineTo(dc, line.to.x, line.to.y);
    ::SetPixel(dc, line.to.x, line.to.y, line.colour);  // LineTo leaves the last point out
    ::MoveToEx(dc, previous.x, previous.y, nullptr);
  }
}

bool DrawPartBackground(SkinClass& skin_class, HDC dc, int part, int state, const RECT& rect) {
  const PartPlan plan = PlanPartBackground(skin_class, part, state, FromRECT(rect));
  switch (plan.kind) {
    // No usable image: false tells the caller the background was left untouched.
    case PartPlan::Kind::kNothing:
      return false;
    case PartPlan::Kind::kNone:
      return true;
    case PartPlan::Kind::kBorderFill:
      FillSolids(dc, plan.fills);
      return true;
    case PartPlan::Kind::kImage:
      DrawImage(dc, plan.image);
      if (plan.has_glyph) DrawImage(dc, plan.glyph);
      return true;
  }
  // Reached only for a kind value outside the enumeration.
  return false;
}

bool PartSize(SkinClass& skin_class, int part, int state, Size& size) {
  return PlanPartSize(skin_class, part, state, size);
}

bool DrawGlyph(SkinClass& skin_class, HDC dc, int part, int state, const RECT& rect) {
  ImageDraw glyph;
  if (!PlanGlyph(skin_class, part, state, FromRECT(rect), glyph)) return false;
  DrawImage(dc, glyph);
  return true;
}

}  // namespace blanquet
