// Scanning primitives shared by the readers of the tooltip texts (style
// sheets, declarations, markup attributes): a cursor that moves by what it
// looks for, and the number readers the values use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/mul_div.h"

namespace blanquet {

// Blanks separate words everywhere: space, tab and the line ends a sheet
// written over several lines carries.
constexpr std::string_view kBlanks = " \t\r\n";

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Where a word may start: a letter, a digit or '.'.
constexpr bool IsWordStart(char c) { return IsLetter(c) || IsDigit(c) || c == '.'; }

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  std::size_t Position() const { return pos_; }
  std::string_view Rest() const { return text_.substr(pos_); }
  void Advance(std::size_t n = 1) { pos_ = n < text_.size() - pos_ ? pos_ + n : text_.size(); }

  // Moves to the next letter, digit or '.'; false when none is left.
  bool SkipToWord() {
    while (!AtEnd() && !IsWordStart(text_[pos_])) ++pos_;
    return !AtEnd();
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }
  // Returns the text from here up to the next character of `set` and stops
  // on that character (or at the end when there is none).
  std::string_view ReadUpTo(std::string_view set) {
    const std::size_t start = pos_;
    const std::size_t found = text_.find_first_of(set, pos_);
    pos_ = found == std::string_view::npos ? text_.size() : found;
    return text_.substr(start, pos_ - start);
  }
  // Moves onto the next `c`; false (and at the end) when there is none.
  bool SkipTo(char c) {
    ReadUpTo(std::string_view(&c, 1));
    return !AtEnd();
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// ASCII lower case; bytes of the ANSI code page above 127 stay as they are.
inline std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The leading decimal number of `text`, with an optional sign; 0 when there
// is none. Saturates at INT_MAX either side of zero (base/number_scan.h).
int ReadDecimal(std::string_view text);

// The leading unsigned number of `text` with its base taken from its prefix:
// "0x" hexadecimal, a leading "0" octal, else decimal. 0 when there is none;
// saturates at 0xFFFFFFFF.
std::uint32_t ReadUnsigned(std::string_view text);

}  // namespace blanquet
