/*
 * Arithmetic on 32-bit pixels whose low three bytes are blue, green and red and whose top byte
 * rides along. The colour functions split the channels out, scale or mix them with exact 64-bit
 * fractions, and put them back clamped to 0..255. The blends and mask functions walk the common
 * area of two views and write the first one in place. The blurred darkening first builds
 * box-window sums of the mask in two prefix-sum passes, rows then columns.
 */
#include "tooltip/pixels.h"

#include <algorithm>

namespace blanquet {
namespace {

constexpr Pixel kColourBytes = 0x00FFFFFFu;
constexpr Pixel kTopByte = 0xFF000000u;

// The shadow's windows are limited so that their sums stay well inside 64
// bits; a window that size is all but white anyway.
constexpr int kMaxBlurDepth = 0xFFFF;

int Channel(Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// The clamp is what caps LightenBy and MixOf at 255; the top byte comes from `top`.
Pixel WithChannels(Pixel top, std::int64_t r, std::int64_t g, std::int64_t b) {
  auto clamp = [](std::int64_t c) {
    return static_cast<Pixel>(std::clamp<std::int64_t>(c, 0, 255));
  };
  return (top & kTopByte) | clamp(r) << 16 | clamp(g) << 8 | clamp(b);
}

// c * f truncated toward zero.
std::int64_t Scale(int c, Fraction f) { return c * f.num / f.den; }

// Sums of `values` (count n, each position outside counting `outside`) over
// windows of 2 * radius + 1 centred on each position, by prefix sums.
void WindowSums(const std::int64_t* values, int n, std::int64_t stride, int radius,
                std::int64_t outside, std::int64_t* sums, std::vector<std::int64_t>& prefix) {
  prefix.assign(static_cast<std::size_t>(n) + 1, 0);
  // prefix[i] is the sum of the first i values, so each window costs one subtraction whatever the
  // radius.
  for (int i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + values[i * stride];
  const std::int64_t window = 2 * static_cast<std::int64_t>(radius) + 1;
  for (int i = 0; i < n; ++i) {
    const std::int64_t first = std::max<std::int64_t>(0, std::int64_t(i) - radius);
    const std::int64_t last = std::min<std::int64_t>(n - 1, std::int64_t(i) + radius);
    const std::int64_t inside = last - first + 1;
    // Positions past either edge each add `outside`: n = 3, radius 1, i = 0 gives first 0, last 1,
    // inside 2, so the sum is v0 + v1 + outside.
    sums[i * stride] = prefix[last + 1] - prefix[first] + (window - inside) * outside;
  }
}

}  // namespace

int OddBlurDepth(int depth) {
  depth = std::clamp(depth, 1, kMaxBlurDepth);
  // 0 or less gives 1, 4 gives 5, and anything above 65535 gives 65535, which is already odd.
  return depth % 2 == 0 ? depth + 1 : depth;
}

Pixel GrayOf(Pixel p) {
  // Pure red gives 299 * 255 / 1000 = 76 in every channel.
  const int grey = (299 * Channel(p, 16) + 587 * Channel(p, 8) + 114 * Channel(p, 0)) / 1000;
  return WithChannels(p, grey, grey, grey);
}

Pixel InvertOf(Pixel p) { return (p & kTopByte) | (~p & kColourBytes); }

Pixel DarkenBy(Pixel p, Fraction f) {
  // An all-white blur window arrives as f = 1 and so leaves the pixel unchanged.
  if (f.den <= 0 || f.num < 0 || f.num >= f.den) return p;
  return WithChannels(p, Scale(Channel(p, 16), f), Scale(Channel(p, 8), f),
                      Scale(Channel(p, 0), f));
}

Pixel LightenBy(Pixel p, Fraction f) {
  if (f.den <= 0 || f.num <= 0 || f.num > f.den) return p;
  // f = 1/4 becomes 5/4: a channel of 200 goes to 250, and one of 240 goes to 300, clamped to 255.
  const Fraction up{f.den + f.num, f.den};
  return WithChannels(p, Scale(Channel(p, 16), up), Scale(Channel(p, 8), up),
                      Scale(Channel(p, 0), up));
}

Pixel MixOf(Pixel p1, Fraction f1, Pixel p2, Fraction f2) {
  if (f1.den <= 0 || f2.den <= 0) return p1;
  // Over the common denominator, so that the sum is truncated once.
  const std::int64_t den = f1.den * f2.den;
  auto mix = [&](int shift) {
    // Channels 100 and 200 with both factors 1/3 give 900 / 9 = 100; truncating each term would
    // give 33 + 66 = 99.
    return (Channel(p1, shift) * f1.num * f2.den + Channel(p2, shift) * f2.num * f1.den) / den;
  };
  return WithChannels(p1, mix(16), mix(8), mix(0));
}

void BlendPixelsWithOpacity(PixelView destination, PixelView source, int percent) {
  const int p = std::clamp(percent, 0, 100);
  const int q = 100 - p;
  const int width = std::min(destination.width, source.width);
  const int height = std::min(destination.height, source.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel s = source.At(x, y);
      Pixel& d = destination.At(x, y);
      // MixOf(s, p / 100, d, q / 100) in 32-bit arithmetic with a constant
      // divisor, the same value truncated the same way: every repaint of a
      // tip blends all of it.
      auto mix = [&](int shift) {
        // At most 255 * 100 = 25500 before the division.
        return static_cast<Pixel>((Channel(s, shift) * p + Channel(d, shift) * q) / 100);
      };
      d = (s & kTopByte) | mix(16) << 16 | mix(8) << 8 | mix(0);
    }
  }
}

void BlendPixelsByAlpha(PixelView destination, PixelView source) {
  const int width = std::min(destination.width, source.width);
  const int height = std::min(destination.height, source.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel s = source.At(x, y);
      Pixel& d = destination.At(x, y);
      const int a = AlphaOf(s);
      // Alpha 255 takes the source colour and alpha 0 keeps the destination's; the top byte is the
      // source's either way.
      d = MixOf(s, {a, 255}, d, {255 - a, 255});
    }
  }
}

std::vector<std::int64_t> BlurWindowSums(PixelView mask, int depthX, int depthY) {
  const int w = mask.width;
  const int h = mask.height;
  if (w <= 0 || h <= 0) return {};
  const int dx = OddBlurDepth(depthX);
  const int dy = OddBlurDepth(depthY);
  std::vector<std::int64_t> blue(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) blue[static_cast<std::size_t>(y) * w + x] = mask.At(x, y) & 0xFF;
  }
  // Along the rows, then along the columns of the row sums; a row outside
  // the mask sums to dx whites.
  std::vector<std::int64_t> rows(blue.size());
  std::vector<std::int64_t> sums(blue.size());
  std::vector<std::int64_t> prefix;
  for (int y = 0; y < h; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * w;
    WindowSums(&blue[start], w, 1, dx / 2, 255, &rows[start], prefix);
  }
  for (int x = 0; x < w; ++x) {
    // Starting at &rows[x] with stride w walks column x of the row sums in place.
    WindowSums(&rows[x], h, w, dy / 2, std::int64_t(255) * dx, &sums[x], prefix);
  }
  return sums;
}

