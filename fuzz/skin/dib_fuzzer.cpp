// Fuzzes the checks of a skin bitmap resource and the alpha preparation
// of its pixels: whatever the header says, no byte past the resource may
// be read or written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "skin/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past it.
  std::vector<std::uint8_t> resource(data, data + size);
  blanquet::DibLayout layout;
  if (!blanquet::ParseDib(resource.data(), resource.size(), layout)) return 0;
  std::uint32_t sum = 0;
  for (std::uint32_t i = 0; i < layout.colour_count * 4; ++i) {
    sum += resource[layout.colour_table_offset + i];
  }
  std::vector<std::uint8_t> pixels(resource.begin() + layout.pixel_offset,
                                   resource.begin() + layout.pixel_offset + layout.pixel_bytes);
  if (layout.bit_count == 32) {
    const std::size_t count = static_cast<std::size_t>(layout.width) * layout.height;
    if (count * 4 > pixels.size()) __builtin_trap();
    blanquet::PrepareAlpha(pixels.data(), count);
  }
  return static_cast<int>(sum & 0);
}
