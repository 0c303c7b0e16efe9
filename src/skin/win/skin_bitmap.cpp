/*
 * Turns a bitmap resource of the skin file into a SkinImage that owns a GDI bitmap and deletes it
 * with DeleteObject. CreateSkinImage parses the DIB with ParseDib. Below 24 bits,
 * CreatePaletteBitmap builds a logical palette from the colour table, realizes it on a screen DC
 * and calls CreateDIBitmap. At 24 and 32 bits the pixels are instead copied into a DIB section.
 * Only 32-bit DIB sections can be marked as having alpha.
 */
#include "skin/win/skin_bitmap.h"

#include <cstring>
#include <vector>

#include "skin/dib.h"
#include "skin/win/screen.h"

namespace blanquet {
namespace {

void DeleteBitmap(SkinImage::Handle handle) { ::DeleteObject(static_cast<HGDIOBJ>(handle)); }

std::unique_ptr<SkinImage> Wrap(HBITMAP bitmap, const DibLayout& layout, bool has_alpha) {
  // A failed creation in either path reaches the caller as a null image.
  if (bitmap == nullptr) return nullptr;
  return std::make_unique<SkinImage>(bitmap, DeleteBitmap, Size{layout.width, layout.height},
                                     has_alpha);
}

// Below 24 bits: a device-dependent bitmap made through a palette of the
// bitmap's own colour table.
HBITMAP CreatePaletteBitmap(const std::uint8_t* data, const DibLayout& layout) {
  ScreenDc screen;
  if (screen.Get() == nullptr) return nullptr;
  UniqueGdiObject palette;
  // With no colour table, no palette is made and the bitmap is created against the screen's
  // current palette.
  if (layout.colour_count > 0) {
    std::vector<std::uint8_t> storage(sizeof(LOGPALETTE) +
                                      layout.colour_count * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(layout.colour_count);
    const std::uint8_t* table = data + layout.colour_table_offset;
    for (std::uint32_t i = 0; i < layout.colour_count; ++i) {
      // RGBQUAD is blue, green, red, reserved.
      logical->palPalEntry[i] = PALETTEENTRY{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
    }
    palette.Reset(::CreatePalette(logical));
  }
  HPALETTE previous = nullptr;
  if (palette) {
    previous = ::SelectPalette(screen.Get(), static_cast<HPALETTE>(palette.Get()), FALSE);
    ::RealizePalette(screen.Get());
  }
  const auto* info = reinterpret_cast<const BITMAPINFO*>(data);
  HBITMAP bitmap = ::CreateDIBitmap(screen.Get(), &info->bmiHeader, CBM_INIT,
                                    data + layout.pixel_offset, info, DIB_RGB_COLORS);
  // The palette is deselected before `palette` goes out of scope and deletes it, because a palette
  // still selected into a DC cannot be deleted.
  if (palette) ::SelectPalette(screen.Get(), previous, FALSE);
  return bitmap;
}

}  // namespace

std::unique_ptr<SkinImage> CreateSkinImage(const std::uint8_t* data, std::size_t size,
                                           bool prepare_alpha) {
  DibLayout layout;
  if (!ParseDib(data, size, layout)) return nullptr;
  // For example, an 8-bit image with a 256-entry table takes this path and never has alpha.
  if (layout.bit_count < 24) return Wrap(CreatePaletteBitmap(data, layout), layout, false);

  // 24 and 32 bits: a DIB section from a plain 40-byte header, so that
  // larger header versions and their colour spaces play no part.
  BITMAPINFO info = {};
  std::memcpy(&info.bmiHeader, data, sizeof(BITMAPINFOHEADER));
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = layout.pixel_bytes;
  info.bmiHeader.biClrUsed = 0;
  void* bits = nullptr;
  // With DIB_RGB_COLORS the colour table is not looked up in any DC's palette, so no DC is needed.
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    if (bitmap != nullptr) ::DeleteObject(bitmap);
    return nullptr;
  }
  ::GdiFlush();
  std::memcpy(bits, data + layout.pixel_offset, layout.pixel_bytes);
  bool has_alpha = false;
  if (layout.bit_count == 32) {
    // Worked example: a 16 by 16 image gives 256 pixels of 4 bytes each for PrepareAlpha.
    const std::size_t pixels = static_cast<std::size_t>(layout.width) * layout.height;
    has_alpha = prepare_alpha ? PrepareAlpha(static_cast<std::uint8_t*>(bits), pixels) : true;
  }
  return Wrap(bitmap, layout, has_alpha);
}

}  // namespace blanquet
