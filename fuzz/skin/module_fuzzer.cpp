// Fuzzes the reading of a whole skin module file: its headers, sections and
// resource tree, then what the skin takes from it (the listing and its
// default INI name, the theme's lines, the bitmaps' checks, string 5000).
// Whatever the file says, no byte past it may be read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/skin/cursor_source.h"
#include "skin/dib.h"
#include "skin/pe_resources.h"
#include "skin/text_cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly `size` bytes, so that the sanitizer sees any read past it.
  const std::vector<std::uint8_t> file(data, data + size);
  blanquet::PeResources resources;
  if (!resources.Parse(file.data(), file.size())) {
    if (!resources.resources().empty() || resources.valid()) __builtin_trap();
    return 0;
  }
  std::uint32_t sum = 0;
  for (const blanquet::PeResource& r : resources.resources()) {
    if (r.offset > file.size() || r.size > file.size() - r.offset) __builtin_trap();
    if (r.offset < resources.headers_end()) __builtin_trap();
    if (r.size > 0) sum += file[r.offset] + file[r.offset + r.size - 1];
  }
  using blanquet::PeResourceId;
  const PeResourceId text_type = PeResourceId::Text("TEXTFILE");
  std::size_t listing_size = 0;
  const std::uint8_t* listing =
      resources.FindData(text_type, PeResourceId::Text("THEMES_INI"), listing_size);
  const std::string ini = blanquet::DefaultIniName(listing, listing_size, blanquet::fuzz::Narrow);
  std::size_t text_size = 0;
  if (const std::uint8_t* text =
          resources.FindData(text_type, PeResourceId::Text(ini), text_size)) {
    blanquet::fuzz::CursorSource source(text, text_size);
    std::string line;
    for (int i = 0; i < 10000 && source.ReadLine(line); ++i) sum += line.size();
  }
  for (const blanquet::PeResource& r : resources.resources()) {
    if (!r.type.Matches(PeResourceId::Number(blanquet::kPeBitmapType))) continue;
    std::size_t bitmap_size = 0;
    const std::uint8_t* bitmap = resources.FindData(r.type, r.name, bitmap_size);
    blanquet::DibLayout layout;
    if (bitmap != nullptr && blanquet::ParseDib(bitmap, bitmap_size, layout)) {
      if (std::uint64_t(layout.pixel_offset) + layout.pixel_bytes > bitmap_size) __builtin_trap();
      sum += bitmap[layout.pixel_offset];
    }
  }
  sum += static_cast<std::uint32_t>(resources.String(5000).size());
  return static_cast<int>(sum & 0);
}
