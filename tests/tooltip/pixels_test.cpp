/*
 * Checks the pixel arithmetic and the palette bitmap against hand-worked numbers, so that each
 * truncation and rounding choice stays fixed. Colour and pixel conversion, grey, invert, darken,
 * lighten and mix are tested on single pixels. The blends and the mask shadow run over PixelImage
 * views, and the blurred shadow is compared with a direct window sum. StylePixels is checked one
 * flag at a time, and CPaletteDib is checked for its header, palette, bottom-up rows and packing
 * of 1-, 4- and 8-bit indices.
 */
#include "tooltip/pixels.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tooltip/palette_dib.h"

namespace blanquet {
namespace {

// Packs alpha in the top byte, then red, green and blue in the lowest byte; alpha defaults to 0 so
// most cases read as opaque-less plain colours.
constexpr Pixel Px(int r, int g, int b, int a = 0) {
  return Pixel(a) << 24 | Pixel(r) << 16 | Pixel(g) << 8 | Pixel(b);
}

// A Colour keeps red in its low byte and a Pixel keeps it high; the conversion back drops the
// alpha byte, as the 9 shows.
TEST(ColourOrder, PixelsHoldRedHighColoursHoldItLow) {
  EXPECT_EQ(PixelFromColour(Rgb(1, 2, 3)), Px(1, 2, 3));
  EXPECT_EQ(ColourFromPixel(Px(1, 2, 3, 9)), Rgb(1, 2, 3));
}

// Every result truncates: darken by 3/4 turns 101 into 75 (75.75) and 1 into 0; lighten multiplies
// by one plus the factor and caps, so 240 by 1.25 gives 255 and 128 by 2 gives 255; a darken
// factor of 1 or more leaves the pixel and its alpha untouched.
TEST(ColourFunctions, ExactTruncatedArithmetic) {
  struct {
    const char* what;
    Pixel result;
    Pixel expected;
  } cases[] = {
      {"grey of white stays white", GrayOf(Px(255, 255, 255)), Px(255, 255, 255)},
      {"grey of red", GrayOf(Px(255, 0, 0)), Px(76, 76, 76)},       // 76.245
      {"grey of green", GrayOf(Px(0, 255, 0)), Px(149, 149, 149)},  // 149.685
      {"invert", InvertOf(Px(0, 100, 255, 7)), Px(255, 155, 0, 7)},
      {"darken by 0.75", DarkenBy(Px(200, 101, 1), {3, 4}), Px(150, 75, 0)},
      {"darken by 0", DarkenBy(Px(200, 101, 1), {0, 1}), Px(0, 0, 0)},
      {"darken by 1 leaves it", DarkenBy(Px(200, 101, 1, 5), {1, 1}), Px(200, 101, 1, 5)},
      {"darken by 2 leaves it", DarkenBy(Px(200, 101, 1), {2, 1}), Px(200, 101, 1)},
      {"lighten by 0.25", LightenBy(Px(200, 101, 240), {1, 4}), Px(250, 126, 255)},
      {"lighten by 0 leaves it", LightenBy(Px(200, 101, 1), {0, 1}), Px(200, 101, 1)},
      {"lighten by 1", LightenBy(Px(100, 128, 0), {1, 1}), Px(200, 255, 0)},
      {"mix of one colour is that colour",
       MixOf(Px(255, 255, 255), {3, 10}, Px(255, 255, 255), {7, 10}), Px(255, 255, 255)},
      {"mix", MixOf(Px(100, 0, 255), {1, 4}, Px(0, 200, 255), {3, 4}), Px(25, 150, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

// The percent is the source's weight: black over white at 50 gives 255 * 50 / 100 = 127, at 99
// gives 2, and white over white stays white at every percent.
TEST(Blend, OpacityMixesSourceOverDestination) {
  for (int percent : {-5, 0, 50, 99, 100}) {
    PixelImage destination(2, 1, Px(255, 255, 255));
    PixelImage source(2, 1, Px(0, 0, 0));
    source.At(1, 0) = Px(255, 255, 255);
    BlendPixelsWithOpacity(destination.View(), source.View(), percent);
    // A negative percent acts as 0, leaving the destination as it was.
    const int p = percent < 0 ? 0 : percent;
    const int expected = 255 * (100 - p) / 100;
    EXPECT_EQ(destination.At(0, 0), Px(expected, expected, expected)) << percent;
    EXPECT_EQ(destination.At(1, 0), Px(255, 255, 255)) << percent;
  }
}

// Compares whole pixels, alpha byte included, so the blend must match MixOf in every byte and not
// only in the colour channels.
TEST(Blend, OpacityIsMixOfForEveryPercentAndChannel) {
  // Every channel value against a spread of others, at every percent.
  PixelImage destination(256, 1), source(256, 1);
  for (int percent = 0; percent <= 100; ++percent) {
    // The blend writes into the destination, so both images are refilled for each percent.
    for (int i = 0; i < 256; ++i) {
      source.At(i, 0) = Px(i, 255 - i, (i * 7) & 0xFF, 0x5A);
      destination.At(i, 0) = Px((i * 13) & 0xFF, i, 255 - i, 0x11);
    }
    PixelImage expected(256, 1);
    for (int i = 0; i < 256; ++i) {
      expected.At(i, 0) =
          MixOf(source.At(i, 0), {percent, 100}, destination.At(i, 0), {100 - percent, 100});
    }
    BlendPixelsWithOpacity(destination.View(), source.View(), percent);
    for (int i = 0; i < 256; ++i) {
      ASSERT_EQ(destination.At(i, 0), expected.At(i, 0)) << percent << " " << i;
    }
  }
}

// The source's alpha byte is its weight out of 255: with 51, red becomes 255 * 51 / 255 = 51 and
// blue 200 * 204 / 255 = 160. The results are masked to 24 bits because the alpha left behind is
// not what is tested here.
TEST(Blend, AlphaByteIsTheSourceFactor) {
  PixelImage destination(3, 1, Px(0, 0, 200));
  PixelImage source(3, 1);
  source.At(0, 0) = Px(255, 0, 0, 255);
  source.At(1, 0) = Px(255, 0, 0, 0);
  source.At(2, 0) = Px(255, 0, 0, 51);  // a fifth
  BlendPixelsByAlpha(destination.View(), source.View());
  EXPECT_EQ(destination.At(0, 0) & 0xFFFFFF, Px(255, 0, 0));
  EXPECT_EQ(destination.At(1, 0) & 0xFFFFFF, Px(0, 0, 200));
  EXPECT_EQ(destination.At(2, 0) & 0xFFFFFF, Px(51, 0, 160));
}

// Without blur each channel is scaled by the mask's blue byte over 255, so 128 turns 200, 100, 50
// into 100, 50, 25. The image's alpha 9 is kept, and the depths of 7 spread nothing.
TEST(Shadow, UnblurredMaskDarkensByItsBlueByte) {
  PixelImage image(3, 1, Px(200, 100, 50, 9));
  PixelImage mask(3, 1);
  mask.At(0, 0) = Px(0, 0, 255);  // white enough: blue is what counts
  mask.At(1, 0) = Px(255, 255, 128);
  mask.At(2, 0) = Px(255, 255, 0);
  DarkenThroughMask(image.View(), mask.View(), false, 7, 7);
  EXPECT_EQ(image.At(0, 0), Px(200, 100, 50, 9));
  EXPECT_EQ(image.At(1, 0), Px(100, 50, 25, 9));
  EXPECT_EQ(image.At(2, 0), Px(0, 0, 0, 9));
}

// A straightforward blur: for each pixel, the sum over its window, outside
// positions counting 255.
std::int64_t ReferenceWindowSum(const PixelImage& mask, int x, int y, int dx, int dy) {
  // Each axis takes half the depth on either side, so an odd depth d covers d positions. Positions
  // past the edge count as white, which lightens the shadow near the borders.
  std::int64_t sum = 0;
  for (int j = y - dy / 2; j <= y + dy / 2; ++j) {
    for (int i = x - dx / 2; i <= x + dx / 2; ++i) {
      const bool inside = i >= 0 && j >= 0 && i < mask.Width() && j < mask.Height();
      sum += inside ? (mask.At(i, j) & 0xFF) : 255;
    }
  }
  return sum;
}

// A fixed linear congruential sequence fills the masks, so a failing case repeats exactly. The
// sizes reach depths wider and taller than the mask, such as 20 over a width of 1.
TEST(Shadow, RunningSumBlurMatchesTheStraightforwardOne) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>(seed >> 16);
  };
  for (int width = 1; width <= 9; width += 2) {
    for (int height = 1; height <= 8; height += 3) {
      for (int depthX : {1, 2, 3, 6, 7, 20}) {
        for (int depthY : {1, 4, 5, 11}) {
          PixelImage mask(width, height);
          for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) mask.At(x, y) = Px(0, 0, next() % 256);
          }
          // Even depths grow by one.
          const int dx = depthX % 2 ? depthX : depthX + 1;
          const int dy = depthY % 2 ? depthY : depthY + 1;
          PixelImage image(width, height, Px(255, 128, 7));
          DarkenThroughMask(image.View(), mask.View(), true, depthX, depthY);
          // These are the running sums the blur used. A sum equal to the full window of white
          // leaves the pixel as it was; any other sum scales each channel by sum over full and
          // truncates, for example with a 3 by 5 window the full value is 3 * 5 * 255 = 3825.
          const auto sums = BlurWindowSums(mask.View(), depthX, depthY);
          for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
              const std::int64_t sum = ReferenceWindowSum(mask, x, y, dx, dy);
              ASSERT_EQ(sums[y * width + x], sum) << width << "x" << height << " depth " << depthX
                                                  << "," << depthY << " at " << x << "," << y;
              const std::int64_t full = std::int64_t(dx) * dy * 255;
              const Pixel expected = sum == full ? Px(255, 128, 7)
                                                 : Px(int(255 * sum / full), int(128 * sum / full),
                                                      int(7 * sum / full));
              ASSERT_EQ(image.At(x, y), expected) << x << "," << y;
            }
          }
        }
      }
    }
  }
}

