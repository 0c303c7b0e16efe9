#include "tooltip/textures.h"

#include <gtest/gtest.h>

#include <vector>

namespace blanquet {
namespace {

const Colour kBegin = Rgb(255, 0, 0);
const Colour kMiddle = Rgb(0, 255, 0);
const Colour kEnd = Rgb(0, 0, 255);

// Stored rows of a texture: row r counted from the bottom.
std::vector<int> StoredRow(const CPaletteDib& dib, int r) {
  return std::vector<int>(dib.Row(r), dib.Row(r) + dib.Width());
}
std::vector<int> StoredColumn(const CPaletteDib& dib, int x) {
  std::vector<int> column;
  for (int r = 0; r < dib.Height(); ++r) column.push_back(dib.Row(r)[x]);
  return column;
}

TEST(TextureRandom, StaysInRangeAndRepeatsFromANewGenerator) {
  TextureRandom a, b;
  for (int i = 0; i < 100000; ++i) {
    const int value = a.Next();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
    ASSERT_EQ(value, b.Next());
  }
}

TEST(Texture, PaletteRunsFromEndThroughMiddleToBegin) {
  CPaletteDib dib;
  TextureRandom random;
  ASSERT_TRUE(BuildTexture(dib, {kEffectNoise, kBegin, kMiddle, kEnd, 0, 0}, 2, 2, random));
  EXPECT_EQ(dib.PaletteEntry(0), kEnd);
  EXPECT_EQ(dib.PaletteEntry(64), Rgb(0, 127, 127));
  EXPECT_EQ(dib.PaletteEntry(127), Rgb(0, 253, 1));
  EXPECT_EQ(dib.PaletteEntry(128), Rgb(1, 253, 0));  // written twice, the second value stays
  EXPECT_EQ(dib.PaletteEntry(255), kBegin);

  // Tinted toward the begin colour.
  ASSERT_TRUE(BuildTexture(dib, {kEffectNoise, kBegin, kMiddle, kEnd, 0, 10}, 2, 2, random));
  EXPECT_EQ(dib.PaletteEntry(0), Rgb(25, 0, 229));
}

// Granularity 0: the noise term is 0 except for the generator's maximum,
// which the first values of a new generator do not reach.
TEST(Texture, GranularityZeroFollowsTheFormulas) {
  CPaletteDib dib;
  TextureRandom random;
  ASSERT_TRUE(BuildTexture(dib, {kEffectNoise, kBegin, kMiddle, kEnd, 0, 0}, 3, 2, random));
  EXPECT_EQ(StoredRow(dib, 0), (std::vector<int>{128, 128, 128}));

  ASSERT_TRUE(BuildTexture(dib, {kEffectHShade, kBegin, kMiddle, kEnd, 0, 0}, 2, 4, random));
  EXPECT_EQ(StoredColumn(dib, 1), (std::vector<int>{0, 63, 127, 191}));  // r * 255 / h

  ASSERT_TRUE(BuildTexture(dib, {kEffectVShade, kBegin, kMiddle, kEnd, 0, 0}, 4, 1, random));
  EXPECT_EQ(StoredRow(dib, 0), (std::vector<int>{255, 191, 127, 63}));  // 255 * (w - x) / w

  ASSERT_TRUE(BuildTexture(dib, {kEffectDiagShade, kBegin, kMiddle, kEnd, 0, 0}, 2, 2, random));
  // r * 127 / 2 + 127 * (2 - x) / 2
  EXPECT_EQ(StoredRow(dib, 0), (std::vector<int>{127, 63}));
  EXPECT_EQ(StoredRow(dib, 1), (std::vector<int>{190, 126}));

  ASSERT_TRUE(BuildTexture(dib, {kEffectHBump, kBegin, kMiddle, kEnd, 0, 0}, 1, 4, random));
  EXPECT_EQ(StoredColumn(dib, 0), (std::vector<int>{3, 112, 128, 144}));

  // The leftmost column would reach 256 and wrap to the end colour; it
  // stays at the top of the curve.
  ASSERT_TRUE(BuildTexture(dib, {kEffectVBump, kBegin, kMiddle, kEnd, 0, 0}, 4, 1, random));
  EXPECT_EQ(StoredRow(dib, 0), (std::vector<int>{253, 144, 128, 112}));
}

// The noise term of a texture of granularity A, replayed from a new
// generator: rand() / (32767 / 2A).
int Rho(TextureRandom& replay, int A) { return replay.Next() / (32767 / (2 * A)); }

TEST(Texture, VBumpLeftmostColumnFollowsTheFormulaWithNoise) {
  CPaletteDib dib;
  TextureRandom random, replay;
  ASSERT_TRUE(BuildTexture(dib, {kEffectVBump, kBegin, kMiddle, kEnd, 5, 0}, 4, 1, random));
  // x = 0: v = 128, cube(128) = 128: 128 * 123 / 128 + 128 - 5 + rho.
  EXPECT_EQ(dib.Row(0)[0], (123 + 123 + Rho(replay, 5)) & 0xFF);
}

TEST(Texture, HardBumpOnANarrowAreaStillTakesItsSecondNoiseTerm) {
  // 5 pixels wide: no bevel (F = 0), but two noise terms on every pixel.
  const int A = 3, w = 5, h = 4;
  CPaletteDib dib;
  TextureRandom random, replay;
  ASSERT_TRUE(BuildTexture(dib, {kEffectHardBump, kBegin, kMiddle, kEnd, A, 0}, w, h, random));
  std::vector<int> expected;
  for (int r = 0; r < h; ++r) {
    const long long v = r * 255 / h - 127;
    for (int x = 0; x < w; ++x) {
      expected.push_back(int(v * v * v / 16384 * (64 - A) * 2 / 128 + 128 + Rho(replay, A) - A));
    }
  }
  for (int r = 0; r < h; ++r) {
    for (int x = 0; x < w; ++x) {
      const int first = expected[r * w + x];
      EXPECT_EQ(dib.Row(r)[x], (first + Rho(replay, A) - A) & 0xFF) << r << "," << x;
    }
  }
}

TEST(Texture, NoiseScattersAroundTheMiddleByTheGranularity) {
  CPaletteDib dib;
  TextureRandom random;
  ASSERT_TRUE(BuildTexture(dib, {kEffectNoise, kBegin, kMiddle, kEnd, 10, 0}, 40, 40, random));
  int low = 255, high = 0;
  for (int r = 0; r < 40; ++r) {
    for (int value : StoredRow(dib, r)) {
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  EXPECT_EQ(low, 118);
  EXPECT_EQ(high, 137);  // 138 only at the generator's maximum
}

TEST(Texture, SoftBumpAddsBothCurves) {
  CPaletteDib dib;
  TextureRandom random;
  ASSERT_TRUE(BuildTexture(dib, {kEffectSoftBump, kBegin, kMiddle, kEnd, 0, 0}, 30, 20, random));
  EXPECT_EQ(dib.Row(19)[0], 255);  // top left: both curves high, held at 255 - A
  EXPECT_EQ(dib.Row(0)[29], 0);    // bottom right: both low, held at A
  EXPECT_EQ(dib.Row(0)[0], 131);   // one high, one low
  EXPECT_EQ(dib.Row(19)[29], 118);
}

TEST(Texture, HardBumpBevelIsWidestInTheMiddleRow) {
  CPaletteDib dib;
  TextureRandom random;
  ASSERT_TRUE(BuildTexture(dib, {kEffectHardBump, kBegin, kMiddle, kEnd, 0, 0}, 60, 40, random));
  // F = 10. The middle row: left bevel from 255, right bevel down to
  // 128 * (60 - 59) / 10; the bump itself in between.
  EXPECT_EQ(dib.Row(20)[0], 255);
  EXPECT_EQ(dib.Row(20)[59], 12);
  EXPECT_EQ(dib.Row(20)[30], 128);
  // The bottom row: no bevel, the bump's low end all across.
  EXPECT_EQ(dib.Row(0)[0], 3);
  EXPECT_EQ(dib.Row(0)[59], 3);
}

TEST(Texture, TinyAreasPaintWithoutFailing) {
  CPaletteDib dib;
  TextureRandom random;
  for (int effect = kEffectNoise; effect <= kEffectMetal; ++effect) {
    EXPECT_TRUE(BuildTexture(dib, {effect, kBegin, kMiddle, kEnd, 255, 5}, 1, 1, random)) << effect;
    EXPECT_TRUE(BuildTexture(dib, {effect, kBegin, kMiddle, kEnd, 3, 5}, 5, 1, random)) << effect;
    EXPECT_FALSE(BuildTexture(dib, {effect, kBegin, kMiddle, kEnd, 3, 5}, 0, 9, random)) << effect;
  }
  EXPECT_FALSE(BuildTexture(dib, {kEffectSolid, kBegin, kMiddle, kEnd, 3, 5}, 5, 5, random));
}

TEST(Texture, MetalScratchesRepeatForANewGenerator) {
  CPaletteDib first, second;
  TextureRandom a, b;
  ASSERT_TRUE(BuildTexture(first, {kEffectMetal, kBegin, kMiddle, kEnd, 5, 5}, 50, 30, a));
  ASSERT_TRUE(BuildTexture(second, {kEffectMetal, kBegin, kMiddle, kEnd, 5, 5}, 50, 30, b));
  int differing = 0;
  for (int r = 0; r < 30; ++r) {
    EXPECT_EQ(StoredRow(first, r), StoredRow(second, r));
  }
  // The same generator continues its sequence: another picture.
  ASSERT_TRUE(BuildTexture(second, {kEffectMetal, kBegin, kMiddle, kEnd, 5, 5}, 50, 30, b));
  for (int r = 0; r < 30; ++r) differing += StoredRow(first, r) != StoredRow(second, r);
  EXPECT_GT(differing, 0);
}

}  // namespace
}  // namespace blanquet
