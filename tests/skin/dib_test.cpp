/*
 * Checks ParseDib and PrepareAlpha. ParseDib validates a bitmap info header, its optional
 * bit-field masks and its colour table against the buffer length, and reports where pixels start
 * and how long each row is. PrepareAlpha decides whether 32-bit pixels carry real alpha and
 * premultiplies them when they do. The hand-built headers feed both valid and hostile sizes
 * through the parser.
 */
#include "skin/dib.h"

#include <gtest/gtest.h>

#include <vector>

namespace blanquet {
namespace {

// Writes v little-endian, lowest byte first, into the four bytes at at.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 40-byte header followed by `extra` bytes.
std::vector<std::uint8_t> Dib(std::int32_t width, std::int32_t height, int bits, std::size_t extra,
                              std::uint32_t compression = 0, std::uint32_t colours_used = 0) {
  // Header fields at offsets 0 (header size 40), 4 width, 8 height, 12 planes, 14 bit count, 16
  // compression and 32 colours used; everything else stays zero.
  std::vector<std::uint8_t> b(40 + extra, 0);
  Put32(b, 0, 40);
  Put32(b, 4, static_cast<std::uint32_t>(width));
  Put32(b, 8, static_cast<std::uint32_t>(height));
  b[12] = 1;
  b[14] = static_cast<std::uint8_t>(bits);
  Put32(b, 16, compression);
  Put32(b, 32, colours_used);
  return b;
}

std::vector<std::uint8_t> HeaderSize(std::vector<std::uint8_t> b, std::uint32_t size) {
  Put32(b, 0, size);
  return b;
}

std::vector<std::uint8_t> Planes(std::vector<std::uint8_t> b, std::uint8_t planes) {
  b[12] = planes;
  return b;
}

// Masks follow the 40-byte header for bit-field compression. Green and blue are fixed, so only red
// decides whether the layout is the BGRA one that is accepted.
std::vector<std::uint8_t> WithMasks(std::vector<std::uint8_t> b, std::uint32_t red) {
  Put32(b, 40, red);
  Put32(b, 44, 0x0000FF00);
  Put32(b, 48, 0x000000FF);
  return b;
}

struct DibCase {
  const char* what;
  std::vector<std::uint8_t> data;
  bool ok;
  std::uint32_t pixel_offset;
  std::uint32_t stride;
};

// Worked strides: 3 pixels at 32 bits is 12 bytes, and 3 at 24 bits is 9 bytes padded to 12. An
// 8-bit table of 256 entries at 4 bytes puts pixels at 40 + 1024 = 1064. Three used colours give
// 40 + 12 = 52, and a 1-bit image defaults to 2 colours, giving 48.
TEST(SkinDib, SizeChecksAgainstTheHeader) {
  const DibCase cases[] = {
      {"32-bit 3x2, exact", Dib(3, 2, 32, 24), true, 40, 12},
      {"32-bit 3x2, a byte short", Dib(3, 2, 32, 23), false, 0, 0},
      {"24-bit rows pad to 4 bytes", Dib(3, 2, 24, 24), true, 40, 12},
      {"top-down rows count too", Dib(3, -2, 24, 23), false, 0, 0},
      {"top-down, exact", Dib(3, -2, 24, 24), true, 40, 12},
      // Below 24 bits the colour table lies between header and pixels.
      {"8-bit, full table", Dib(4, 1, 8, 1024 + 4), true, 1064, 4},
      {"8-bit, table missing", Dib(4, 1, 8, 4), false, 0, 0},
      {"4-bit, 3 colours used", Dib(8, 2, 4, 12 + 8, 0, 3), true, 52, 4},
      {"1-bit, 2 colours", Dib(1, 1, 1, 8 + 4), true, 48, 4},
      {"bit fields carry three masks", WithMasks(Dib(1, 1, 32, 12 + 4, 3), 0xFF0000), true, 52, 4},
      {"only the BGRA bit fields", WithMasks(Dib(1, 1, 32, 12 + 4, 3), 0xFF), false, 0, 0},
      {"run-length images are refused", Dib(4, 1, 8, 1024 + 4, 1), false, 0, 0},
      {"odd bit count", Dib(4, 1, 12, 64), false, 0, 0},
      {"zero width", Dib(0, 1, 32, 64), false, 0, 0},
      {"zero height", Dib(1, 0, 32, 64), false, 0, 0},
      {"huge height does not overflow", Dib(16384, 16384, 32, 64), false, 0, 0},
      {"more colours than bits allow", Dib(1, 1, 1, 64, 0, 3), false, 0, 0},
      {"shorter than a header", std::vector<std::uint8_t>(39, 0), false, 0, 0},
      // What a damaged skin file's bitmaps claimed (issue 19).
      {"0x7FFFFFF0 x 0x7FFFFFF0", Dib(0x7FFFFFF0, 0x7FFFFFF0, 32, 64), false, 0, 0},
      {"0 x 0", Dib(0, 0, 32, 64), false, 0, 0},
      {"a colour table longer than the resource", Dib(1, 1, 32, 64, 0, 17), false, 0, 0},
      {"an 8-bit table longer than the resource", Dib(1, 1, 8, 1000, 0, 256), false, 0, 0},
      {"a colour table beyond 256", Dib(1, 1, 24, 4 * 300, 0, 300), false, 0, 0},
      {"rows beyond the data", Dib(2, 1000, 24, 4 * 999), false, 0, 0},
      {"no depth", Dib(4, 1, 0, 64), false, 0, 0},
      {"a header larger than the resource", HeaderSize(Dib(1, 1, 32, 4), 124), false, 0, 0},
      {"two planes", Planes(Dib(1, 1, 32, 4), 2), false, 0, 0},
      {"no planes", Planes(Dib(1, 1, 32, 4), 0), false, 0, 0},
  };
  for (const DibCase& c : cases) {
    DibLayout layout;
    EXPECT_EQ(ParseDib(c.data.data(), c.data.size(), layout), c.ok) << c.what;
    if (c.ok) {
      EXPECT_EQ(layout.pixel_offset, c.pixel_offset) << c.what;
      EXPECT_EQ(layout.stride, c.stride) << c.what;
      // Whatever ParseDib accepts must describe pixels that lie wholly inside the buffer.
      EXPECT_LE(layout.pixel_offset + layout.pixel_bytes, c.data.size()) << c.what;
    }
  }
  // A 124-byte header is accepted when the buffer holds it, and pixels then start after the full
  // header size, not after 40 bytes.
  std::vector<std::uint8_t> big_header = Dib(1, 1, 32, 124 - 40 + 4);
  Put32(big_header, 0, 124);
  DibLayout layout;
  ASSERT_TRUE(ParseDib(big_header.data(), big_header.size(), layout));
  EXPECT_EQ(layout.pixel_offset, 124u);
  EXPECT_TRUE(layout.top_down == false && layout.height == 1);
}

// Both fully opaque and all-zero alpha report no alpha and leave the colour bytes as they were, so
// images without an alpha channel do not vanish.
TEST(SkinAlpha, OpaqueImageIsNotFlaggedAndKeepsItsPixels) {
  std::vector<std::uint8_t> px = {10, 20, 30, 255, 40, 50, 60, 255};
  const std::vector<std::uint8_t> before = px;
  EXPECT_FALSE(PrepareAlpha(px.data(), 2));
  EXPECT_EQ(px, before);
  // All-zero alpha means "no alpha information", not "invisible".
  px = {10, 20, 30, 0, 40, 50, 60, 0};
  EXPECT_FALSE(PrepareAlpha(px.data(), 2));
  EXPECT_EQ(px[0], 10);
}

// Each channel becomes channel * alpha / 255 truncated: 200 * 128 / 255 = 100.4 gives 100, 100
// gives 50, and 255 gives 128. Opaque pixels stay as they were.
TEST(SkinAlpha, PartialAlphaIsPremultipliedAndTruncated) {
  std::vector<std::uint8_t> px = {200, 100, 255, 128, 9, 9, 9, 255};
  EXPECT_TRUE(PrepareAlpha(px.data(), 2));
  EXPECT_EQ(px, (std::vector<std::uint8_t>{100, 50, 128, 128, 9, 9, 9, 255}));
}

// A single zero-alpha pixel beside an opaque one is enough to flag alpha, wherever it falls, and
// its colour is zeroed by the premultiply.
TEST(SkinAlpha, MixOfTransparentAndOpaqueIsFlaggedInEitherOrder) {
  std::vector<std::uint8_t> a = {7, 7, 7, 0, 9, 9, 9, 255};
  EXPECT_TRUE(PrepareAlpha(a.data(), 2));
  EXPECT_EQ(a[0], 0);
  std::vector<std::uint8_t> b = {9, 9, 9, 255, 7, 7, 7, 0};
  EXPECT_TRUE(PrepareAlpha(b.data(), 2));
  EXPECT_EQ(b[4], 0);
}

}  // namespace
}  // namespace blanquet
