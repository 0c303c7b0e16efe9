/*
 * Turns a skin class's properties for one part and state into plain drawing plans.
 * PlanPartBackground branches on BGTYPE: a border fill becomes bars and a fill, and an image
 * becomes an ImageDraw with its strip cell, sizing margins and transparency, plus a glyph from
 * PlanGlyph. ForEachNineCellBlit later expands an ImageDraw into blits. It does so through
 * SizeNineCells, which fits the margins to the destination, and EmitCell, which cuts each of the
 * nine cells into stretched or tiled pieces. PlanPartSize reuses the same image choice and cell
 * arithmetic to give a part's natural size; each property read passes a default, so an absent one
 * takes that fallback.
 */
#include "skin/part_layout.h"

#include <algorithm>
#include <string>

#include "base/mul_div.h"
#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/skin_class.h"

namespace blanquet {
namespace {

// One cell, copied whole (stretched), or in tiles of the source's size
// along the axes asked for.
void EmitCell(Rect src, Rect dst, bool tile_x, bool tile_y,
              const std::function<void(const PartBlit&)>& emit) {
  if (src.IsEmpty() || dst.IsEmpty()) return;
  // Example: a 10-wide source tiled into a 25-wide destination gives a step of 10 and pieces 10,
  // 10 and 5 wide. Without tiling, one 25-wide piece stretches the whole source.
  const int step_x = tile_x ? src.Width() : dst.Width();
  const int step_y = tile_y ? src.Height() : dst.Height();
  for (int y = dst.top; y < dst.bottom; y += step_y) {
    const int h = std::min(step_y, dst.bottom - y);
    for (int x = dst.left; x < dst.right; x += step_x) {
      const int w = std::min(step_x, dst.right - x);
      const Rect piece{x, y, x + w, y + h};
      // On a tiled axis only as much source is taken as the piece is long, so the cut-short last
      // tile copies the source's first columns unscaled. A stretched axis always takes the full
      // source span.
      const Rect from{src.left, src.top, tile_x ? src.left + w : src.right,
                      tile_y ? src.top + h : src.bottom};
      emit(PartBlit{from, piece});
    }
  }
}

// The chosen INI name and the image looked up for it; image stays null when no name was found or
// the lookup gave none.
struct ImageChoice {
  std::string name;
  const SkinImage* image = nullptr;
};

// IMAGEFILE1 when the part selects among images and has no glyph (falling
// back to IMAGEFILE when IMAGEFILE1 is empty), else IMAGEFILE.
ImageChoice ChooseBackgroundImage(SkinClass& c, int part, int state) {
  ImageChoice choice;
  // Selection counts only when the part has no glyph; with any glyph type set, the background
  // always comes from IMAGEFILE.
  const bool selects = c.GetEnum(part, state, kTmtImageSelectType, kSelectNone) != kSelectNone;
  const bool glyph = c.GetEnum(part, state, kTmtGlyphType, kGlyphNone) != kGlyphNone;
  if (selects && !glyph) choice.name = std::string(c.GetString(part, state, kTmtImageFile1, ""));
  if (choice.name.empty()) choice.name = std::string(c.GetString(part, state, kTmtImageFile, ""));
  if (!choice.name.empty()) choice.image = c.GetImage(choice.name);
  return choice;
}

int ImageCount(SkinClass& c, int part, int state) {
  // An IMAGECOUNT of zero or less counts as one image.
  return std::max(1, c.GetInt(part, state, kTmtImageCount, 1));
}

bool Vertical(SkinClass& c, int part, int state) {
  return c.GetEnum(part, state, kTmtImageLayout, kLayoutHorizontal) == kLayoutVertical;
}

// Size of cell 0, which every cell shares since the strip is split evenly. Example: a 100-wide
// strip of 3 gives 33-wide cells, the last pixel belonging to none.
Size CellSize(const SkinImage& image, int count, bool vertical) {
  const Rect cell = ImageCell(image.size(), count, vertical, 0);
  return Size{cell.Width(), cell.Height()};
}

// Border and fill colours read as kMissing when absent, and either step is skipped for it.
// BORDERSIZE defaults to 1. The bars are pushed before the fill, so the fill lies inside them in
// the plan's order.
void PlanBorderFill(SkinClass& c, int part, int state, Rect r, PartPlan& plan) {
  plan.kind = PartPlan::Kind::kBorderFill;
  constexpr Colour kMissing = 0xFFFFFFFF;
  const int border = c.GetInt(part, state, kTmtBorderSize, 1);
  const Colour border_colour = c.GetColor(part, state, kTmtBorderColor, kMissing);
  const Colour fill_colour = c.GetColor(part, state, kTmtFillColor, kMissing);
  if (border > 0 && border_colour != kMissing) {
    // Bars kept inside the rectangle, however thick the border.
    const int bx = std::min(border, std::max(0, r.Width() / 2));
    const int by = std::min(border, std::max(0, r.Height() / 2));
    const Rect bars[] = {
        {r.left, r.top, r.right, r.top + by},
        {r.left, r.bottom - by, r.right, r.bottom},
        {r.left, r.top + by, r.left + bx, r.bottom - by},
        {r.right - bx, r.top + by, r.right, r.bottom - by},
    };
    for (const Rect& bar : bars) {
      if (!bar.IsEmpty()) plan.fills.push_back({bar, border_colour});
    }
    // The inside shrinks by the full BORDERSIZE, not the clamped bar sizes, so a border thicker
    // than half the rectangle leaves it empty and the fill below is skipped.
    r = Rect{r.left + border, r.top + border, r.right - border, r.bottom - border};
  }
  if (fill_colour != kMissing && !c.GetBool(part, state, kTmtBorderOnly, false) && !r.IsEmpty()) {
    plan.fills.push_back({r, fill_colour});
  }
}

// Colour key or alpha of an image: images with alpha are blended, the
// others keyed when the part asks for transparency.
void SetTransparency(ImageDraw& draw, bool transparent, Colour key) {
  // Per-pixel alpha takes precedence: an image with alpha is never colour-keyed, even when the
  // part asks for transparency.
  draw.alpha = draw.image->has_alpha();
  draw.colour_key = !draw.alpha && transparent;
  draw.key = key;
}

}  // namespace

// Example: a 90x20 horizontal strip of 3 gives 30-wide cells, and state 2 maps to index 1, the
// rectangle {30, 0, 60, 20}.
Rect ImageCell(Size image, int count, bool vertical, int state) {
  count = std::max(1, count);
  const int index = (state >= 1 && state <= count) ? state - 1 : 0;
  if (vertical) {
    const int h = image.cy / count;
    return Rect{0, index * h, image.cx, index * h + h};
  }
  const int w = image.cx / count;
  return Rect{index * w, 0, index * w + w, image.cy};
}

// Nothing is drawn when the source is shorter than its top and bottom margins together, or the
// destination has no area. Otherwise the source margins carry over unchanged unless one of the two
// sharing steps below scales them.
NineCellSizing SizeNineCells(Size source, Size destination, Rect m, bool tile) {
  NineCellSizing sizing;
  const int vertical = m.top + m.bottom;
  const int horizontal = m.left + m.right;
  if (source.cy < vertical || destination.cx <= 0 || destination.cy <= 0) return sizing;
  sizing.draw = true;
  sizing.margins = m;
  sizing.tile_x = sizing.tile_y = tile;
  // Margins that do not fit the destination, or a source with no middle
  // between them, are shared out in proportion. (No margins: nothing to
  // share, and no division by their sum.)
  if (vertical > 0 && (vertical >= destination.cy || source.cy == vertical)) {
    // Example: margins 6 and 3 into a 3-high destination give top MulDiv(3, 6, 9) = 2 and bottom
    // 1. Tiling along y is dropped, as the middle row may then be empty.
    sizing.margins.top = MulDiv(destination.cy, m.top, vertical);
    sizing.margins.bottom = destination.cy - sizing.margins.top;
    if ((sizing.margins.bottom & 1) != (m.bottom & 1)) sizing.margins.bottom += 1;
    sizing.tile_y = false;
  }
  // The same sharing across the width, with no parity step. Example: margins 4 and 4 into a 6-wide
  // destination give 3 and 3, leaving the centre column empty for EmitCell to skip.
  if (horizontal > 0 && (horizontal >= destination.cx || source.cx == horizontal)) {
    sizing.margins.left = MulDiv(destination.cx, m.left, horizontal);
    sizing.margins.right = destination.cx - sizing.margins.left;
    sizing.tile_x = false;
  }
  return sizing;
}

void ForEachNineCellBlit(const ImageDraw& draw, const std::function<void(const PartBlit&)>& emit) {
  const Rect& s = draw.src;
  const Rect& d = draw.dst;
  // A negative margin (a malformed skin) would reach outside the
  // destination: it counts as none.
  const Rect m{std::max(0, draw.margins.left), std::max(0, draw.margins.top),
               std::max(0, draw.margins.right), std::max(0, draw.margins.bottom)};
  const NineCellSizing sizing =
      SizeNineCells(Size{s.Width(), s.Height()}, Size{d.Width(), d.Height()}, m, draw.tile);
  if (!sizing.draw) return;
  const Rect& dm = sizing.margins;
  // Source cuts use the clamped source margins, destination cuts the sized ones, so corners keep
  // their source pixels but may be squeezed. Example: a 30-wide source with margins 5 cuts at 0,
  // 5, 25 and 30; a 100-wide destination cuts at 0, 5, 95 and 100.
  const int sx[4] = {s.left, s.left + m.left, s.right - m.right, s.right};
  const int sy[4] = {s.top, s.top + m.top, s.bottom - m.bottom, s.bottom};
  const int dx[4] = {d.left, d.left + dm.left, d.right - dm.right, d.right};
  const int dy[4] = {d.top, d.top + dm.top, d.bottom - dm.bottom, d.bottom};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // BORDERONLY leaves out only the centre cell; the eight around it are still emitted.
      if (row == 1 && col == 1 && draw.border_only) continue;
      // Corners are stretched; edges and the centre tile along their length.
      EmitCell(Rect{sx[col], sy[row], sx[col + 1], sy[row + 1]},
               Rect{dx[col], dy[row], dx[col + 1], dy[row + 1]}, sizing.tile_x && col == 1,
               sizing.tile_y && row == 1, emit);
    }
  }
}