void DarkenThroughMask(PixelView image, PixelView mask, bool blurred, int depthX, int depthY) {
  const int width = std::min(image.width, mask.width);
  const int height = std::min(image.height, mask.height);
  if (width <= 0 || height <= 0) return;
  if (!blurred) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        Pixel& p = image.At(x, y);
        // Blue 255 leaves the pixel as it is, and blue 0 makes it black.
        p = DarkenBy(p, {mask.At(x, y) & 0xFF, 255});
      }
    }
    return;
  }
  // The window sums are taken over the whole mask; only the common area of
  // the two is darkened.
  const std::vector<std::int64_t> sums = BlurWindowSums(mask, depthX, depthY);
  // The sum of an all-white window; at most 65535 * 65535 * 255, which fits in 64 bits.
  const std::int64_t full = std::int64_t(OddBlurDepth(depthX)) * OddBlurDepth(depthY) * 255;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& p = image.At(x, y);
      // The rows of the sums are mask.width long, which can exceed width.
      p = DarkenBy(p, {sums[static_cast<std::size_t>(y) * mask.width + x], full});
    }
  }
}

bool StylePixels(PixelView source, PixelView destination, unsigned flags, bool useTransparent,
                 Colour transparent, Colour replacement) {
  const int width = std::min(source.width, destination.width);
  const int height = std::min(source.height, destination.height);
  const Pixel transparentPixel = PixelFromColour(transparent);
  const Pixel replacementPixel = PixelFromColour(replacement);
  bool alpha = false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel s = source.At(x, y);
      if (s & kTopByte) alpha = true;
      Pixel p = 0;
      // Transparent pixels stay black and skip the colour flags, yet the inversion below still
      // turns them white.
      if (!(useTransparent && (s & kColourBytes) == transparentPixel)) {
        p = (flags & kImageGrey) ? GrayOf(s) : s;
        // Order matters: grey, then darken to 3/4 (200 becomes 150), then lighten by 1/4, then the
        // replacement, which overrides all of them.
        if (flags & kImageDark) p = DarkenBy(p, {3, 4});
        if (flags & kImageLight) p = LightenBy(p, {1, 4});
        if (flags & kImageColour) p = replacementPixel;
      }
      if (flags & kImageInvert) p = InvertOf(p);
      destination.At(x, y) = (p & kColourBytes) | (s & kTopByte);
    }
  }
  return alpha;
}

void FillMaskedPixels(PixelView image, PixelView mask, Pixel fill) {
  const int width = std::min(image.width, mask.width);
  const int height = std::min(image.height, mask.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Only the colour bytes are compared; the mask's top byte is ignored.
      if ((mask.At(x, y) & kColourBytes) == kColourBytes) image.At(x, y) = fill;
    }
  }
}

}  // namespace blanquet
