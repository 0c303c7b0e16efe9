/*
 * Reads UTF-16 little-endian text in place from a byte buffer. Decode copies a run of byte pairs
 * into a u16string. The cursor walks the buffer by character index and hands each line ended by a
 * carriage return to the caller's converter. DefaultIniName decodes the whole text once to find
 * the first file section.
 */
#include "skin/text_cursor.h"

namespace blanquet {
namespace {

constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kLineFeed = 10;

std::u16string Decode(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Low byte first, so the bytes 0x41 0x00 give u'A'; an odd last byte is dropped by the halved
    // size.
    text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
  }
  return text;
}

}  // namespace

SkinTextCursor::SkinTextCursor(const std::uint8_t* data, std::size_t size)
    : data_(data), length_(data ? size / 2 : 0) {}

char16_t SkinTextCursor::At(std::size_t index) const {
  return static_cast<char16_t>(data_[2 * index] | data_[2 * index + 1] << 8);
}

bool SkinTextCursor::ReadLine(std::string& line, NarrowConverter convert) {
  std::size_t end = pos_;
  while (end < length_ && At(end) != kCarriageReturn) ++end;
  // With no carriage return before the end, the tail stays unread and pos_ does not move, so every
  // later call fails the same way.
  if (end >= length_) return false;
  line = convert(Decode(data_ + 2 * pos_, 2 * (end - pos_)));
  pos_ = end + 1;
  // A line feed right after the carriage return is skipped, so CR LF ends one line; a line feed
  // anywhere else stays in the line's text.
  if (pos_ < length_ && At(pos_) == kLineFeed) ++pos_;
  return true;
}

std::string DefaultIniName(const std::uint8_t* data, std::size_t size, NarrowConverter convert) {
  if (data == nullptr) return std::string();
  const std::u16string text = Decode(data, size);
  const std::u16string marker = u"[File.";
  const std::size_t start = text.find(marker);
  if (start == std::u16string::npos) return std::string();
  // For "[File.Normal]" the name runs from the N up to the first ']' after it, giving
  // "Normal_ini".
  const std::size_t name = start + marker.size();
  const std::size_t close = text.find(u']', name);
  if (close == std::u16string::npos) return std::string();
  return convert(text.substr(name, close - name)) + "_ini";
}

}  // namespace blanquet