TEST(Shadow, WindowFarLargerThanTheMaskIsMostlyWhite) {
  // A window of 10001 x 10001 over a black 64 x 64 mask: every window holds
  // the whole mask and whites beyond. Summed per window this would take
  // hours; by running sums it is immediate.
  PixelImage mask(64, 64, Px(0, 0, 0));
  PixelImage image(64, 64, Px(255, 255, 255));
  DarkenThroughMask(image.View(), mask.View(), true, 10001, 10000);
  // The depth of 10000 grows to 10001, so both sides of the window are 10001. With all 4096 black
  // pixels in every window, 255 * (full - 4096) / full comes to 254.
  const std::int64_t full = std::int64_t(10001) * 10001;
  const int expected = static_cast<int>(255 * (full - 64 * 64) / full);
  EXPECT_EQ(image.At(0, 0), Px(expected, expected, expected));
  EXPECT_EQ(image.At(63, 31), Px(expected, expected, expected));
}

// Dark scales by 3/4 and light by 5/4 (200 becomes 150 or 250), and grey then dark makes white
// 191. With the mask on, a magenta pixel counts as transparent: grey makes it black and keeps its
// alpha, and invert makes it white.
TEST(StyledImage, EachFlagOnAPixel) {
  const Colour magenta = Rgb(255, 0, 255);
  const Colour replacement = Rgb(10, 20, 30);
  struct {
    const char* what;
    unsigned flags;
    Pixel source;
    Pixel expected;
  } cases[] = {
      {"as it is", 0, Px(200, 100, 40, 3), Px(200, 100, 40, 3)},
      {"grey", kImageGrey, Px(255, 0, 0), Px(76, 76, 76)},
      {"dark", kImageDark, Px(200, 100, 40), Px(150, 75, 30)},
      {"light", kImageLight, Px(200, 100, 40), Px(250, 125, 50)},
      {"grey then dark", kImageGrey | kImageDark, Px(255, 255, 255), Px(191, 191, 191)},
      {"colour", kImageColour, Px(200, 100, 40), Px(10, 20, 30)},
      {"invert", kImageInvert, Px(200, 100, 40), Px(55, 155, 215)},
      {"transparent is black", kImageGrey, Px(255, 0, 255, 8), Px(0, 0, 0, 8)},
      {"inverted transparent is white", kImageInvert, Px(255, 0, 255), Px(255, 255, 255)},
      {"mask: visible black", kImageInvert | kImageColour, Px(1, 2, 3), Px(0, 0, 0)},
      {"mask: transparent white", kImageInvert | kImageColour, Px(255, 0, 255), Px(255, 255, 255)},
  };
  for (const auto& c : cases) {
    PixelImage source(1, 1, c.source);
    PixelImage styled(1, 1);
    // Invert with colour together draws a mask image, so the replacement colour passed for it is
    // white. Visible pixels then come out black and transparent ones white.
    const Colour colour =
        (c.flags & kImageColour) && (c.flags & kImageInvert) ? Rgb(255, 255, 255) : replacement;
    StylePixels(source.View(), styled.View(), c.flags, true, magenta, colour);
    EXPECT_EQ(styled.At(0, 0), c.expected) << c.what;
  }
}

