// The draw manager on real device contexts: draws into 32-bit sections and
// reads the pixels back.
#include "tooltip/win/draw_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/gui_counts.h"
#include "tooltip/draw_plan.h"
#include "tooltip/win/dib.h"

namespace blanquet {
namespace {

using blanquet::testing::FreeGdiHandles;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The pixel's colour, in colour order.
COLORREF ColourAt(const Dib32& dib, int x, int y) { return ColourFromPixel(dib.Pixels().At(x, y)); }

// A 32-bit bitmap of our own pixels, not selected anywhere.
UniqueBitmap MakeBitmap(int width, int height, const std::function<Pixel(int, int)>& pixel) {
  // If CreateDib32Bitmap fails, no pixel is written and the empty bitmap is returned. Tests that
  // need it check Valid or let it draw nothing.
  void* bits = nullptr;
  UniqueBitmap bitmap = CreateDib32Bitmap(width, height, &bits);
  if (bitmap) {
    // The view wraps the section's own memory, so writing through At changes the bitmap itself.
    PixelView view{static_cast<Pixel*>(bits), width, height};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) view.At(x, y) = pixel(x, y);
    }
  }
  return bitmap;
}

// Each test draws into a 64 by 64 32-bit section, which SetUp paints white with the manager's own
// solid effect. Any pixel still white afterwards was not touched by the drawing under test.
class DrawManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas_.Valid());
    Fill(kWhite);
  }
  void Fill(COLORREF colour) {
    manager_.PaintBackgroundEffect(canvas_.Dc(), RECT{0, 0, 64, 64}, {kEffectSolid, colour});
  }
  // Reads the canvas directly, with no GetPixel on the context.
  COLORREF At(int x, int y) const { return ColourAt(canvas_, x, y); }
  // Whether every pixel of the rectangle is `colour`.
  bool AllOf(const RECT& r, COLORREF colour) const {
    // The rectangle is half-open: right and bottom are excluded, matching RECT fill rules.
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (At(x, y) != colour) return false;
      }
    }
    return true;
  }

  Dib32 canvas_{64, 64};
  CTipDrawManager manager_;
};

TEST_F(DrawManagerTest, SolidTransparentAndUnknownEffects) {
  const RECT area{8, 8, 24, 24};
  manager_.PaintBackgroundEffect(canvas_.Dc(), area, {kEffectSolid, RGB(1, 2, 3)});
  EXPECT_TRUE(AllOf(area, RGB(1, 2, 3)));
  // The pixel just outside the area shows that the solid fill stays within the rectangle.
  EXPECT_EQ(At(7, 7), kWhite);
  manager_.PaintBackgroundEffect(canvas_.Dc(), area, {kEffectTransparent, RGB(9, 9, 9)});
  // A transparent effect paints nothing, so the earlier colour remains.
  EXPECT_TRUE(AllOf(area, RGB(1, 2, 3)));
  manager_.PaintBackgroundEffect(canvas_.Dc(), area, {42, RGB(9, 9, 9)});
  // The unknown effect code 42 is drawn as a solid fill of its colour.
  EXPECT_TRUE(AllOf(area, RGB(9, 9, 9)));
}

TEST_F(DrawManagerTest, GradientBandsReachTheDevice) {
  const RECT area{0, 0, 64, 10};
  manager_.PaintGradient(canvas_.Dc(), area, RGB(0, 0, 0), RGB(0, 0, 255), true);
  // A horizontal gradient over 64 columns puts 255*x/64 of blue at column x, with integer
  // division. Column 0 is black, and column 63 gets 251, not the full end colour.
  for (int x = 0; x < 64; ++x) EXPECT_EQ(At(x, 5), RGB(0, 0, 255 * x / 64)) << x;
  manager_.PaintBackgroundEffect(canvas_.Dc(), RECT{0, 0, 64, 64},
                                 {kEffectVCGradient, RGB(200, 0, 0), 0, RGB(0, 0, 200)});
  // 32 rows a half: each row takes the second of its two bands, so the top
  // row is band 1, and the lower half runs back from the end colour.
  EXPECT_EQ(At(10, 0), RGB(196, 0, 3));
  EXPECT_EQ(At(10, 31), RGB(3, 0, 196));
  EXPECT_EQ(At(10, 32), RGB(3, 0, 196));
  EXPECT_EQ(At(10, 63), RGB(196, 0, 3));
}

