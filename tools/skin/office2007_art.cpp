/*
 * Draws the scroll bar bitmaps of a second, blue-toned flavour. Each helper paints one frame or
 * plain image on a fresh Canvas. The exported list function gathers them under the fixed names the
 * header lists. Multi-state parts come from Frames, which calls a helper with states 1..count and
 * stacks the results. The horizontal parts are the vertical ones turned frame by frame or
 * transposed.
 */
#include "office2007_art.h"

#include <utility>

namespace voravaz {
namespace {

// A cool blue family, light on white documents.
constexpr Rgba kTrackTop = Colour(233, 240, 250);
constexpr Rgba kTrackBottom = Colour(218, 229, 244);
constexpr Rgba kDarkTop = Colour(184, 205, 233);
constexpr Rgba kDarkBottom = Colour(160, 189, 228);
constexpr Rgba kEdge = Colour(128, 160, 205);
constexpr Rgba kInk = Colour(77, 104, 140);

Canvas Track(bool dark) {
  // A 17 x 8 track tile with a left-to-right gradient; `dark` picks the pressed half's colours.
  Canvas c(17, 8);
  c.FillHard(RoundRect(0, 0, 17, 8, 0),
             Horizontal(dark ? kDarkTop : kTrackTop, dark ? kDarkBottom : kTrackBottom, 0, 17));
  return c;
}

Canvas ArrowBack(bool dark) {
  Canvas c(17, 17);
  c.FillHard(RoundRect(0, 0, 17, 17, 0), Solid(kTrackTop));
  // The kEdge rounded square is overdrawn by a gradient inset one pixel more, leaving a one-pixel
  // border on the flat track-coloured square.
  c.Fill(RoundRect(1, 1, 16, 16, 2), Solid(kEdge));
  c.Fill(RoundRect(2, 2, 15, 15, 1.5f), Vertical(dark ? kDarkTop : Colour(252, 253, 255),
                                                 dark ? kDarkBottom : kTrackBottom, 2, 15));
  return c;
}

Canvas Thumb(int state) {
  Canvas c(17, 20);
  // State 1 keeps these colours; states 2, 3 and 4 replace all three.
  Rgba top = Colour(214, 228, 247), bottom = Colour(188, 208, 236), edge = kEdge;
  if (state == 2)
    top = Colour(255, 244, 214), bottom = Colour(255, 219, 140), edge = Colour(219, 176, 90);
  if (state == 3)
    top = Colour(251, 214, 164), bottom = Colour(246, 176, 94), edge = Colour(194, 138, 60);
  if (state == 4)
    top = Colour(236, 239, 243), bottom = Colour(226, 230, 235), edge = Colour(190, 197, 206);
  c.Fill(RoundRect(1, 1, 16, 19, 3), Solid(edge));
  c.Fill(RoundRect(2, 2, 15, 18, 2), Horizontal(top, bottom, 2, 15));
  return c;
}

// Up, down, left, right; each normal, hot, pressed, disabled.
Canvas ArrowGlyph(int state) {
  Canvas c(9, 9);
  // States 1..16 split into direction (s-1)/4 and look (s-1)%4. State 10 gives direction 2 with
  // look 1 (hot).
  const int direction = (state - 1) / 4, look = (state - 1) % 4;
  Rgba ink = kInk;
  if (look == 1 || look == 2) ink = Colour(31, 59, 99);
  if (look == 3) ink = Colour(176, 186, 199);
  std::vector<std::pair<float, float>> up = {{4.5f, 2}, {8, 6.5f}, {1, 6.5f}};
  // Maps the up triangle. Down mirrors y about 9, left swaps the axes (apex to x = 2), and right
  // swaps them and mirrors x (apex to x = 7).
  for (auto& [x, y] : up) {
    float px = x, py = y;
    if (direction == 1) py = 9 - y;
    if (direction == 2) std::swap(px, py);
    if (direction == 3) std::swap(px, py), px = 9 - px;
    x = px;
    y = py;
  }
  c.Fill(Polygon(up), Solid(ink));
  return c;
}

}  // namespace

std::vector<Image> Office2007Images() {
  std::vector<Image> images;
  auto add = [&](const char* name, Canvas c) { images.push_back({name, std::move(c)}); };
  // Built once; the horizontal strip turns each of its four frames, so the state order stays top
  // to bottom.
  const Canvas thumb = Frames(4, Thumb);
  add("ScrollThumbVertical", thumb);
  add("ScrollThumbHorizontal", TurnFrames(thumb, 4));
  add("ScrollArrowGlyphs", Frames(16, ArrowGlyph));
  add("ScrollTrackVerticalLight", Track(false));
  // The single-frame track is simply transposed to get the horizontal one.
  add("ScrollTrackHorizontalLight", Track(false).Transposed());
  add("ScrollTrackVerticalDark", Track(true));
  add("ScrollTrackHorizontalDark", Track(true).Transposed());
  add("ScrollArrowLight", ArrowBack(false));
  add("ScrollArrowDark", ArrowBack(true));
  return images;
}

}  // namespace voravaz
