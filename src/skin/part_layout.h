// How a class, part and state of the skin is painted into a rectangle, as
// plain geometry: which image and which cell of its strip, where it goes,
// the nine cells with their margins and tiles, the bars of a border fill,
// and the glyph. The drawing code (skin/win/part_render.h) only copies what
// these plans say.
#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"
#include "skin/image.h"

namespace blanquet {

class SkinClass;

// Cell `state` - 1 of an image strip of `count` cells laid out vertically or
// horizontally; state 0, a negative one or one beyond the count takes cell 0.
Rect ImageCell(Size image, int count, bool vertical, int state);

// The destination margins of a nine-cell drawing, and whether its edges and
// centre are tiled along x and y.
struct NineCellSizing {
  bool draw = false;  // false: nothing is drawn
  Rect margins;       // {left, top, right, bottom} in the destination
  bool tile_x = false;
  bool tile_y = false;
};
NineCellSizing SizeNineCells(Size source, Size destination, Rect margins, bool tile);

// One copy of a source rectangle to a destination rectangle, stretched when
// the two differ in size.
struct PartBlit {
  Rect src;
  Rect dst;
};

// An image, or one cell of it, drawn into a rectangle.
struct ImageDraw {
  const SkinImage* image = nullptr;
  Rect src;  // the cell within the image
  Rect dst;
  Rect margins;  // sizing margins {left, top, right, bottom}
  bool tile = false;
  bool border_only = false;  // the centre cell is left out
  bool alpha = false;        // blended by its per-pixel alpha
  bool colour_key = false;   // pixels of `key` colour are left out
  Colour key = Rgb(255, 0, 255);
};

// The copies that draw `draw`, in the order top-left, top, top-right, left,
// centre, right, bottom-left, bottom, bottom-right; tiles of an edge or the
// centre one by one, each the size of the source cell, the last of a row
// or column cut to fit. Empty cells are skipped.
void ForEachNineCellBlit(const ImageDraw& draw, const std::function<void(const PartBlit&)>& emit);

struct PartPlan {
  enum class Kind {
    kNothing,     // no usable image: nothing is drawn, and that is reported
    kNone,        // BGTYPE NONE: nothing to draw, and that counts as drawn
    kBorderFill,  // the fills below
    kImage,       // `image`, then `glyph` when `has_glyph`
  };
  Kind kind = Kind::kNothing;
  std::vector<SolidFill> fills;
  ImageDraw image;
  bool has_glyph = false;
  ImageDraw glyph;

  bool drawn() const { return kind != Kind::kNothing; }
};

// The background of `part` in `state` over `rect`.
PartPlan PlanPartBackground(SkinClass& skin_class, int part, int state, Rect rect);
// The part's glyph over `rect`; false when it draws nothing.
bool PlanGlyph(SkinClass& skin_class, int part, int state, Rect rect, ImageDraw& glyph);
// The size of one image of the part; false for a part not drawn from an
// image (or whose image is missing).
bool PlanPartSize(SkinClass& skin_class, int part, int state, Size& size);

}  // namespace blanquet