TEST_F(DrawManagerTest, TexturesArePaintedThroughThePalette) {
  const COLORREF begin = RGB(255, 0, 0), middle = RGB(0, 255, 0), end = RGB(0, 0, 255);
  // Granularity 0: noise is the middle of the palette everywhere.
  const RECT area{10, 20, 40, 30};
  manager_.PaintBackgroundEffect(canvas_.Dc(), area, {kEffectNoise, begin, middle, end});
  // The whole rectangle takes one colour, and the pixels just outside its left and bottom-right
  // edges stay white.
  EXPECT_TRUE(AllOf(area, RGB(1, 253, 0)));
  EXPECT_EQ(At(9, 20), kWhite);
  EXPECT_EQ(At(40, 29), kWhite);

  // "hshade": the bottom row is the end colour, the top row nearly the begin one.
  manager_.PaintBackgroundEffect(canvas_.Dc(), RECT{0, 0, 64, 64},
                                 {kEffectHShade, begin, middle, end});
  EXPECT_EQ(At(5, 63), end);
  EXPECT_EQ(At(5, 0), RGB(247, 7, 0));  // palette entry 251

  // Every texture fills its whole area.
  for (int effect = kEffectNoise; effect <= kEffectMetal; ++effect) {
    Fill(kMagenta);
    manager_.PaintBackgroundEffect(
        canvas_.Dc(), RECT{0, 0, 64, 64},
        {effect, RGB(250, 250, 250), RGB(128, 128, 128), RGB(10, 10, 10), 5, 5});
    int untouched = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) untouched += At(x, y) == kMagenta;
    }
    EXPECT_EQ(untouched, 0) << effect;
  }
}

TEST_F(DrawManagerTest, OpacityOfAHundredOrMoreIsACopy) {
  Dib32 source(64, 64);
  ASSERT_TRUE(source.Valid());
  manager_.PaintBackgroundEffect(source.Dc(), RECT{0, 0, 64, 64}, {kEffectSolid, RGB(0, 0, 0)});
  const RECT area{4, 4, 12, 12};
  // An opacity of 0 leaves the destination unchanged.
  manager_.BlendWithOpacity(canvas_.Dc(), 4, 4, 8, 8, source.Dc(), 0, 0, 0);
  EXPECT_TRUE(AllOf(area, kWhite));
  manager_.BlendWithOpacity(canvas_.Dc(), 4, 4, 8, 8, source.Dc(), 0, 0, 40);
  // At 40 the white destination keeps 60 percent: 255 times 0.6 is 153 on each channel, blended
  // toward the black source.
  EXPECT_TRUE(AllOf(area, RGB(153, 153, 153)));
  manager_.BlendWithOpacity(canvas_.Dc(), 4, 4, 8, 8, source.Dc(), 0, 0, 150);
  // At 150, which is above 100, the source is simply copied. The check at (12, 12) confirms that
  // the 8 by 8 copy stops at the area's edge.
  EXPECT_TRUE(AllOf(area, RGB(0, 0, 0)));
  EXPECT_EQ(At(12, 12), kWhite);
}

TEST_F(DrawManagerTest, TileBlockRepeatsOneLineOverAnArea) {
  // A three-pixel line, red then two blues, is repeated every three columns. The four rows of the
  // destination all repeat the same single source row.
  const UniqueBitmap line = MakeBitmap(3, 1, [](int x, int) {
    return x == 0 ? PixelFromColour(RGB(255, 0, 0)) : PixelFromColour(RGB(0, 0, 255));
  });
  BitmapDc source(line.Get());
  ASSERT_TRUE(source.Valid());
  manager_.TileBlock(canvas_.Dc(), 10, 10, 8, 4, source.Get(), 0, 0, 3, 1);
  for (int y = 10; y < 14; ++y) {
    for (int x = 10; x < 18; ++x) {
      // Column 10 + k is red exactly when k is a multiple of 3, so the pattern restarts at each
      // tile's left edge.
      EXPECT_EQ(At(x, y), (x - 10) % 3 == 0 ? RGB(255, 0, 0) : RGB(0, 0, 255)) << x << "," << y;
    }
  }
  EXPECT_EQ(At(18, 10), kWhite);
  EXPECT_EQ(At(10, 14), kWhite);
}

