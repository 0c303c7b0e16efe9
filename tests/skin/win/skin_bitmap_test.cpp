/*
 * Builds bitmap resources byte by byte, hands them to CreateSkinImage, and reads back the pixels
 * of the image it makes. The third argument asks for alpha preparation. With preparation, a 32-bit
 * image is flagged as having alpha only when some pixel is not fully opaque, and its colours are
 * premultiplied. Without it, every 32-bit image is flagged and its bytes are kept as they are. A
 * resource too short for its header, table and pixels gives no image.
 */
#include "skin/win/skin_bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "skin/win/screen.h"

namespace blanquet {
namespace {

// A bitmap resource: a 40-byte header, an optional colour table, pixels.
std::vector<std::uint8_t> Resource(int width, int height, int bits,
                                   const std::vector<std::uint8_t>& table,
                                   const std::vector<std::uint8_t>& pixels) {
  BITMAPINFOHEADER h = {};
  h.biSize = sizeof(h);
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(bits);
  // Each colour-table entry takes four bytes, so the entry count is the table size divided by
  // four.
  h.biClrUsed = static_cast<DWORD>(table.size() / 4);
  // biCompression and biSizeImage stay zero, so the pixels are plain uncompressed rows.
  std::vector<std::uint8_t> out(sizeof(h));
  std::memcpy(out.data(), &h, sizeof(h));
  out.insert(out.end(), table.begin(), table.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

std::vector<std::uint8_t> PixelsOf(const SkinImage& image) {
  DIBSECTION section = {};
  // GetObjectA fills a whole DIBSECTION only for a DIB section, so the size check also proves that
  // the image is one.
  EXPECT_EQ(::GetObjectA(BitmapOf(image), sizeof(section), &section), sizeof(section));
  const auto* bits = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
  // Copies exactly biSizeImage bytes, starting from the section's own pixel memory.
  return std::vector<std::uint8_t>(bits, bits + section.dsBmih.biSizeImage);
}

TEST(SkinBitmap, OpaqueThirtyTwoBitImageIsNotFlaggedAndKeepsItsPixels) {
  // The bytes of each pixel are blue, green, red and alpha, and both alphas are 255.
  const std::vector<std::uint8_t> px = {10, 20, 30, 255, 40, 50, 60, 255};
  const auto data = Resource(2, 1, 32, {}, px);
  const auto image = CreateSkinImage(data.data(), data.size(), true);
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->has_alpha());
  EXPECT_EQ(image->size(), (Size{2, 1}));
  EXPECT_EQ(PixelsOf(*image), px);
}

TEST(SkinBitmap, PartialAlphaIsPremultipliedOnlyWhenPreparing) {
  const std::vector<std::uint8_t> px = {200, 100, 50, 128, 9, 9, 9, 255};
  const auto data = Resource(2, 1, 32, {}, px);
  const auto prepared = CreateSkinImage(data.data(), data.size(), true);
  ASSERT_NE(prepared, nullptr);
  EXPECT_TRUE(prepared->has_alpha());
  // Each colour byte of the half-transparent pixel is scaled by 128/255 and truncated: 200 becomes
  // 100, 100 becomes 50, and 50 becomes 25. The opaque pixel is kept unchanged.
  EXPECT_EQ(PixelsOf(*prepared), (std::vector<std::uint8_t>{100, 50, 25, 128, 9, 9, 9, 255}));

  // Without preparation (the Office 2007 flavour) every 32-bit image has
  // alpha, unchanged.
  const auto opaque = Resource(2, 1, 32, {}, {1, 2, 3, 255, 4, 5, 6, 255});
  const auto raw = CreateSkinImage(opaque.data(), opaque.size(), false);
  ASSERT_NE(raw, nullptr);
  EXPECT_TRUE(raw->has_alpha());
  EXPECT_EQ(PixelsOf(*raw), (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
}

TEST(SkinBitmap, PaletteImageTakesItsColoursFromItsTable) {
  // Two colours: index 0 red, index 1 blue; one row "0 1" at 8 bits.
  const std::vector<std::uint8_t> table = {0, 0, 255, 0, 255, 0, 0, 0};
  // A two-pixel row at 8 bits takes 2 bytes, padded with two zeros to the 4-byte row boundary.
  const auto data = Resource(2, 1, 8, table, {0, 1, 0, 0});
  const auto image = CreateSkinImage(data.data(), data.size(), true);
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->has_alpha());
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  SelectionGuard selected(dc.Get(), BitmapOf(*image));
  EXPECT_EQ(::GetPixel(dc.Get(), 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(::GetPixel(dc.Get(), 1, 0), RGB(0, 0, 255));
}

TEST(SkinBitmap, ResourceShorterThanItsHeaderIsNotLoaded) {
  // A 2 by 2 image at 32 bits needs 16 pixel bytes, and dropping one byte makes the resource one
  // byte short.
  auto data = Resource(2, 2, 32, {}, std::vector<std::uint8_t>(16, 255));
  data.pop_back();
  EXPECT_EQ(CreateSkinImage(data.data(), data.size(), true), nullptr);
  auto palette = Resource(4, 1, 8, std::vector<std::uint8_t>(8, 0), {0, 1, 0, 1});
  // The pixels need 4 bytes after the 8-byte table, and cutting the last byte leaves 3.
  palette.resize(palette.size() - 1);
  EXPECT_EQ(CreateSkinImage(palette.data(), palette.size(), true), nullptr);
}

}  // namespace
}  // namespace blanquet
