// What the skin's fuzzers read their input through: the bytes as a UTF-16
// text of lines, narrowed the simple way (a character beyond Latin-1 becomes
// '?'), as the parsers would get it from the platform's conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "skin/schema.h"
#include "skin/text_cursor.h"

namespace blanquet::fuzz {

inline std::string Narrow(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  return out;
}

class CursorSource : public SkinLineSource {
 public:
  CursorSource(const std::uint8_t* data, std::size_t size) : cursor_(data, size) {}
  bool ReadLine(std::string& line) override { return cursor_.ReadLine(line, Narrow); }

 private:
  SkinTextCursor cursor_;
};

}  // namespace blanquet::fuzz
