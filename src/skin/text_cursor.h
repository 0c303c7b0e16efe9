// Reading the UTF-16 INI texts of a skin file: lines ended by a carriage
// return, and the default INI name named by the theme listing. The text is
// taken as little-endian byte pairs; the caller supplies the conversion to
// narrow text (the ANSI code page on Windows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace blanquet {

using NarrowConverter = std::string (*)(const std::u16string& text);

class SkinTextCursor {
 public:
  SkinTextCursor() = default;
  // The text is `size` bytes at `data`, rounded down to whole characters.
  SkinTextCursor(const std::uint8_t* data, std::size_t size);

  // The characters before the next carriage return, converted; the cursor
  // moves past the carriage return and one line feed right after it. A
  // last line without a carriage return is never returned.
  bool ReadLine(std::string& line, NarrowConverter convert);

 private:
  char16_t At(std::size_t index) const;

  const std::uint8_t* data_ = nullptr;
  std::size_t length_ = 0;  // in characters
  std::size_t pos_ = 0;
};

// "X_ini" for the first "[File.X]" of a theme listing, or "" when the text
// has no such section.
std::string DefaultIniName(const std::uint8_t* data, std::size_t size, NarrowConverter convert);

}  // namespace blanquet