// The result is true once any source pixel has a nonzero alpha byte, here the single 1. The mask
// is off, so the zero mask and replacement colours are never read.
TEST(StyledImage, ReportsAnAlphaChannel) {
  PixelImage source(2, 1, Px(1, 2, 3));
  PixelImage styled(2, 1);
  EXPECT_FALSE(StylePixels(source.View(), styled.View(), 0, false, 0, 0));
  source.At(1, 0) = Px(1, 2, 3, 1);
  EXPECT_TRUE(StylePixels(source.View(), styled.View(), 0, false, 0, 0));
}

// Where the mask pixel is white the image pixel takes the fill; where it is black the pixel stays
// as it was.
TEST(StyledImage, IconMaskFillsTransparentPixels) {
  PixelImage image(2, 1, Px(9, 9, 9));
  PixelImage mask(2, 1);
  mask.At(1, 0) = Px(255, 255, 255);
  FillMaskedPixels(image.View(), mask.View(), Px(255, 255, 255));
  EXPECT_EQ(image.At(0, 0), Px(9, 9, 9));
  EXPECT_EQ(image.At(1, 0), Px(255, 255, 255));
}

// Rows are padded to 4 bytes. Width 5 at 8 bits needs 5 bytes and takes 8, 33 at 1 bit needs 5 and
// takes 8, 9 at 4 bits needs 5 and takes 8, and 3 at 24 bits needs 9 and takes 12. Bit depths up
// to 8 get 2 to the power of the depth palette entries, and 24 gets none. The 40-byte header holds
// its size at offset 0, the width at 4, the height at 8 and the bit count at 14, followed by 4
// bytes per palette entry.
TEST(PaletteDib, LayoutOfHeaderPaletteAndRows) {
  struct {
    int width, bits, palette, stride;
  } cases[] = {{5, 8, 256, 8}, {33, 1, 2, 8}, {9, 4, 16, 8}, {3, 24, 0, 12}, {4, 8, 256, 4}};
  for (const auto& c : cases) {
    CPaletteDib dib;
    ASSERT_TRUE(dib.Create(c.width, 3, c.bits));
    EXPECT_EQ(dib.PaletteSize(), c.palette) << c.width << "x" << c.bits;
    EXPECT_EQ(dib.Stride(), c.stride) << c.width << "x" << c.bits;
    EXPECT_EQ(dib.Bits() - dib.Info(), 40 + 4 * c.palette);
    const std::uint8_t* h = dib.Info();
    EXPECT_EQ(h[0], 40);
    EXPECT_EQ(h[4], c.width);
    EXPECT_EQ(h[8], 3);  // positive height: bottom row first
    EXPECT_EQ(h[14], c.bits);
  }
  // A zero width or an unsupported depth of 7 fails, and the bitmap stays invalid.
  CPaletteDib dib;
  EXPECT_FALSE(dib.Create(0, 3, 8));
  EXPECT_FALSE(dib.Create(3, 3, 7));
  EXPECT_FALSE(dib.Valid());
}

