/*
 * Builds the galleries' own images pixel by pixel in 32-bit DIBs and writes a finished Dib32 to
 * disk as a bottom-up 32-bit BMP. Each Make function tests its pixels against circle or distance
 * formulas, and later tests overwrite earlier ones, which sets the layering. Magenta marks
 * transparent pixels in the picture and the strip; the icon instead gets a monochrome mask.
 */
#include "gallery_art.h"

#include <cstdio>

namespace blanquet {

UniqueBitmap MakePicture() {
  void* bits = nullptr;
  UniqueBitmap bitmap = CreateDib32Bitmap(32, 32, &bits);
  if (!bitmap) return bitmap;
  PixelView view{static_cast<Pixel*>(bits), 32, 32};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The sun is centred at (21, 10) with a radius of 5. The hill is a parabola whose top is row
      // 18 at x = 12; at x = 28 it lies at row 34, below the picture.
      const int sunX = x - 21, sunY = y - 10;
      const int hill = (x - 12) * (x - 12) / 16 + 18;
      const int frameX = x - 16, frameY = y - 16;
      Colour c = kMagenta;  // outside the round frame: transparent
      if (frameX * frameX + frameY * frameY < 15 * 15) {
        c = Rgb(110, 170, 235);  // sky
        // The order of the ifs sets the layering: the hill covers the sun, and the ring from
        // radius 13 to 15 covers everything.
        if (sunX * sunX + sunY * sunY < 25) c = Rgb(250, 210, 40);
        if (y > hill) c = Rgb(40, 150, 60);
        if (frameX * frameX + frameY * frameY >= 13 * 13) c = Rgb(60, 40, 20);
      }
      view.At(x, y) = PixelFromColour(c);
    }
  }
  return bitmap;
}

UniqueIcon MakeIcon() {
  void* bits = nullptr;
  UniqueBitmap colour = CreateDib32Bitmap(32, 32, &bits);
  BYTE maskBits[32 * 4] = {};
  if (!colour) return UniqueIcon();
  PixelView view{static_cast<Pixel*>(bits), 32, 32};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // d is the taxicab distance from the centre, which lies between pixels 15 and 16 on each
      // axis, so d < 15 outlines a diamond; d 13 and 14 form the dark outline.
      const int d = (x > 15 ? x - 16 : 15 - x) + (y > 15 ? y - 16 : 15 - y);
      if (d < 15) {
        // Green rises with d, e.g. d = 12 gives 40 + 96 = 136.
        view.At(x, y) = PixelFromColour(d >= 13 ? Rgb(60, 0, 0) : Rgb(220, 40 + 8 * d, 40));
      } else {
        // The 1-bit mask packs 32 pixels into 4 bytes per row, leftmost pixel in the high bit; a
        // set bit marks a transparent pixel.
        maskBits[y * 4 + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));  // transparent
      }
    }
  }
  const UniqueBitmap mask(::CreateBitmap(32, 32, 1, 1, maskBits));
  ICONINFO info{TRUE, 16, 16, mask.Get(), colour.Get()};
  return UniqueIcon(::CreateIconIndirect(&info));
}

UniqueBitmap MakeStrip() {
  void* bits = nullptr;
  UniqueBitmap bitmap = CreateDib32Bitmap(64, 16, &bits);
  if (!bitmap) return bitmap;
  PixelView view{static_cast<Pixel*>(bits), 64, 16};
  // The dot's centre in each cell: top, right, bottom, left of the ring.
  const int dotX[] = {8, 12, 8, 4};
  const int dotY[] = {4, 8, 12, 8};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Each 16 x 16 cell is centred at (8, 8); squared distances 25 to 49 draw a ring with radii
      // 5 to 7.
      const int cell = x / 16, cx = x % 16 - 8, cy = y - 8;
      const int ring = cx * cx + cy * cy;
      Colour c = kMagenta;
      if (ring <= 49 && ring >= 25) c = Rgb(90, 110, 140);
      const int dx = x % 16 - dotX[cell], dy = y - dotY[cell];
      // The dot is painted after the ring and covers it. For example, x = 36 is in cell 2, where
      // the dot sits at (8, 12), the bottom of the ring.
      if (dx * dx + dy * dy <= 5) c = Rgb(20, 150, 160);
      view.At(x, y) = PixelFromColour(c);
    }
  }
  return bitmap;
}

bool WriteBmp(const char* path, const Dib32& image) {
  const PixelView pixels = image.Pixels();
  const DWORD imageBytes = static_cast<DWORD>(pixels.width) * pixels.height * 4;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  file.bfType = 0x4D42;  // "BM"
  // 14 + 40 = 54 bytes of headers come before the pixels; 32-bit rows need no padding.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + imageBytes;
  info.biSize = sizeof info;
  info.biWidth = pixels.width;
  // A positive height makes the file bottom-up, so the loop below writes the last row first.
  info.biHeight = pixels.height;  // bottom row first
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  info.biSizeImage = imageBytes;
  FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  bool ok =
      std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1;
  // The loop stops at the first short write, but the file is still closed, and the result is false
  // if either the writing or the closing failed.
  for (int y = pixels.height - 1; ok && y >= 0; --y) {
    ok = std::fwrite(&pixels.At(0, y), 4, pixels.width, out) == static_cast<size_t>(pixels.width);
  }
  return std::fclose(out) == 0 && ok;
}

}  // namespace blanquet
