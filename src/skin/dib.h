// The device-independent bitmaps of a skin file: where the header, colour
// table and pixels of a bitmap resource lie, checked against the size of
// the resource, and the alpha preparation of 32-bit images.
#pragma once

#include <cstddef>
#include <cstdint>

namespace blanquet {

struct DibLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;  // rows, always positive
  bool top_down = false;    // the header's height was negative
  int bit_count = 0;
  std::uint32_t stride = 0;  // ((bit count x width + 31) / 32) x 4
  std::uint32_t header_size = 0;
  std::uint32_t colour_table_offset = 0;
  std::uint32_t colour_count = 0;  // RGBQUAD entries of the colour table
  std::uint32_t pixel_offset = 0;
  std::uint32_t pixel_bytes = 0;  // height x stride
};

// The largest width or height a skin bitmap may have.
constexpr std::int32_t kMaxDibSide = 16384;

// Fills `layout` for the bitmap resource of `size` bytes at `data` (a
// BITMAPINFOHEADER or a later header, its colour table, its pixels).
// False when the header is not one the skin can draw (a side of 0 or
// beyond kMaxDibSide, planes other than 1, an unknown depth or
// compression) or the resource is shorter than its header promises (its
// colour table or pixel rows lie beyond it). The skin treats such a bitmap
// as a missing one.
bool ParseDib(const std::uint8_t* data, std::size_t size, DibLayout& layout);

// Checks the alpha channel of `count` BGRA pixels: true when some alpha
// lies strictly between 0 and 255, or when the image mixes fully
// transparent and opaque pixels. Only then are the colour channels
// premultiplied (channel x alpha / 255, truncated); otherwise the pixels
// are left unchanged.
bool PrepareAlpha(std::uint8_t* pixels, std::size_t count);

}  // namespace blanquet
