/*
 * Checks the helpers that turn drawing requests into plain rectangles, colours and line segments:
 * gradient bands, effect fills, tiles, pen dashes, frames, rules and image cells. Each helper
 * takes values and returns a list or a flag, so every expectation compares exact coordinates and
 * colours without a device context.
 */
#include "tooltip/draw_plan.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

// Width 64 gives one band per pixel column. The expected colours match (start * (64 - i) + end *
// i) / 64 per channel, truncated, so band 32's red is 255 * 32 / 64 = 127.5, giving 127.
TEST(Gradient, SixtyFourBandsEndingShortOfTheEndColour) {
  const auto bands = GradientBands(Rect{10, 0, 74, 5}, Rgb(0, 0, 0), Rgb(255, 128, 64), true);
  ASSERT_EQ(bands.size(), 64u);
  EXPECT_EQ(bands[0], (SolidFill{Rect{10, 0, 11, 5}, Rgb(0, 0, 0)}));
  EXPECT_EQ(bands[32].colour, Rgb(127, 64, 32));
  // 63/64 of the way: never the end colour itself.
  EXPECT_EQ(bands[63], (SolidFill{Rect{73, 0, 74, 5}, Rgb(251, 126, 63)}));
}

// With false the bands step down y instead of across x. An area shorter than 64 pixels keeps one
// band per pixel, and even a one-pixel area gets band 63's colour, so the earlier bands are the
// ones dropped.
TEST(Gradient, NarrowAreaLeavesBandsOutButStillEndsAtTheLastBand) {
  for (int extent : {1, 10, 63}) {
    const auto bands =
        GradientBands(Rect{0, 5, 7, 5 + extent}, Rgb(255, 255, 255), Rgb(0, 0, 0), false);
    ASSERT_EQ(bands.size(), static_cast<std::size_t>(extent));
    int next = 5;
    for (const SolidFill& band : bands) {
      EXPECT_EQ(band.rect.top, next);  // no gaps, no overlaps
      EXPECT_EQ(band.rect.Height(), 1);
      EXPECT_EQ(band.rect.left, 0);
      EXPECT_EQ(band.rect.right, 7);
      next = band.rect.bottom;
    }
    EXPECT_EQ(next, 5 + extent);
    EXPECT_EQ(bands.back().colour, Rgb(3, 3, 3));  // band 63: 255 / 64
  }
  // A zero-width area yields no bands at all.
  EXPECT_TRUE(GradientBands(Rect{0, 0, 0, 9}, 0, 0, true).empty());
}

// Transparent and metal add no solid fills. Solid and an unknown effect number both fill the whole
// area with the begin colour.
TEST(EffectFills, HalvesSolidsAndNothing) {
  const Colour b = Rgb(200, 0, 0), m = Rgb(0, 200, 0), e = Rgb(0, 0, 200);
  const Rect area{0, 0, 129, 10};  // odd width: the left half is the smaller
  EXPECT_TRUE(EffectFills({kEffectTransparent, b, m, e}, area).empty());
  EXPECT_TRUE(EffectFills({kEffectMetal, b, m, e}, area).empty());
  EXPECT_EQ(EffectFills({kEffectSolid, b, m, e}, area), (std::vector<SolidFill>{{area, b}}));
  EXPECT_EQ(EffectFills({99, b, m, e}, area), (std::vector<SolidFill>{{area, b}}));

  // The horizontal centre gradient splits 129 into 64 + 65 and gives each half 64 bands, 128 in
  // all.
  const auto hc = EffectFills({kEffectHCGradient, b, m, e}, area);
  ASSERT_EQ(hc.size(), 128u);
  EXPECT_EQ(hc[0].rect.left, 0);
  EXPECT_EQ(hc[63].rect.right, 64);
  EXPECT_EQ(hc[64].rect.left, 64);
  EXPECT_EQ(hc[0].colour, b);
  EXPECT_EQ(hc[64].colour, e);  // the right half runs back from the end colour

  // Here the top 64 rows run from begin to middle, then from middle to end. Band 127 is step 63 of
  // the second half: green 200 * 1 / 64 = 3, blue 200 * 63 / 64 = 196.
  const auto three = EffectFills({kEffect3VGradient, b, m, e}, Rect{0, 0, 4, 128});
  ASSERT_EQ(three.size(), 128u);
  EXPECT_EQ(three[64].rect.top, 64);
  EXPECT_EQ(three[64].colour, m);
  EXPECT_EQ(three[127].colour, Rgb(0, 3, 196));
}

// Collects every tile that ForEachTile passes to its callback, in call order.
std::vector<Rect> Tiles(const Rect& area, int blockWidth, int blockHeight) {
  std::vector<Rect> tiles;
  ForEachTile(area, blockWidth, blockHeight, [&](const Rect& tile) { tiles.push_back(tile); });
  return tiles;
}

// Width 10 in blocks of 4 gives columns at 1, 5 and 9, with the last cut at 11. Height 5 in blocks
// of 2 gives rows at 2, 4 and 6, with the last cut at 7. That makes nine tiles, listed row by row.
TEST(Tiles, GridFromTheTopLeftCutAtTheEdges) {
  const auto tiles = Tiles(Rect{1, 2, 11, 7}, 4, 2);
  ASSERT_EQ(tiles.size(), 9u);
  EXPECT_EQ(tiles[0], (Rect{1, 2, 5, 4}));
  EXPECT_EQ(tiles[2], (Rect{9, 2, 11, 4}));
  EXPECT_EQ(tiles[8], (Rect{9, 6, 11, 7}));
  // One line repeated down an area.
  EXPECT_EQ(Tiles(Rect{0, 0, 20, 3}, 20, 1).size(), 3u);
  // A zero block width produces no tiles.
  EXPECT_TRUE(Tiles(Rect{0, 0, 20, 3}, 0, 1).empty());
}

