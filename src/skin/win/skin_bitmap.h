// Bitmaps of a skin file made into GDI bitmaps: a palette-based bitmap
// below 24 bits per pixel, a DIB section at 24 and 32 bits, and the alpha
// preparation of 32-bit images.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "skin/image.h"

namespace blanquet {

// The image of a bitmap resource of `size` bytes, or nullptr when the
// resource is not a bitmap the skin can draw. With `prepare_alpha` a
// 32-bit image is checked for alpha and premultiplied (skin/dib.h);
// without it every 32-bit image counts as having alpha, unchanged.
std::unique_ptr<SkinImage> CreateSkinImage(const std::uint8_t* data, std::size_t size,
                                           bool prepare_alpha);

inline HBITMAP BitmapOf(const SkinImage& image) { return static_cast<HBITMAP>(image.handle()); }

}  // namespace blanquet
