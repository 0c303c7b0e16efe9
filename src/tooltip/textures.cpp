#include "tooltip/textures.h"

#include <algorithm>

namespace blanquet {
namespace {

using Wide = std::int64_t;

// v * v * v / 16384: the bump profile, about -128..128 for v in -127..128.
Wide Cube(Wide v) { return v * v * v / 16384; }

std::uint8_t Mix(std::uint8_t a, int weightA, std::uint8_t b, int weightB) {
  return static_cast<std::uint8_t>((a * weightA + b * weightB) / 128);
}

// Entries 0..128 run from the end colour to the middle colour, 128..255 from
// the middle colour to the begin colour (entry 128 takes the second value).
void BuildPalette(CPaletteDib& dib, Colour begin, Colour middle, Colour end) {
  for (int i = 0; i <= 128; ++i) {
    dib.SetPaletteEntry(i, Mix(RedOf(end), 128 - i, RedOf(middle), i),
                        Mix(GreenOf(end), 128 - i, GreenOf(middle), i),
                        Mix(BlueOf(end), 128 - i, BlueOf(middle), i));
  }
  for (int i = 1; i <= 128; ++i) {
    dib.SetPaletteEntry(127 + i, Mix(RedOf(begin), i, RedOf(middle), 128 - i),
                        Mix(GreenOf(begin), i, GreenOf(middle), 128 - i),
                        Mix(BlueOf(begin), i, BlueOf(middle), 128 - i));
  }
}

// rand() / (32767 / scale): a random number 0..about scale. The divisor is
// kept at least 1 for scales above 32767.
Wide RandomUpTo(TextureRandom& random, Wide scale) {
  return random.Next() / std::max<Wide>(1, 32767 / std::max<Wide>(1, scale));
}

}  // namespace

bool BuildTexture(CPaletteDib& dib, const BackgroundFill& texture, int width, int height,
                  TextureRandom& random) {
  const int effect = texture.effect;
  if (!IsTextureEffect(effect) || !dib.Create(width, height, 8)) return false;
  BuildPalette(dib, texture.begin, texture.middle, texture.end);
  dib.TintPalette(texture.begin, texture.tintPercent);

  const Wide A = std::clamp(texture.granularity, 0, 255);
  const Wide w = width;
  const Wide h = height;
  const Wide R = 255 - 2 * A;
  const Wide noiseScale = A == 0 ? 1 : 2 * A;
  auto rho = [&] { return RandomUpTo(random, noiseScale); };

  // Sets every pixel from value(r, x): r counts the stored rows from the
  // bottom, x the columns from the left; values wrap modulo 256.
  auto fill = [&](auto value) {
    for (int r = 0; r < height; ++r) {
      std::uint8_t* row = dib.Row(r);
      for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint8_t>(value(Wide(r), Wide(x)));
    }
  };
  auto rowBump = [&](Wide r) { return r * 255 / h - 127; };
  auto columnBump = [&](Wide x) { return 255 * (w - x) / w - 127; };

  switch (effect) {
    case kEffectNoise:
      // Scattered around index 128, the middle colour.
      fill([&](Wide, Wide) { return rho() - A - 128; });
      break;
    case kEffectDiagShade:
      fill([&](Wide r, Wide x) { return r * (R / 2) / h + (R / 2) * (w - x) / w + rho(); });
      break;
    case kEffectHShade:
      fill([&](Wide r, Wide) { return r * R / h + rho(); });
      break;
    case kEffectVShade:
      fill([&](Wide, Wide x) { return R * (w - x) / w + rho(); });
      break;
    case kEffectHBump:
      fill([&](Wide r, Wide) { return Cube(rowBump(r)) * (128 - A) / 128 + 128 - A + rho(); });
      break;
    case kEffectVBump:
      // The leftmost column alone reaches v = 128. Without noise its value
      // would be exactly 256, which wraps to the end colour and draws a dark
      // line down the left edge, so at granularity 0 it takes the top of the
      // rest of the curve instead. With noise the formula stands: 256 - 2A
      // plus the noise term reaches 256 only at the noise's maximum, as
      // every other column may.
      fill([&](Wide, Wide x) {
        const Wide v = A == 0 ? std::min<Wide>(columnBump(x), 127) : columnBump(x);
        return Cube(v) * (128 - A) / 128 + 128 - A + rho();
      });
      break;
    case kEffectSoftBump:
      fill([&](Wide r, Wide x) {
        Wide s = (Cube(rowBump(r)) + Cube(columnBump(x))) * (128 - A) / 128 + 128;
        s = std::max(s, A);
        s = std::min(s, 255 - A);
        return s + rho() - A;
      });
      break;
    case kEffectHardBump: {
      fill([&](Wide r, Wide) { return Cube(rowBump(r)) * (64 - A) * 2 / 128 + 128 + rho() - A; });
      // A bevel of width F along the left and right sides, about F wide at
      // the top and bottom rows and narrowing to nothing in the middle row.
      // Too narrow (under 6 pixels) or too low an area has no bevel, but
      // every pixel still takes the second noise term.
      const Wide F = std::min<Wide>(w / 6, 16);
      const Wide n = h * h / 4;
      const bool bevel = F > 0 && n > 0;
      for (int r = 0; r < height; ++r) {
        const Wide G = r - h / 2;
        const Wide I = bevel ? (G * F) * G / n : 0;
        std::uint8_t* row = dib.Row(r);
        for (Wide x = 0; x < w; ++x) {
          Wide value = row[x];
          if (bevel && x - w / 2 > I + w / 2 - F) value = A + 128 * (w - x) / F;
          if (bevel && x < F - I) value = (255 - A) - 128 * x / F;
          row[x] = static_cast<std::uint8_t>(value + rho() - A);
        }
      }
      break;
    }
    case kEffectMetal: {
      dib.Clear(0);
      // 200 scratches, each a pair of diagonal strokes (top-down rows).
      for (int k = 0; k < 200; ++k) {
        const Wide E = RandomUpTo(random, h);
        const Wide F = RandomUpTo(random, w);
        const Wide G = RandomUpTo(random, std::min(w, h));
        const int V = random.Next() / 819;
        for (Wide j = 0; j < G / 2; ++j) {
          if (F - j > 0 && E + j < h) dib.SetPixelIndex(int(F - j), int(E + j), V);
          if (F + j < w && E - j > 0) dib.SetPixelIndex(int(w + j - F), int(E - j), V);
        }
      }
      const Wide D = (R - 40) / 2;
      for (int r = 0; r < height; ++r) {
        std::uint8_t* row = dib.Row(r);
        for (Wide x = 0; x < w; ++x) {
          row[x] = static_cast<std::uint8_t>(row[x] + r * D / h + D * (w - x) / w + rho());
        }
      }
      break;
    }
  }
  return true;
}

}  // namespace blanquet
