#include "skin/part_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "ini_fixture.h"
#include "skin/skin_class.h"

namespace blanquet {
namespace {

using testing::FakeOwner;

std::vector<PartBlit> Blits(const ImageDraw& draw) {
  std::vector<PartBlit> out;
  ForEachNineCellBlit(draw, [&out](const PartBlit& b) { out.push_back(b); });
  return out;
}

TEST(ImageCell, StateChoosesTheCellAlongTheLayout) {
  struct Case {
    int count;
    bool vertical;
    int state;
    Rect cell;
  } cases[] = {
      {4, true, 2, {0, 10, 8, 20}},  // 8 x 40, four cells stacked
      {4, true, 6, {0, 0, 8, 10}},   // beyond the count: the first
      {4, true, 0, {0, 0, 8, 10}},   // no state: the first
      {4, true, -3, {0, 0, 8, 10}},  // a negative state too
      {2, false, 2, {4, 0, 8, 40}},  // side by side
      {0, false, 1, {0, 0, 8, 40}},  // a count below 1 is 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImageCell(Size{8, 40}, c.count, c.vertical, c.state), c.cell)
        << c.count << " cells, state " << c.state;
  }
}

TEST(NineCells, MarginsThatDoNotFitAreSharedOut) {
  struct Case {
    Size source, destination;
    Rect margins, expected;
    bool tile_x, tile_y;
  } cases[] = {
      // Room enough: the margins stay, tiling both ways.
      {{20, 20}, {40, 40}, {5, 5, 5, 5}, {5, 5, 5, 5}, true, true},
      // 5 + 5 on 6 pixels high: 3 and 3, and no tiling downwards.
      {{20, 20}, {40, 6}, {5, 5, 5, 5}, {5, 3, 5, 3}, true, false},
      // 5 + 4 on 7: MulDiv gives 4 at the top; the rest, 3, takes the
      // bottom margin's parity (even) and becomes 4.
      {{20, 20}, {40, 7}, {0, 5, 0, 4}, {0, 4, 0, 4}, true, false},
      // Too narrow: shared in proportion, no tiling along.
      {{20, 20}, {9, 40}, {6, 0, 3, 0}, {6, 0, 3, 0}, false, true},
      {{20, 20}, {6, 40}, {6, 0, 3, 0}, {4, 0, 2, 0}, false, true},
      // A source with nothing between its margins is shared out too.
      {{10, 20}, {40, 40}, {4, 0, 6, 0}, {16, 0, 24, 0}, false, true},
  };
  for (const Case& c : cases) {
    const NineCellSizing s = SizeNineCells(c.source, c.destination, c.margins, true);
    ASSERT_TRUE(s.draw);
    EXPECT_EQ(s.margins, c.expected) << c.destination.cx << " x " << c.destination.cy;
    EXPECT_EQ(s.tile_x, c.tile_x);
    EXPECT_EQ(s.tile_y, c.tile_y);
  }
}

TEST(NineCells, NothingForAShortSourceOrAnEmptyDestination) {
  EXPECT_FALSE(SizeNineCells({20, 9}, {40, 40}, {0, 5, 0, 5}, false).draw);
  EXPECT_FALSE(SizeNineCells({20, 20}, {0, 40}, {}, false).draw);
  EXPECT_FALSE(SizeNineCells({20, 20}, {40, -1}, {}, false).draw);
  // No vertical margins on a source exactly as high: nothing to share, and
  // no division by a zero sum.
  const NineCellSizing s = SizeNineCells({20, 20}, {40, 20}, {2, 0, 2, 0}, false);
  EXPECT_EQ(s.margins, (Rect{2, 0, 2, 0}));
}

TEST(NineCells, CellsGoInReadingOrderAndLeaveTheCentreOutOnRequest) {
  ImageDraw draw;
  draw.src = Rect{0, 0, 9, 9};
  draw.dst = Rect{100, 100, 130, 120};
  draw.margins = Rect{3, 3, 3, 3};
  const std::vector<PartBlit> all = Blits(draw);
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[0].dst, (Rect{100, 100, 103, 103}));  // top-left
  EXPECT_EQ(all[1].dst, (Rect{103, 100, 127, 103}));  // top, stretched
  EXPECT_EQ(all[4].src, (Rect{3, 3, 6, 6}));          // the centre
  EXPECT_EQ(all[4].dst, (Rect{103, 103, 127, 117}));
  EXPECT_EQ(all[8].dst, (Rect{127, 117, 130, 120}));  // bottom-right