TEST_F(DrawManagerTest, AlphaChannelBlendsPerPixel) {
  const UniqueBitmap half = MakeBitmap(2, 1, [](int x, int) {
    // The high byte is alpha and the low byte blue: the first pixel is opaque blue, and the second
    // has alpha 0 and leaves the white canvas as it was.
    return x == 0 ? Pixel(0xFF0000FFu) : Pixel(0x000000FFu);  // blue, opaque / clear
  });
  BitmapDc source(half.Get());
  ASSERT_TRUE(source.Valid());
  manager_.BlendByAlphaChannel(canvas_.Dc(), 0, 0, 2, 1, source.Get(), 0, 0);
  EXPECT_EQ(At(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(At(1, 0), kWhite);
}

TEST_F(DrawManagerTest, ShadowDarkensThroughTheMask) {
  const UniqueBitmap grey = MakeBitmap(16, 16, [](int, int) { return Pixel(0x808080); });
  // Unblurred, grey mask pixels are laid onto white as grey. The shadow covers only the mask's 16
  // by 16 area.
  manager_.CastShadow(canvas_.Dc(), 0, 0, 16, 16, grey.Get(), false, 7, 7);
  EXPECT_TRUE(AllOf(RECT{0, 0, 16, 16}, RGB(128, 128, 128)));
  EXPECT_EQ(At(16, 16), kWhite);

  // Blurred: a black mask shrunk by the depths to 31 x 31 at (4, 4) and
  // spread back: darkest in the middle, fading toward the edges, the
  // first column and row mirrored by the 39th (the shrunk mask leaves one
  // more white line at the right and bottom).
  Fill(kWhite);
  const UniqueBitmap black = MakeBitmap(40, 40, [](int, int) { return Pixel(0); });
  manager_.CastShadow(canvas_.Dc(), 10, 10, 40, 40, black.Get(), true, 8, 8);  // depth 9
  // The middle of the blurred shadow is fully black. The column just left of the mask's origin is
  // still untouched white.
  EXPECT_EQ(At(30, 30), RGB(0, 0, 0));
  EXPECT_EQ(At(9, 30), kWhite);
  const int edge = GetRValue(At(10, 30));
  const int inside = GetRValue(At(16, 30));
  EXPECT_GT(edge, inside);
  EXPECT_LT(edge, 255);
  // The blur is symmetric: column 10 matches column 48, and row 10 matches row 48.
  EXPECT_EQ(At(10, 30), At(48, 30));
  EXPECT_EQ(At(30, 10), At(30, 48));
  EXPECT_EQ(At(49, 30), kWhite);
}

// A 4 x 4 picture: blue in the middle, magenta around.
UniqueBitmap Picture() {
  // The picture's border is the magenta that the bitmap tests treat as their transparent colour.
  return MakeBitmap(4, 4, [](int x, int y) {
    const bool middle = x >= 1 && x <= 2 && y >= 1 && y <= 2;
    return middle ? PixelFromColour(RGB(0, 0, 255)) : PixelFromColour(kMagenta);
  });
}

TEST_F(DrawManagerTest, BitmapLeavesOutItsTransparentColourAndTakesStyles) {
  const UniqueBitmap picture = Picture();
  // The 4 by 4 picture is stretched to 8 by 8 at (8, 8). Its middle pixels 1 and 2 therefore land
  // on 10 through 13, while the magenta border is left out and stays white.
  manager_.PaintBitmap(canvas_.Dc(), 8, 8, 8, 8, picture.Get(), true, kMagenta, 0, false, 0, 0, 0,
                       0, 0);
  EXPECT_TRUE(AllOf(RECT{10, 10, 14, 14}, RGB(0, 0, 255)));  // stretched twice its size
  EXPECT_EQ(At(9, 9), kWhite);
  EXPECT_EQ(At(15, 15), kWhite);

  struct {
    unsigned flags;
    COLORREF expected;
  } cases[] = {{kImageGrey, RGB(29, 29, 29)},
               {kImageLight, RGB(0, 0, 255)},
               {kImageInvert, RGB(255, 255, 0)},
               {kImageColour, RGB(1, 2, 3)}};  // the shadow colour stands in
  // Each style is drawn at the picture's own size, and the middle pixel (1, 1) is read. Invert
  // turns the blue into yellow, and kImageColour paints it in the colour passed last.
  for (const auto& c : cases) {
    Fill(kWhite);
    manager_.PaintBitmap(canvas_.Dc(), 0, 0, 4, 4, picture.Get(), true, kMagenta, c.flags, false, 0,
                         0, 0, 0, RGB(1, 2, 3));
    EXPECT_EQ(At(1, 1), c.expected) << c.flags;
  }
  // Inverted, the transparent pixels turn white and the mask lets them be.
  EXPECT_EQ(At(0, 0), kWhite);
}

TEST_F(DrawManagerTest, BitmapShadowIsCastOrTheImageMoves) {
  const UniqueBitmap picture = Picture();
  // A shadow without its flags draws the image at the shadow's place.
  manager_.PaintBitmap(canvas_.Dc(), 8, 8, 4, 4, picture.Get(), true, kMagenta, 0, true, 10, 20, 7,
                       7, RGB(128, 128, 128));
  EXPECT_EQ(At(9, 9), kWhite);
  EXPECT_EQ(At(19, 29), RGB(0, 0, 255));

  // A plain shadow: the shape in the shadow colour darkens what is below.
  Fill(kWhite);
  // With kImageShadow and an offset of (1, 1), the grey copy lies one pixel down and right. Pixel
  // (11, 11) is covered only by the shadow, while (9, 9) is covered by the image.
  manager_.PaintBitmap(canvas_.Dc(), 8, 8, 4, 4, picture.Get(), true, kMagenta, kImageShadow, true,
                       1, 1, 7, 7, RGB(128, 128, 128));
  EXPECT_EQ(At(9, 9), RGB(0, 0, 255));
  EXPECT_EQ(At(11, 11), RGB(128, 128, 128));  // shadow beside the image
  EXPECT_EQ(At(8, 8), kWhite);
  EXPECT_EQ(At(12, 12), kWhite);  // the transparent corner casts nothing
}

TEST_F(DrawManagerTest, ImageCellBeyondTheLastDrawsNothing) {
  const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  const UniqueBitmap strip =
      MakeBitmap(12, 4, [&](int x, int) { return PixelFromColour(colours[x / 4]); });
  manager_.PaintImageCell(canvas_.Dc(), 0, 0, 4, 4, strip.Get(), 1, 4, 4, false, 0, 0, false, 0, 0,
                          0, 0, 0);
  // Cell index 1 selects columns 4 to 7 of the strip, which are green.
  EXPECT_TRUE(AllOf(RECT{0, 0, 4, 4}, RGB(0, 255, 0)));
  Fill(kWhite);
  // Cell 3 would start at column 12, past the strip's last column, so nothing at all is drawn.
  manager_.PaintImageCell(canvas_.Dc(), 0, 0, 4, 4, strip.Get(), 3, 4, 4, false, 0, 0, false, 0, 0,
                          0, 0, 0);
  EXPECT_TRUE(AllOf(RECT{0, 0, 64, 64}, kWhite));
}

TEST_F(DrawManagerTest, FramesByStyle) {
  const COLORREF light = RGB(250, 0, 0), dark = RGB(0, 0, 250);
  const RECT r{10, 10, 30, 30};
  // A width of 0 with style 3, and style 1 with width 0, both leave the canvas untouched.
  manager_.PaintFrame(canvas_.Dc(), r, light, dark, 0, 3);
  manager_.PaintFrame(canvas_.Dc(), r, light, dark, 1, 0);
  EXPECT_TRUE(AllOf(RECT{0, 0, 64, 64}, kWhite));

  manager_.PaintFrame(canvas_.Dc(), r, light, dark, 1, 1);
  // The light colour goes on the left and top edges, and the dark colour on the right and bottom.
  // Everything stays inside the rectangle, so column 30 remains white.
  EXPECT_EQ(At(10, 20), light);
  EXPECT_EQ(At(20, 10), light);
  EXPECT_EQ(At(29, 20), dark);
  EXPECT_EQ(At(20, 29), dark);
  EXPECT_EQ(At(11, 11), kWhite);
  EXPECT_EQ(At(30, 20), kWhite);

  Fill(kWhite);
  manager_.PaintFrame(canvas_.Dc(), r, light, dark, 1, 3);  // three pixels, inside the rectangle
  // The checks cover rows 14 to 25 only, away from the corners where the light and dark edges
  // meet.
  EXPECT_TRUE(AllOf(RECT{10, 14, 13, 26}, light));
  EXPECT_TRUE(AllOf(RECT{27, 14, 30, 26}, dark));
  EXPECT_EQ(At(13, 20), kWhite);
  EXPECT_EQ(At(9, 20), kWhite);

  Fill(kWhite);
  manager_.PaintFrame(canvas_.Dc(), r, light, dark, 6, 1);  // double: a second frame 2 in
  EXPECT_EQ(At(10, 20), light);
  // The one-pixel gap at column 11 separates the outer line from the second frame at column 12.
  EXPECT_EQ(At(11, 20), kWhite);
  EXPECT_EQ(At(12, 20), light);
  EXPECT_EQ(At(27, 20), dark);

  Fill(kWhite);
  manager_.PaintFrame(canvas_.Dc(), r, light, dark, 2, 1);  // dashed: gaps along the top
  int gaps = 0;
  // Counts the white pixels along the 20-pixel top edge. Some gaps, but not all white, shows a
  // dashed line.
  for (int x = 10; x < 30; ++x) gaps += At(x, 10) == kWhite;
  EXPECT_GT(gaps, 0);
  EXPECT_LT(gaps, 20);
}

// Solid lines are filled as rectangles: exactly the pixels a pen of the
// same width draws, in every direction.
TEST_F(DrawManagerTest, SolidLinesCoverWhatTheirPenCovers) {
  Dib32 pen(64, 64);
  ASSERT_TRUE(pen.Valid());
  // Covers horizontal and vertical lines drawn in both directions, plus a zero-length line. The
  // zero-length line draws nothing for the pen either.
  const POINT ends[][2] = {{{8, 20}, {50, 20}},
                           {{50, 20}, {8, 20}},
                           {{20, 8}, {20, 50}},
                           {{20, 50}, {20, 8}},
                           {{9, 9}, {9, 9}}};
  for (int width = 1; width <= 4; ++width) {
    for (const auto& e : ends) {
      Fill(kWhite);
      manager_.PaintRule(canvas_.Dc(), e[0].x, e[0].y, e[1].x, e[1].y, RGB(0, 0, 200), 1, width);
      ::PatBlt(pen.Dc(), 0, 0, 64, 64, WHITENESS);
      LOGBRUSH brush{BS_SOLID, RGB(0, 0, 200), 0};
      // A 1-pixel cosmetic pen for width 1, and a geometric pen with flat caps and mitred joins
      // for wider lines. This keeps the reference line from reaching past its end points.
      UniquePen line(width == 1
                         ? ::CreatePen(PS_SOLID, 1, RGB(0, 0, 200))
                         : ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER,
                                          width, &brush, 0, nullptr));
      {
        SelectionGuard selected(pen.Dc(), line.Get());
        ::MoveToEx(pen.Dc(), e[0].x, e[0].y, nullptr);
        ::LineTo(pen.Dc(), e[1].x, e[1].y);
      }
      int differing = 0;
      for (int y = 0; y < 64; ++y) {
        // Counts every canvas pixel that differs from the pen-drawn reference section, so any
        // missing or extra pixel fails.
        for (int x = 0; x < 64; ++x) differing += At(x, y) != ColourAt(pen, x, y);
      }
      EXPECT_EQ(differing, 0) << "width " << width << " from " << e[0].x << "," << e[0].y;
    }
  }
}

TEST_F(DrawManagerTest, DoubleRuleDrawsTwoLines) {
  // Style 6 draws two lines of width 1, with a one-pixel gap between them at rows 40 and 42.
  manager_.PaintRule(canvas_.Dc(), 5, 40, 50, 40, RGB(0, 128, 0), 6, 1);
  EXPECT_EQ(At(20, 40), RGB(0, 128, 0));
  EXPECT_EQ(At(20, 41), kWhite);
  EXPECT_EQ(At(20, 42), RGB(0, 128, 0));
  EXPECT_EQ(At(50, 40), kWhite);  // the last point is not drawn
}

// A 16 x 16 icon: red, its left half transparent.
UniqueIcon MakeIcon() {
  const UniqueBitmap colour = MakeBitmap(
      16, 16, [](int x, int) { return x < 8 ? Pixel(0) : PixelFromColour(RGB(255, 0, 0)); });
  // Monochrome AND mask: 1 (transparent) on the left.
  WORD rows[16];
  for (WORD& row : rows) row = 0x00FF;  // bytes 0xFF, 0x00: the first 8 pixels set
  const UniqueBitmap mask(::CreateBitmap(16, 16, 1, 1, rows));
  // TRUE marks the object as an icon and not a cursor; 8, 8 is the hotspot.
  ICONINFO info{TRUE, 8, 8, mask.Get(), colour.Get()};
  return UniqueIcon(::CreateIconIndirect(&info));
}

TEST_F(DrawManagerTest, IconsSizeResizeAndDrawThroughTheirMask) {
  const UniqueIcon icon = MakeIcon();
  ASSERT_TRUE(icon.Valid());
  const SIZE size = CTipDrawManager::IconSize(icon.Get());
  EXPECT_EQ(size.cx, 16);
  EXPECT_EQ(size.cy, 16);
  const UniqueIcon large = CTipDrawManager::ResizeIcon(icon.Get(), 32, 32);
  ASSERT_TRUE(large.Valid());
  EXPECT_EQ(CTipDrawManager::IconSize(large.Get()).cx, 32);

  Fill(RGB(0, 255, 0));
  manager_.PaintIcon(canvas_.Dc(), 0, 0, 32, 32, icon.Get(), 0, false, 0, 0, 0, 0, 0);
  // Stretched to 32 by 32, the transparent left half covers columns 0 to 15 and shows the green
  // fill.
  EXPECT_TRUE(AllOf(RECT{0, 0, 16, 32}, RGB(0, 255, 0)));
  EXPECT_TRUE(AllOf(RECT{16, 0, 32, 32}, RGB(255, 0, 0)));

  // Recoloured: every visible pixel, none of the transparent ones.
  manager_.PaintIcon(canvas_.Dc(), 0, 0, 32, 32, icon.Get(), kImageColour, false, 0, 0, 0, 0,
                     RGB(5, 6, 7));
  EXPECT_EQ(At(4, 4), RGB(0, 255, 0));
  EXPECT_EQ(At(20, 4), RGB(5, 6, 7));
}

TEST_F(DrawManagerTest, RecolouredIconKeepsItsOpaqueWhiteAndBlackPixels) {
  // Left quarter transparent; then opaque white, opaque black, opaque red.
  const UniqueBitmap colour = MakeBitmap(16, 16, [](int x, int) {
    // The transparent pixels are white in the colour bitmap, so only the mask, not their colour,
    // can keep them out.
    if (x < 8) return PixelFromColour(kWhite);  // transparent (and white)
    return x < 12 ? PixelFromColour(kWhite) : x < 14 ? Pixel(0) : PixelFromColour(RGB(255, 0, 0));
  });
  WORD rows[16];
  for (WORD& row : rows) row = 0x00FF;  // the first 8 pixels transparent
  const UniqueBitmap mask(::CreateBitmap(16, 16, 1, 1, rows));
  ICONINFO info{TRUE, 8, 8, mask.Get(), colour.Get()};
  const UniqueIcon icon(::CreateIconIndirect(&info));
  ASSERT_TRUE(icon.Valid());

  Fill(RGB(0, 255, 0));
  manager_.PaintIcon(canvas_.Dc(), 0, 0, 16, 16, icon.Get(), kImageColour, false, 0, 0, 0, 0,
                     RGB(5, 6, 7));
  EXPECT_TRUE(AllOf(RECT{0, 0, 8, 16}, RGB(0, 255, 0)));
  // With kImageColour, every opaque pixel, whether white, black or red, becomes the given colour.
  // The masked left half stays green.
  EXPECT_TRUE(AllOf(RECT{8, 0, 16, 16}, RGB(5, 6, 7)));

  // Unstyled and inverted, each opaque pixel as it is (or inverted).
  manager_.PaintIcon(canvas_.Dc(), 0, 0, 16, 16, icon.Get(), 0, false, 0, 0, 0, 0, 0);
  EXPECT_EQ(At(9, 3), kWhite);
  EXPECT_EQ(At(12, 3), RGB(0, 0, 0));
  EXPECT_EQ(At(2, 3), RGB(0, 255, 0));
  manager_.PaintIcon(canvas_.Dc(), 0, 0, 16, 16, icon.Get(), kImageInvert, false, 0, 0, 0, 0, 0);
  EXPECT_EQ(At(9, 3), RGB(0, 0, 0));
  EXPECT_EQ(At(12, 3), kWhite);
  // Inverting maps white to black, black to white and red to cyan. The masked pixels keep the
  // green background.
  EXPECT_EQ(At(15, 3), RGB(0, 255, 255));
  EXPECT_EQ(At(2, 3), RGB(0, 255, 0));
}

TEST_F(DrawManagerTest, StyledImageIsANewBitmapAndNotesAlpha) {
  const UniqueBitmap picture = Picture();
  UniqueBitmap styled =
      manager_.MakeStyledImage(picture.Get(), 4, 4, kImageInvert, true, kMagenta, 0);
  ASSERT_TRUE(styled.Valid());
  // LastImageHadAlpha reports on the most recent MakeStyledImage call. The picture made with
  // PixelFromColour does not set it, while the bitmap with alpha 0x80 below does.
  EXPECT_FALSE(manager_.LastImageHadAlpha());
  EXPECT_EQ(CTipDrawManager::BitmapSize(styled.Get()).cx, 4);
  {
    BitmapDc source(styled.Get());
    ASSERT_TRUE(source.Valid());
    EXPECT_EQ(::GetPixel(source.Get(), 0, 0), kWhite);
    EXPECT_EQ(::GetPixel(source.Get(), 1, 1), RGB(255, 255, 0));
  }
  const UniqueBitmap withAlpha = MakeBitmap(2, 2, [](int, int) { return Pixel(0x80102030u); });
  styled = manager_.MakeStyledImage(withAlpha.Get(), 2, 2, 0, false, 0, 0);
  EXPECT_TRUE(manager_.LastImageHadAlpha());
}

TEST_F(DrawManagerTest, NullHandlesDrawNothing) {
  // Every call gets a null bitmap, icon, source context or target context. The canvas must stay
  // all white afterwards, and the calls that return objects must return invalid ones.
  manager_.PaintBitmap(canvas_.Dc(), 0, 0, 8, 8, nullptr, false, 0, 0, true, 1, 1, 3, 3, 0);
  manager_.PaintIcon(canvas_.Dc(), 0, 0, 8, 8, nullptr, 0, false, 0, 0, 0, 0, 0);
  manager_.CastShadow(canvas_.Dc(), 0, 0, 8, 8, nullptr, true, 3, 3);
  manager_.BlendWithOpacity(canvas_.Dc(), 0, 0, 8, 8, nullptr, 0, 0, 50);
  manager_.PaintBackgroundEffect(nullptr, RECT{0, 0, 8, 8}, {kEffectMetal, 0, 0, 0, 5, 5});
  EXPECT_FALSE(manager_.MakeStyledImage(nullptr, 4, 4, 0, false, 0, 0).Valid());
  EXPECT_FALSE(CTipDrawManager::ResizeIcon(nullptr, 4, 4).Valid());
  EXPECT_EQ(CTipDrawManager::BitmapSize(nullptr).cx, 0);
  EXPECT_TRUE(AllOf(RECT{0, 0, 64, 64}, kWhite));
}

TEST_F(DrawManagerTest, OperationsReleaseWhatTheyCreateAndRestoreTheContext) {
  const HDC dc = canvas_.Dc();
  const HGDIOBJ bitmap = ::GetCurrentObject(dc, OBJ_BITMAP);
  const HGDIOBJ pen = ::GetCurrentObject(dc, OBJ_PEN);
  const HGDIOBJ brush = ::GetCurrentObject(dc, OBJ_BRUSH);
  POINT position{};
  ::MoveToEx(dc, 3, 4, nullptr);
  const UniqueBitmap picture = Picture();
  const UniqueIcon icon = MakeIcon();
  Dib32 source(16, 16);
  auto drawEverything = [&](int i) {
    // i % 18 - 1 runs the effect code from -1 to 16, so unknown codes are exercised as well.
    manager_.PaintBackgroundEffect(dc, RECT{0, 0, 16, 16}, {i % 18 - 1, 1, 2, 3, 5, 5});
    manager_.PaintBitmap(dc, 0, 0, 6, 6, picture.Get(), true, kMagenta, kImageSoftShadow, true, 2,
                         2, 3, 3, 0x808080);
    manager_.PaintBitmap(dc, 0, 0, 6, 6, picture.Get(), false, 0, kImageShadow, true, 2, 2, 3, 3,
                         0x808080);
    manager_.PaintIcon(dc, 0, 0, 8, 8, icon.Get(),
                       kImageShadow | (i % 2 ? unsigned{kImageColour} : 0u), true, 1, 1, 3, 3,
                       0x808080);
    // With 2 by 2 cells, the picture holds 2 cells across. The index i % 5 therefore also asks for
    // cells past the last one.
    manager_.PaintImageCell(dc, 0, 0, 4, 4, picture.Get(), i % 5, 2, 2, false, 0, 0, false, 0, 0, 0,
                            0, 0);
    manager_.BlendWithOpacity(dc, 0, 0, 16, 16, source.Dc(), 0, 0, i % 2 ? 30 : 100);
    manager_.TileBlock(dc, 0, 0, 16, 16, source.Dc(), 0, 0, 16, 1);
    // The style cycles through 0 to 6 and the width through 1 to 3.
    manager_.PaintFrame(dc, RECT{0, 0, 16, 16}, 1, 2, i % 7, 1 + i % 3);
    manager_.PaintRule(dc, 0, 0, 9, 0, 1, 6, 2);
    const UniqueBitmap styled = manager_.MakeStyledImage(picture.Get(), 4, 4, 1, true, 0, 0);
    const UniqueIcon resized = CTipDrawManager::ResizeIcon(icon.Get(), 20, 20);
    CTipDrawManager::IconSize(icon.Get());
  };
  // A first pass before counting keeps objects the system creates once, for its own caches, out of
  // the handle comparison.
  drawEverything(0);  // first uses may fill the system's own caches
  const int before = FreeGdiHandles();
  for (int i = 0; i < 100; ++i) drawEverything(i);
  // After 100 passes the number of free GDI handles must be the same as before, so every call
  // releases what it creates.
  EXPECT_EQ(FreeGdiHandles(), before);

  EXPECT_EQ(::GetCurrentObject(dc, OBJ_BITMAP), bitmap);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), brush);
  ::MoveToEx(dc, 0, 0, &position);
  // MoveToEx returns the previous position, which must still be the (3, 4) set before drawing. No
  // call may leave the current point moved.
  EXPECT_EQ(position.x, 3);
  EXPECT_EQ(position.y, 4);
}

}  // namespace
}  // namespace blanquet