// y counts from the top, but rows are stored from the bottom, so in a 2-high bitmap y 0 is Row(1).
// Writes outside the bitmap are dropped.
TEST(PaletteDib, PixelsCountFromTheTopAndAreStoredBottomUp) {
  CPaletteDib dib;
  ASSERT_TRUE(dib.Create(3, 2, 8));
  dib.Clear(7);
  dib.SetPixelIndex(1, 0, 200);
  dib.SetPixelIndex(3, 0, 1);     // outside: ignored
  dib.SetPixelIndex(0, -1, 1);    // outside: ignored
  EXPECT_EQ(dib.Row(1)[1], 200);  // the top row is stored last
  EXPECT_EQ(dib.Row(0)[1], 7);
  EXPECT_EQ(dib.PixelIndex(1, 0), 200);

  // At 4 bits the left pixel takes the high nibble. Byte 1 holds only pixel 2, so Clear fills its
  // high nibble and its low padding nibble stays 0, giving 0xA0.
  CPaletteDib nibbles;
  ASSERT_TRUE(nibbles.Create(3, 1, 4));
  nibbles.Clear(0xA);
  nibbles.SetPixelIndex(1, 0, 3);
  EXPECT_EQ(nibbles.Row(0)[0], 0xA3);
  EXPECT_EQ(nibbles.Row(0)[1], 0xA0);

  // At 1 bit the leftmost pixel is the top bit. Pixel 8 is the top bit of byte 1, and clearing it
  // leaves that byte 0.
  CPaletteDib bits;
  ASSERT_TRUE(bits.Create(9, 1, 1));
  bits.Clear(1);
  bits.SetPixelIndex(8, 0, 0);
  EXPECT_EQ(bits.Row(0)[0], 0xFF);
  EXPECT_EQ(bits.Row(0)[1], 0x00);
}

