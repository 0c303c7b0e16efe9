// Fuzzes the theme list of a skin file: its UTF-16 listing read line by
// line and every file section with its colour schemes and sizes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "skin/text_cursor.h"
#include "skin/theme_list.h"

namespace {

std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  return out;
}

class CursorSource : public blanquet::SkinLineSource {
 public:
  CursorSource(const std::uint8_t* data, std::size_t size) : cursor_(data, size) {}
  bool ReadLine(std::string& line) override { return cursor_.ReadLine(line, Narrow); }

 private:
  blanquet::SkinTextCursor cursor_;
};

}  // namespace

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
