// CPaletteDib: the draw manager's scratch palette bitmap, held in memory as
// the system lays out a packed device-independent bitmap - a 40-byte
// bitmap-info header, the palette (blue, green, red, 0 per entry) and the
// pixel rows, bottom row first, each padded to a multiple of 4 bytes - so
// that the Windows side hands it to the device as it is.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace blanquet {

class CPaletteDib {
 public:
  static constexpr int kHeaderSize = 40;

  // Discards any previous image. Palette of 2 entries for 1 bit, 16 for 4,
  // 256 for 8 and none for other depths; the palette starts black and the
  // pixels at index 0. False (and no image) for a size of 0 or less, a depth
  // other than 1, 4, 8, 16, 24 or 32, or an image too large to hold.
  bool Create(int width, int height, int bitsPerPixel);

  // Every pixel to the palette index.
  void Clear(int index);
  // y counts from the top; points outside the image are ignored, and so are
  // pixels of a depth without palette.
  void SetPixelIndex(int x, int y, int index);
  int PixelIndex(int x, int y) const;
  // Ignored for an index outside the palette.
  void SetPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  Colour PaletteEntry(int index) const;
  // Every entry moves toward `colour` by `percent` (0..100).
  void TintPalette(Colour colour, int percent);

  bool Valid() const { return !buffer_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bits_; }
  int PaletteSize() const { return paletteSize_; }
  int Stride() const { return stride_; }

  // The header with the palette after it (a BITMAPINFO), and the rows.
  const std::uint8_t* Info() const { return buffer_.data(); }
  const std::uint8_t* Bits() const { return buffer_.data() + BitsOffset(); }
  std::uint8_t* Row(int storedRow) { return buffer_.data() + BitsOffset() + storedRow * stride_; }
  const std::uint8_t* Row(int storedRow) const {
    return buffer_.data() + BitsOffset() + storedRow * stride_;
  }

 private:
  std::size_t BitsOffset() const {
    return kHeaderSize + 4 * static_cast<std::size_t>(paletteSize_);
  }
  void SetIndexAt(std::uint8_t* row, int x, int index);
  int IndexAt(const std::uint8_t* row, int x) const;

  int width_ = 0;
  int height_ = 0;
  int bits_ = 0;
  int paletteSize_ = 0;
  int stride_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace blanquet