// BGTYPE defaults to an image file. A missing image leaves kind at kNothing, which drawn() reports
// as not drawn, whereas BGTYPE NONE counts as drawn.
PartPlan PlanPartBackground(SkinClass& c, int part, int state, Rect rect) {
  PartPlan plan;
  const int bg = c.GetEnum(part, state, kTmtBgType, kBgImageFile);
  if (bg == kBgNone) {
    plan.kind = PartPlan::Kind::kNone;
    return plan;
  }
  if (bg == kBgBorderFill) {
    PlanBorderFill(c, part, state, rect, plan);
    return plan;
  }
  const ImageChoice choice = ChooseBackgroundImage(c, part, state);
  if (choice.image == nullptr) return plan;

  ImageDraw& draw = plan.image;
  draw.image = choice.image;
  draw.src =
      ImageCell(choice.image->size(), ImageCount(c, part, state), Vertical(c, part, state), state);
  draw.dst = rect;
  draw.margins = c.GetRect(part, state, kTmtSizingMargins, Rect{});
  const int sizing = c.GetEnum(part, state, kTmtSizingType, kSizingStretch);
  draw.tile = sizing == kSizingTile;
  // TRUESIZE draws the cell at its own size, centred, shrinking it only when TRUESIZESTRETCHMARK
  // is positive. The max calls pin an oversized cell to the rectangle's top-left. Example: a 20x20
  // cell in a 50x30 rectangle at the origin lands at x 15, y 5. Margins are cleared because the
  // copy is not split.
  if (sizing == kSizingTrueSize) {
    int w = draw.src.Width(), h = draw.src.Height();
    if (c.GetInt(part, state, kTmtTrueSizeStretchMark, 0) > 0) {
      w = std::min(w, rect.Width());
      h = std::min(h, rect.Height());
    }
    const int x = std::max(rect.left, rect.left + (rect.Width() - w) / 2);
    int y = std::max(rect.top, rect.top + (rect.Height() - h) / 2);
    // VALIGN BOTTOM replaces only the vertical centring; x stays centred.
    if (c.GetEnum(part, state, kTmtVAlign, kVAlignTop) == kVAlignBottom) {
      y = std::max(rect.top, rect.bottom - h);
    }
    draw.dst = Rect{x, y, x + w, y + h};
    draw.margins = Rect{};
  }
  SetTransparency(draw, c.GetBool(part, state, kTmtTransparent, false),
                  c.GetColor(part, state, kTmtTransparentColor, Rgb(255, 0, 255)));
  const bool frame_side =
      c.name() == "WINDOW" && part >= kWindowFirstFrameSide && part <= kWindowLastFrameSide;
  draw.border_only = !frame_side && c.GetBool(part, state, kTmtBorderOnly, false);
  plan.kind = PartPlan::Kind::kImage;
  // The glyph is planned over the whole part rectangle, not the sized destination, and only for
  // GLYPHTYPE IMAGEFILE.
  if (c.GetEnum(part, state, kTmtGlyphType, kGlyphNone) == kGlyphImage) {
    plan.has_glyph = PlanGlyph(c, part, state, rect, plan.glyph);
  }
  return plan;
}

