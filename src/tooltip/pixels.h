// Pixel arithmetic of the draw manager on 32-bit device-independent pixels:
// the colour functions, opacity and alpha blends, the shadow darkening with
// its box blur, and the styling of images. The Windows side copies device
// areas into such buffers, runs these, and copies the result back.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace blanquet {

// A device-independent pixel: blue in the low byte, then green, red, and
// the top byte (alpha where an image has one) - the opposite order of a
// Colour.
using Pixel = std::uint32_t;

constexpr Pixel PixelFromColour(Colour c) {
  return Pixel(BlueOf(c)) | Pixel(GreenOf(c)) << 8 | Pixel(RedOf(c)) << 16;
}
constexpr Colour ColourFromPixel(Pixel p) {
  return Rgb(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
             static_cast<std::uint8_t>(p));
}
constexpr std::uint8_t AlphaOf(Pixel p) { return static_cast<std::uint8_t>(p >> 24); }

// A factor num/den (den > 0). The colour functions take their factors as
// fractions so that every result is the exact value truncated toward zero:
// 0.3 * 255 + 0.7 * 255 is 255, never 254.
struct Fraction {
  std::int64_t num;
  std::int64_t den;
};

// Grey level 0.299 red + 0.587 green + 0.114 blue in all three channels.
Pixel GrayOf(Pixel p);
// Every channel c becomes 255 - c.
Pixel InvertOf(Pixel p);
// For 0 <= f < 1 every channel becomes c * f; any other factor leaves the
// pixel as it is.
Pixel DarkenBy(Pixel p, Fraction f);
// For 0 < f <= 1 every channel becomes c * (1 + f), at most 255; any other
// factor leaves the pixel as it is.
Pixel LightenBy(Pixel p, Fraction f);
// Every channel becomes c1 * f1 + c2 * f2 (at most 255).
Pixel MixOf(Pixel p1, Fraction f1, Pixel p2, Fraction f2);
// The colour functions keep the top byte of their (first) pixel.

// A rectangle of pixels, rows top-down, `width` pixels a row.
struct PixelView {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// An owned image for portable work and tests.
class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Pixel fill = 0)
      : width_(width > 0 && height > 0 ? width : 0),
        height_(width > 0 && height > 0 ? height : 0),
        pixels_(static_cast<std::size_t>(width_) * height_, fill) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  PixelView View() { return PixelView{pixels_.data(), width_, height_}; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// Every pixel of `destination` becomes MixOf(source, p/100, destination,
// 1 - p/100) for 0 <= percent < 100 (a negative percent counts as 0). Both
// views have the same size; only the common area is worked.
void BlendPixelsWithOpacity(PixelView destination, PixelView source, int percent);

// As above with each source pixel's alpha byte / 255 as its factor.
void BlendPixelsByAlpha(PixelView destination, PixelView source);

// Darkens `image` through `mask` (same size): each pixel by the blue byte
// of the mask / 255, or, when blurred, by the mean of the mask's blue bytes
// over a window of depthX columns by depthY rows centred on it, positions
// outside the mask counting 255. The depths are made odd (at least 1). The
// window sums are running sums: the cost does not depend on the depths.
void DarkenThroughMask(PixelView image, PixelView mask, bool blurred, int depthX, int depthY);

// A blur depth as the shadow uses it: odd (an even depth is increased by 1)
// and within 1..65535.
int OddBlurDepth(int depth);

// The blur's window sums of the mask's blue bytes, row-major (exposed for
// the tests).
std::vector<std::int64_t> BlurWindowSums(PixelView mask, int depthX, int depthY);

// Image style flags.
enum ImageStyle : unsigned {
  kImageGrey = 0x0001,
  kImageDark = 0x0002,
  kImageLight = 0x0004,
  kImageColour = 0x0008,      // every visible pixel becomes the replacement colour
  kImageShadow = 0x0100,      // drop shadow through a mask
  kImageSoftShadow = 0x0200,  // with the shadow: blurred
  kImageInvert = 0x8000,
};

// Styles `source` into `destination` (same size): transparent pixels (when
// `useTransparent`, the pixels equal to `transparent` in their colour bytes)
// become black; the others start grey or as they are and are darkened,
// lightened or replaced by the flags; with kImageInvert the result is
// inverted. The top byte is the source's. Answers whether any source pixel
// had a non-zero top byte (an alpha channel).
bool StylePixels(PixelView source, PixelView destination, unsigned flags, bool useTransparent,
                 Colour transparent, Colour replacement);

// Where `mask` is white (an icon's AND mask: transparent), the image pixel
// becomes `fill`.
void FillMaskedPixels(PixelView image, PixelView mask, Pixel fill);

}  // namespace blanquet
