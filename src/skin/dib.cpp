/*
 * Validates a device-independent bitmap held in memory, starting at its info header, and records
 * where its colour table and pixel rows lie; PrepareAlpha premultiplies 32-bit pixels by their
 * alpha when that alpha carries a mask. ParseDib checks every offset it records against the buffer
 * size before it writes any field of the layout, and leaves the layout untouched whenever it
 * returns false.
 */
#include "skin/dib.h"

#include <cstring>

namespace blanquet {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0;        // BI_RGB
constexpr std::uint32_t kBitFields = 3;  // BI_BITFIELDS

// Little-endian reads; each caller has already checked that the bytes lie inside the buffer.
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool ParseDib(const std::uint8_t* data, std::size_t size, DibLayout& layout) {
  if (data == nullptr || size < kInfoHeaderSize) return false;
  const std::uint32_t header_size = U32(data);
  // Longer headers are accepted as long as they fit in the buffer.
  if (header_size < kInfoHeaderSize || header_size > size) return false;
  const auto width = static_cast<std::int32_t>(U32(data + 4));
  const auto height = static_cast<std::int32_t>(U32(data + 8));
  const int planes = U16(data + 12);
  const int bit_count = U16(data + 14);
  const std::uint32_t compression = U32(data + 16);
  const std::uint32_t colours_used = U32(data + 32);

  if (width <= 0 || width > kMaxDibSide) return false;
  // A negative height marks a top-down bitmap; zero or a side beyond kMaxDibSide is rejected.
  if (height == 0 || height > kMaxDibSide || height < -kMaxDibSide) return false;
  // GDI makes no bitmap of another number of planes.
  if (planes != 1) return false;
  switch (bit_count) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  // Run-length and embedded compressed images are not drawn by the skin.
  if (compression != kRgb && !(compression == kBitFields && (bit_count == 16 || bit_count == 32))) {
    return false;
  }

  // 32-bit bit fields are drawn as plain BGRA, so only that layout is taken.
  if (compression == kBitFields && bit_count == 32) {
    // The masks follow a 40-byte header, or lie inside a later one, at 40.
    if (size < kInfoHeaderSize + 12) return false;
    const std::uint8_t* masks = data + kInfoHeaderSize;
    if (U32(masks) != 0x00FF0000u || U32(masks + 4) != 0x0000FF00u ||
        U32(masks + 8) != 0x000000FFu) {
      return false;
    }
  }
  std::uint64_t table_entries = colours_used;
  if (bit_count <= 8) {
    const std::uint32_t full = 1u << bit_count;
    // A palette image with no colour count has a full table: 256 entries, 1024 bytes, for 8 bits.
    if (table_entries == 0) table_entries = full;
    if (table_entries > full) return false;
  } else if (table_entries > 256) {
    return false;
  }
  // A 40-byte header with BI_BITFIELDS is followed by its three masks.
  const std::uint64_t masks =
      (compression == kBitFields && header_size == kInfoHeaderSize) ? 12 : 0;
  const std::uint64_t table_offset = header_size + masks;
  const std::uint64_t pixel_offset = table_offset + table_entries * 4;
  // Rows are padded to 4 bytes: a 24-bit row 3 pixels wide takes 72 bits, rounded up to 96, so 12
  // bytes.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(bit_count) * width + 31) / 32) * 4;
  const std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  const std::uint64_t pixel_bytes = rows * stride;
  // The sums are computed in 64 bits, so sides within the checked limits cannot wrap them before
  // this comparison.
  if (pixel_offset + pixel_bytes > size) return false;

  layout.width = width;
  // The stored height is the row count; the orientation is kept in top_down.
  layout.height = static_cast<std::int32_t>(rows);
  layout.top_down = height < 0;
  layout.bit_count = bit_count;
  layout.stride = static_cast<std::uint32_t>(stride);
  layout.header_size = header_size;
  layout.colour_table_offset = static_cast<std::uint32_t>(table_offset);
  layout.colour_count = static_cast<std::uint32_t>(table_entries);
  layout.pixel_offset = static_cast<std::uint32_t>(pixel_offset);
  layout.pixel_bytes = static_cast<std::uint32_t>(pixel_bytes);
  return true;
}

// Returns false and leaves the pixels as they are when every alpha is 0, or every alpha is 255, or
// there are no pixels, treating such alpha as unused.
bool PrepareAlpha(std::uint8_t* pixels, std::size_t count) {
  bool partial = false;
  bool transparent = false;
  bool opaque = false;
  for (std::size_t i = 0; i < count && !partial; ++i) {
    const std::uint8_t alpha = pixels[4 * i + 3];
    if (alpha == 0) {
      transparent = true;
    } else if (alpha == 255) {
      opaque = true;
    } else {
      partial = true;
    }
  }
  // A mix of fully transparent and fully opaque pixels counts as a mask even with no partial
  // values.
  if (!partial && !(transparent && opaque)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t* p = pixels + 4 * i;
    const unsigned alpha = p[3];
    // Each colour is scaled and truncated: 200 with alpha 128 becomes 25600 / 255, so 100.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] * alpha / 255);
  }
  return true;
}

}  // namespace blanquet