// Each entry is stored as blue, green, red after the header, and index 2 lies past a 2-entry
// palette and is dropped. A tint of 10 percent moves each channel a tenth of the way to the tint
// and truncates, so 255 becomes 229 and, toward green 100, 239. A tint above 100 is held at 100,
// which gives exactly the tint colour.
TEST(PaletteDib, PaletteEntriesAndTint) {
  CPaletteDib dib;
  ASSERT_TRUE(dib.Create(1, 1, 1));
  dib.SetPaletteEntry(0, 100, 0, 200);
  dib.SetPaletteEntry(1, 255, 255, 255);
  dib.SetPaletteEntry(2, 1, 1, 1);  // outside a two-entry palette
  EXPECT_EQ(dib.Info()[40], 200);   // blue first
  EXPECT_EQ(dib.Info()[42], 100);
  dib.TintPalette(Rgb(0, 100, 0), 10);
  EXPECT_EQ(dib.PaletteEntry(0), Rgb(90, 10, 180));
  EXPECT_EQ(dib.PaletteEntry(1), Rgb(229, 239, 229));
  dib.TintPalette(Rgb(0, 100, 0), 250);  // limited to 100
  EXPECT_EQ(dib.PaletteEntry(0), Rgb(0, 100, 0));
}

}  // namespace
}  // namespace blanquet