// Style 0, or a width of zero or less, means no pen. Styles 1 to 5 pick a dash pattern, and higher
// styles fall back to solid.
TEST(Pens, ByBorderStyle) {
  struct {
    int style, width;
    PenDash dash;
  } cases[] = {{0, 1, PenDash::kNone},    {1, 0, PenDash::kNone},       {1, -2, PenDash::kNone},
               {1, 1, PenDash::kSolid},   {2, 1, PenDash::kDash},       {3, 2, PenDash::kDot},
               {4, 1, PenDash::kDashDot}, {5, 1, PenDash::kDashDotDot}, {6, 1, PenDash::kSolid},
               {9, 3, PenDash::kSolid}};
  for (const auto& c : cases) {
    EXPECT_EQ(PenDashOf(c.style, c.width), c.dash) << c.style << " " << c.width;
  }
}

// Style 0 or width 0 gives no lines. The last flag is set only on the right and bottom segments.
TEST(FrameLines, InsetByHalfThePenAndDoubledInside) {
  const Rect r{10, 20, 30, 40};
  EXPECT_TRUE(FrameLines(r, 0, 1).empty());
  EXPECT_TRUE(FrameLines(r, 1, 0).empty());

  const auto thin = FrameLines(r, 1, 1);
  ASSERT_EQ(thin.size(), 4u);
  EXPECT_EQ(thin[0], (LineSegment{{10, 20}, {10, 40}, false}));  // left
  EXPECT_EQ(thin[1], (LineSegment{{10, 20}, {30, 20}, false}));  // top
  EXPECT_EQ(thin[2], (LineSegment{{29, 20}, {29, 40}, true}));   // right
  EXPECT_EQ(thin[3], (LineSegment{{10, 39}, {30, 39}, true}));   // bottom

  // A 4-pixel pen along x covers x - 2 .. x + 1.
  const auto thick = FrameLines(r, 2, 4);
  ASSERT_EQ(thick.size(), 4u);
  // Left and top move in by width / 2 (4 gives 2). Right and bottom sit at the edge minus (width +
  // 1) / 2, so a one-pixel pen lies at 29 and 39 and a four-pixel pen at 28 and 38.
  EXPECT_EQ(thick[0].from.x, 12);
  EXPECT_EQ(thick[1].from.y, 22);
  EXPECT_EQ(thick[2].from.x, 28);
  EXPECT_EQ(thick[3].from.y, 38);

  // Style 6 adds a second frame two pixels inside the first, eight segments in all.
  const auto twice = FrameLines(r, 6, 1);
  ASSERT_EQ(twice.size(), 8u);
  EXPECT_EQ(twice[4], (LineSegment{{12, 22}, {12, 38}, false}));
  EXPECT_EQ(twice[7], (LineSegment{{12, 37}, {28, 37}, true}));
}

TEST(RuleLines, DoubleRuleBelowOrBeside) {
  // Style 6 draws a double rule offset by twice the pen width: below a horizontal rule (5 + 2 * 2
  // = 9) or right of a vertical one (5 + 2 * 1 = 7). Style 3 draws one line and style 0 none.
  EXPECT_EQ(RuleLines({0, 5}, {50, 5}, 6, 2),
            (std::vector<LineSegment>{{{0, 5}, {50, 5}, false}, {{0, 9}, {50, 9}, false}}));
  EXPECT_EQ(RuleLines({5, 0}, {5, 50}, 6, 1),
            (std::vector<LineSegment>{{{5, 0}, {5, 50}, false}, {{7, 0}, {7, 50}, false}}));
  EXPECT_EQ(RuleLines({0, 5}, {50, 5}, 3, 1).size(), 1u);
  EXPECT_TRUE(RuleLines({0, 5}, {50, 5}, 0, 1).empty());
}

// Cells are numbered row by row. A 48 x 32 image in 16 x 16 cells has 3 columns and 2 rows, so
// index 5 is row 1, column 2.
TEST(ImageCell, RowByRowAndNothingBeyondTheLastCell) {
  Rect cell;
  ASSERT_TRUE(ImageCellRect(Size{48, 32}, 5, 16, 16, &cell));  // 3 columns, 2 rows
  EXPECT_EQ(cell, (Rect{32, 16, 48, 32}));
  ASSERT_TRUE(ImageCellRect(Size{50, 20}, 0, 16, 16, &cell));  // partial cells do not count
  EXPECT_EQ(cell, (Rect{0, 0, 16, 16}));
  // These all report false: an index past the last whole cell, a negative index, a zero cell
  // width, and an image narrower than one cell.
  EXPECT_FALSE(ImageCellRect(Size{48, 32}, 6, 16, 16, &cell));
  EXPECT_FALSE(ImageCellRect(Size{48, 32}, -1, 16, 16, &cell));
  EXPECT_FALSE(ImageCellRect(Size{48, 32}, 0, 0, 16, &cell));
  EXPECT_FALSE(ImageCellRect(Size{15, 32}, 0, 16, 16, &cell));
}

}  // namespace
}  // namespace blanquet
