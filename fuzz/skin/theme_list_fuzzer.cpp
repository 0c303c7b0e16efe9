// Fuzzes the theme list of a skin file: its UTF-16 listing read line by
// line and every file section with its colour schemes and sizes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/skin/cursor_source.h"
#include "skin/theme_list.h"

using blanquet::fuzz::CursorSource;
using blanquet::fuzz::Narrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CursorSource source(data, size);
  const blanquet::SkinThemeList list = blanquet::ReadThemeList("skin", source);
  for (const blanquet::SkinThemeEntry& entry : list.entries) {
    if (entry.ini_name.empty() || entry.colour_schemes.empty() || entry.sizes.empty()) {
      __builtin_trap();  // an entry is only made complete
    }
  }
  (void)blanquet::CurrentThemeColourName(list.LastIniName());
  return 0;
}