  draw.border_only = true;
  const std::vector<PartBlit> border = Blits(draw);
  ASSERT_EQ(border.size(), 8u);
  for (const PartBlit& b : border) EXPECT_NE(b.src, (Rect{3, 3, 6, 6}));
}

TEST(NineCells, NegativeMarginsStayInsideTheDestination) {
  ImageDraw draw;
  draw.src = Rect{0, 0, 9, 9};
  draw.dst = Rect{10, 10, 30, 30};
  draw.margins = Rect{-5, 2, 2, -7};
  for (const PartBlit& b : Blits(draw)) {
    EXPECT_GE(b.dst.left, 10);
    EXPECT_GE(b.dst.top, 10);
    EXPECT_LE(b.dst.right, 30);
    EXPECT_LE(b.dst.bottom, 30);
    EXPECT_FALSE(b.src.IsEmpty());
  }
}

TEST(NineCells, TilesAreSourceSizedAndTheLastIsCut) {
  ImageDraw draw;
  draw.src = Rect{0, 10, 4, 13};  // a 4 x 3 cell of a strip
  draw.dst = Rect{0, 0, 10, 7};
  draw.tile = true;
  const std::vector<PartBlit> tiles = Blits(draw);
  ASSERT_EQ(tiles.size(), 9u);  // 3 columns (4, 4, 2) by 3 rows (3, 3, 1)
  EXPECT_EQ(tiles[0].src, (Rect{0, 10, 4, 13}));
  EXPECT_EQ(tiles[2].dst, (Rect{8, 0, 10, 3}));
  EXPECT_EQ(tiles[2].src, (Rect{0, 10, 2, 13}));  // cut, not squeezed
  EXPECT_EQ(tiles[8].dst, (Rect{8, 6, 10, 7}));
  EXPECT_EQ(tiles[8].src, (Rect{0, 10, 2, 11}));
}

constexpr char kParts[] =
    "[Globals]\n"
    "ImageLayout = Vertical\n"
    "[Button.PushButton]\n"
    "ImageFile = Push.bmp\nImageCount = 5\nSizingMargins = 3, 3, 3, 3\n"
    "[Button.CheckBox]\n"
    "BgType = None\n"
    "[Button.GroupBox]\n"
    "BgType = BorderFill\nBorderSize = 2\nBorderColor = 1 2 3\n"
    "[Button.RadioButton]\n"
    "BgType = BorderFill\nBorderColor = 1 2 3\nFillColor = 4 5 6\n"
    "[Button.UserButton]\n"
    "ImageFile = Missing.bmp\n"
    "[Window.Caption]\n"
    "ImageFile = Big.bmp\nImageFile1 = Small.bmp\nImageSelectType = Size\n"
    "[Window.SmallCaption]\n"
    "ImageFile = Glyph.bmp\nSizingType = TrueSize\nVAlign = Bottom\nTransparent = True\n"
    "TransparentColor = 0 255 0\n"
    "[Window.MinCaption]\n"
    "ImageFile = Glyph.bmp\nSizingType = TrueSize\nTrueSizeStretchMark = 1\n"
    "[Window.FrameLeft]\n"
    "ImageFile = Side.bmp\nBorderOnly = True\nSizingMargins = 1, 1, 1, 1\n"
    "[Window.CloseButton]\n"
    "ImageFile = Alpha.bmp\nBorderOnly = True\nSizingMargins = 1, 1, 1, 1\n"
    "Transparent = True\n"
    "[Window.MaxButton]\n"
    "ImageFile = Push.bmp\nImageCount = 5\nGlyphType = ImageGlyph\nGlyphImageFile = Glyphs.bmp\n"
    "ContentMargins = 2, 2, 2, 2\nGlyphTransparent = True\n";

class PartPlanTest : public ::testing::Test {
 protected:
  PartPlanTest() : owner_(kParts), button_(owner_, "BUTTON"), window_(owner_, "WINDOW") {
    owner_.images["PUSH.BMP"] = {Size{10, 50}, false};
    owner_.images["BIG.BMP"] = {Size{20, 20}, false};
    owner_.images["SMALL.BMP"] = {Size{8, 8}, false};
    owner_.images["GLYPH.BMP"] = {Size{6, 4}, false};
    owner_.images["SIDE.BMP"] = {Size{4, 4}, false};
    owner_.images["ALPHA.BMP"] = {Size{4, 4}, true};
    owner_.images["GLYPHS.BMP"] = {Size{6, 20}, false};
  }
  FakeOwner owner_;
  SkinClass button_;
  SkinClass window_;
};

TEST_F(PartPlanTest, BackgroundKinds) {
  const Rect r{0, 0, 40, 20};
  EXPECT_EQ(PlanPartBackground(button_, 3, 1, r).kind, PartPlan::Kind::kNone);  // drawn
  EXPECT_TRUE(PlanPartBackground(button_, 3, 1, r).drawn());
  EXPECT_FALSE(PlanPartBackground(button_, 5, 1, r).drawn());  // its bitmap is missing
  EXPECT_FALSE(PlanPartBackground(button_, 6, 1, r).drawn());  // no image named at all

  const PartPlan push = PlanPartBackground(button_, 1, 3, r);
  ASSERT_EQ(push.kind, PartPlan::Kind::kImage);
  EXPECT_EQ(push.image.src, (Rect{0, 20, 10, 30}));  // the third of five cells
  EXPECT_EQ(push.image.dst, r);
  EXPECT_EQ(push.image.margins, (Rect{3, 3, 3, 3}));
  EXPECT_FALSE(push.image.colour_key);
  EXPECT_FALSE(push.has_glyph);
}

TEST_F(PartPlanTest, BorderFillWithoutFillColourDrawsOnlyTheFrame) {
  const PartPlan group = PlanPartBackground(button_, 4, 1, Rect{0, 0, 20, 10});
  ASSERT_EQ(group.kind, PartPlan::Kind::kBorderFill);
  ASSERT_EQ(group.fills.size(), 4u);
  EXPECT_EQ(group.fills[0].rect, (Rect{0, 0, 20, 2}));   // top, full width
  EXPECT_EQ(group.fills[1].rect, (Rect{0, 8, 20, 10}));  // bottom
  EXPECT_EQ(group.fills[2].rect, (Rect{0, 2, 2, 8}));    // left, between
  EXPECT_EQ(group.fills[3].rect, (Rect{18, 2, 20, 8}));  // right
  for (const SolidFill& f : group.fills) EXPECT_EQ(f.colour, Rgb(1, 2, 3));

  // Border 1 by default, then the fill inside it.
  const PartPlan radio = PlanPartBackground(button_, 2, 1, Rect{0, 0, 20, 10});
  ASSERT_EQ(radio.fills.size(), 5u);
  EXPECT_EQ(radio.fills[4].rect, (Rect{1, 1, 19, 9}));
  EXPECT_EQ(radio.fills[4].colour, Rgb(4, 5, 6));
}

TEST_F(PartPlanTest, ImageFile1WhenThePartSelectsImages) {
  const PartPlan caption = PlanPartBackground(window_, 1, 1, Rect{0, 0, 50, 30});
  ASSERT_TRUE(caption.drawn());
  EXPECT_EQ(caption.image.image->size(), (Size{8, 8}));
  Size size;
  ASSERT_TRUE(PlanPartSize(window_, 1, 1, size));
  EXPECT_EQ(size, (Size{8, 8}));
  EXPECT_TRUE(PlanPartSize(button_, 1, 1, size));
  EXPECT_EQ(size, (Size{10, 10}));
  EXPECT_FALSE(PlanPartSize(button_, 4, 1, size));  // a border fill
  EXPECT_FALSE(PlanPartSize(button_, 5, 1, size));  // a missing bitmap
}

TEST_F(PartPlanTest, TrueSizeIsCentredNotAboveOrLeftAndBottomAlignedOnRequest) {
  // 6 x 4 in 20 x 10, bottom-aligned, keyed with the part's colour.
  PartPlan small = PlanPartBackground(window_, 2, 1, Rect{10, 10, 30, 20});
  EXPECT_EQ(small.image.dst, (Rect{17, 16, 23, 20}));
  EXPECT_EQ(small.image.margins, Rect{});
  EXPECT_TRUE(small.image.colour_key);
  EXPECT_EQ(small.image.key, Rgb(0, 255, 0));
  // In a smaller rectangle it keeps its size, placed at the rectangle's
  // top-left corner, unless its stretch mark lets it shrink to fit.
  small = PlanPartBackground(window_, 2, 1, Rect{10, 10, 14, 12});
  EXPECT_EQ(small.image.dst, (Rect{10, 10, 16, 14}));
  const PartPlan shrunk = PlanPartBackground(window_, 3, 1, Rect{10, 10, 14, 12});
  EXPECT_EQ(shrunk.image.dst, (Rect{10, 10, 14, 12}));
}

TEST_F(PartPlanTest, BorderOnlyHoldsExceptOnFrameSidesAndAlphaWinsOverTheKey) {
  EXPECT_FALSE(PlanPartBackground(window_, 7, 1, Rect{0, 0, 9, 9}).image.border_only);
  const PartPlan close = PlanPartBackground(window_, 18, 1, Rect{0, 0, 9, 9});
  EXPECT_TRUE(close.image.border_only);
  EXPECT_TRUE(close.image.alpha);
  EXPECT_FALSE(close.image.colour_key);
}

TEST_F(PartPlanTest, ImageGlyphIsCentredInTheContentAtTrueSize) {
  const PartPlan max = PlanPartBackground(window_, 17, 2, Rect{0, 0, 20, 13});
  ASSERT_TRUE(max.has_glyph);
  EXPECT_EQ(max.image.dst, (Rect{0, 0, 20, 13}));  // the background fills the rectangle
  EXPECT_EQ(max.glyph.src, (Rect{0, 4, 6, 8}));    // the state's cell of five
  EXPECT_EQ(max.glyph.dst, (Rect{7, 4, 13, 8}));   // centred in 2..18 x 2..11
  EXPECT_TRUE(max.glyph.colour_key);
}

TEST(GlyphPlan, SizeSelectionTakesTheLargestThatFits) {
  FakeOwner owner(
      "[Button.PushButton]\nImageSelectType = Size\nImageFile = Base.bmp\n"
      "ImageFile1 = G1.bmp\nImageFile2 = G2.bmp\nImageFile3 = G3.bmp\n"
      "ContentMargins = 1, 1, 1, 1\n");
  owner.images["G1.BMP"] = {Size{4, 4}, false};
  owner.images["G2.BMP"] = {Size{8, 8}, true};
  owner.images["G3.BMP"] = {Size{16, 16}, false};
  SkinClass button(owner, "BUTTON");
  ImageDraw glyph;
  ASSERT_TRUE(PlanGlyph(button, 1, 1, Rect{0, 0, 12, 12}, glyph));
  EXPECT_EQ(glyph.image->size(), (Size{8, 8}));  // 16 does not fit in 10 x 10
  EXPECT_EQ(glyph.dst, (Rect{2, 2, 10, 10}));
  EXPECT_TRUE(glyph.alpha);
  ASSERT_TRUE(PlanGlyph(button, 1, 1, Rect{0, 0, 4, 4}, glyph));
  EXPECT_EQ(glyph.image->size(), (Size{4, 4}));  // none fits: IMAGEFILE1
  EXPECT_EQ(glyph.dst.top, 1);                   // not above the content
}

TEST(GlyphPlan, NothingWithoutAPositiveCountOrAnImage) {
  FakeOwner owner(
      "[Button.PushButton]\nGlyphImageFile = G.bmp\nImageCount = 0\n"
      "[Button.RadioButton]\nGlyphImageFile = Gone.bmp\n");
  owner.images["G.BMP"] = {Size{4, 4}, false};
  SkinClass button(owner, "BUTTON");
  ImageDraw glyph;
  EXPECT_FALSE(PlanGlyph(button, 1, 1, Rect{0, 0, 12, 12}, glyph));
  EXPECT_FALSE(PlanGlyph(button, 2, 1, Rect{0, 0, 12, 12}, glyph));
}

}  // namespace
}  // namespace blanquet
