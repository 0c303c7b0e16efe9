/*
 * Builds a device-independent bitmap in one byte buffer: a BITMAPINFOHEADER, then a palette of
 * 4-byte blue, green, red and zero entries, then pixel rows padded to 4 bytes and stored bottom
 * row first. Create must succeed before any other call, because every accessor relies on the sizes
 * it sets. The pixel accessors take y from the top and flip it to the stored row, and they read
 * and write palette indices for 1, 4 and 8 bits per pixel. The palette accessors and TintPalette
 * work on the entries right after the header.
 */
#include "tooltip/palette_dib.h"

#include <algorithm>
#include <climits>

namespace blanquet {
namespace {

// Header fields are little-endian, as BITMAPINFOHEADER requires.
void PutLe32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void PutLe16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

// -1 rejects depths that are not supported; 0 marks the direct-colour depths, which have no
// palette.
int PaletteSizeFor(int bits) {
  switch (bits) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    case 16:
    case 24:
    case 32:
      return 0;
    default:
      return -1;
  }
}

}  // namespace

bool CPaletteDib::Create(int width, int height, int bitsPerPixel) {
  // Everything is reset first, so a failed Create leaves an empty bitmap rather than the previous
  // one.
  buffer_.clear();
  width_ = height_ = bits_ = paletteSize_ = stride_ = 0;
  const int palette = PaletteSizeFor(bitsPerPixel);
  if (width <= 0 || height <= 0 || palette < 0) return false;
  // Each row is rounded up to whole 4-byte words. Width 10 at 4 bits gives 8 bytes, and width 3 at
  // 24 bits gives 12.
  const std::int64_t stride = (std::int64_t(width) * bitsPerPixel + 31) / 32 * 4;
  const std::int64_t imageBytes = stride * height;
  // Sizes past INT_MAX / 2 are refused, so the later int and 32-bit header values cannot overflow.
  if (imageBytes > INT_MAX / 2) return false;

  width_ = width;
  height_ = height;
  bits_ = bitsPerPixel;
  paletteSize_ = palette;
  stride_ = static_cast<int>(stride);
  // Zero-filled, so every pixel starts at index 0, every palette entry starts black and the unset
  // header fields read 0.
  buffer_.assign(BitsOffset() + static_cast<std::size_t>(imageBytes), 0);

  // BITMAPINFOHEADER; a positive height: bottom row first.
  std::uint8_t* h = buffer_.data();
  // The fields go at offsets 0 (header size), 4 (width), 8 (height), 12 (planes), 14 (bit count),
  // 16 (compression), 20 (image bytes) and 32 (colours used).
  PutLe32(h + 0, kHeaderSize);
  PutLe32(h + 4, static_cast<std::uint32_t>(width));
  PutLe32(h + 8, static_cast<std::uint32_t>(height));
  PutLe16(h + 12, 1);
  PutLe16(h + 14, static_cast<std::uint16_t>(bitsPerPixel));
  PutLe32(h + 16, 0);  // uncompressed
  PutLe32(h + 20, static_cast<std::uint32_t>(imageBytes));
  PutLe32(h + 32, static_cast<std::uint32_t>(palette));
  return true;
}

void CPaletteDib::SetIndexAt(std::uint8_t* row, int x, int index) {
  switch (bits_) {
    case 8:
      row[x] = static_cast<std::uint8_t>(index);
      break;
    case 4: {
      // The even pixel takes the high nibble: x 3 is the low nibble of byte 1.
      const int shift = x % 2 == 0 ? 4 : 0;
      row[x / 2] =
          static_cast<std::uint8_t>((row[x / 2] & ~(0x0F << shift)) | (index & 0x0F) << shift);
      break;
    }
    case 1: {
      // The leftmost pixel is the top bit: x 9 is bit 6 of byte 1.
      const int shift = 7 - x % 8;
      row[x / 8] = static_cast<std::uint8_t>((row[x / 8] & ~(1 << shift)) | (index & 1) << shift);
      break;
    }
    default:
      break;
  }
}

int CPaletteDib::IndexAt(const std::uint8_t* row, int x) const {
  switch (bits_) {
    case 8:
      return row[x];
    case 4:
      return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
    case 1:
      return (row[x / 8] >> (7 - x % 8)) & 1;
    default:
      return 0;
  }
}

void CPaletteDib::Clear(int index) {
  // A direct-colour bitmap has no indices, so nothing is cleared.
  if (paletteSize_ == 0) return;
  for (int r = 0; r < height_; ++r) {
    std::uint8_t* row = Row(r);
    for (int x = 0; x < width_; ++x) SetIndexAt(row, x, index);
  }
}

void CPaletteDib::SetPixelIndex(int x, int y, int index) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // y counts from the top, while rows are stored bottom first.
  SetIndexAt(Row(height_ - 1 - y), x, index);
}

int CPaletteDib::PixelIndex(int x, int y) const {
  // Outside the bitmap the result is 0, the same as index 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return IndexAt(Row(height_ - 1 - y), x);
}

void CPaletteDib::SetPaletteEntry(int index, std::uint8_t red, std::uint8_t green,
                                  std::uint8_t blue) {
  if (index < 0 || index >= paletteSize_) return;
  // Entries start right after the header and are stored blue, green, red, then a zero byte.
  std::uint8_t* entry = buffer_.data() + kHeaderSize + 4 * index;
  entry[0] = blue;
  entry[1] = green;
  entry[2] = red;
  entry[3] = 0;
}

Colour CPaletteDib::PaletteEntry(int index) const {
  if (index < 0 || index >= paletteSize_) return 0;
  const std::uint8_t* entry = buffer_.data() + kHeaderSize + 4 * index;
  return Rgb(entry[2], entry[1], entry[0]);
}

void CPaletteDib::TintPalette(Colour colour, int percent) {
  const int p = std::clamp(percent, 0, 100);
  // Mixes p percent of the target into each channel. With p 25, target 200 and channel 100, the
  // result is (5000 + 7500) / 100 = 125.
  auto toward = [p](int target, int channel) {
    return static_cast<std::uint8_t>((target * p + channel * (100 - p)) / 100);
  };
  for (int i = 0; i < paletteSize_; ++i) {
    const Colour e = PaletteEntry(i);
    SetPaletteEntry(i, toward(RedOf(colour), RedOf(e)), toward(GreenOf(colour), GreenOf(e)),
                    toward(BlueOf(colour), BlueOf(e)));
  }
}

}  // namespace blanquet