bool PlanGlyph(SkinClass& c, int part, int state, Rect rect, ImageDraw& glyph) {
  // Unlike the background, an IMAGECOUNT of zero or less gives no glyph rather than one image.
  const int count = c.GetInt(part, state, kTmtImageCount, 1);
  if (count <= 0) return false;
  const bool vertical = Vertical(c, part, state);
  const Rect cm = c.GetRect(part, state, kTmtContentMargins, Rect{});
  const Rect content{rect.left + cm.left, rect.top + cm.top, rect.right - cm.right,
                     rect.bottom - cm.bottom};

  const SkinImage* image = nullptr;
  if (c.GetEnum(part, state, kTmtImageSelectType, kSelectNone) == kSelectSize) {
    // The largest of IMAGEFILE5 ... IMAGEFILE1 whose single image fits.
    for (int i = 4; i >= 0 && image == nullptr; --i) {
      const std::string name(c.GetString(part, state, kTmtImageFile1 + i, ""));
      const SkinImage* candidate = name.empty() ? nullptr : c.GetImage(name);
      if (candidate == nullptr) continue;
      const Size cell = CellSize(*candidate, count, vertical);
      if (cell.cx <= content.Width() && cell.cy <= content.Height()) image = candidate;
    }
    for (const std::int32_t id : {kTmtImageFile1, kTmtImageFile}) {
      if (image != nullptr) break;
      const std::string name(c.GetString(part, state, id, ""));
      if (!name.empty()) image = c.GetImage(name);
    }
  } else {
    const std::string name(c.GetString(part, state, kTmtGlyphImageFile, ""));
    if (!name.empty()) image = c.GetImage(name);
  }
  if (image == nullptr) return false;
  // The output is reset first so an ImageDraw reused by the caller keeps no earlier margins, tile
  // or border flags.
  glyph = ImageDraw{};
  glyph.image = image;
  glyph.src = ImageCell(image->size(), count, vertical, state);
  const int w = glyph.src.Width(), h = glyph.src.Height();
  // A cell with no width or height, as from a 2-wide image split into 3, gives no glyph.
  if (w <= 0 || h <= 0) return false;
  // Only y is held at the content's top; a glyph wider than the content starts left of it.
  const int x = content.left + (content.Width() - w) / 2;
  const int y = std::max(content.top, content.top + (content.Height() - h) / 2);
  glyph.dst = Rect{x, y, x + w, y + h};
  SetTransparency(glyph, c.GetBool(part, state, kTmtGlyphTransparent, false),
                  c.GetColor(part, state, kTmtTransparentColor, Rgb(255, 0, 255)));
  return true;
}

bool PlanPartSize(SkinClass& c, int part, int state, Size& size) {
  // A part has a size only when it is drawn from an image. The size is the single cell of the same
  // image the background would use, so it agrees with PlanPartBackground's choice.
  if (c.GetEnum(part, state, kTmtBgType, kBgImageFile) != kBgImageFile) return false;
  const ImageChoice choice = ChooseBackgroundImage(c, part, state);
  if (choice.image == nullptr) return false;
  size = CellSize(*choice.image, ImageCount(c, part, state), Vertical(c, part, state));
  return true;
}

}  // namespace blanquet
