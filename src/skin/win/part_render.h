// Painting skin parts with GDI: the part background, its glyph and the size
// of a part's image. The geometry comes from skin/part_layout.h; here the
// copies are made: StretchBlt in COLORONCOLOR mode, alpha blending for
// images with alpha, and a colour key through one temporary bitmap the size
// of the destination.
#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "skin/edge_plan.h"
#include "skin/part_layout.h"
#include "skin/skin_class.h"

namespace blanquet {

// True when something was drawn, or the part's background is NONE; false
// when the part has no usable image (the background is left as it was).
bool DrawPartBackground(SkinClass& skin_class, HDC dc, int part, int state, const RECT& rect);
// The size of one image of the part; false for parts not drawn from an image.
bool PartSize(SkinClass& skin_class, int part, int state, Size& size);
// True when the part's glyph was drawn.
bool DrawGlyph(SkinClass& skin_class, HDC dc, int part, int state, const RECT& rect);

// Copies one planned image (skin/part_layout.h) into `dc`.
void DrawImage(HDC dc, const ImageDraw& draw);
// Draws the bars and lines of a DrawEdge plan.
void DrawEdgePlan(HDC dc, const EdgePlan& plan);

}  // namespace blanquet
