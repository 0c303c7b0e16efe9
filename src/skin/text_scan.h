// Scanning primitives for the skin's INI text: trimming, case, and a small
// cursor that reads numbers and words the way the skin's value grammar
// needs them (the forms of the formatted-input "%i", "%s" and "%[^,]").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/number_scan.h"

namespace blanquet {

// White space as the C locale sees it.
constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);
// ASCII letters to upper case; other bytes stay as they are.
std::string ToUpperAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Every character of `from` in `text` replaced by `to`.
std::string ReplaceChars(std::string_view text, std::string_view from, char to);

// A read position in a text. Each Read* consumes what it reads and reports
// whether it found anything; on failure the position is left unchanged.
class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  std::string_view Rest() const { return text_.substr(pos_); }

  void SkipSpace();
  // The next character if it is `c`.
  bool SkipChar(char c);
  // "%i": white space, a sign, then 0x-hexadecimal, 0-octal or decimal
  // digits. Values beyond 32 bits wrap, as the C library's do.
  bool ReadFormattedInt(std::int32_t& value);
  // A leading decimal integer as atoi reads it (white space, sign, digits);
  // values beyond 32 bits wrap.
  bool ReadDecimalInt(std::int32_t& value);
  // "%[^c]": one or more characters up to `stop` (not consumed).
  bool ReadUpTo(char stop, std::string& out);
  // "%s": white space, then one or more non-space characters.
  bool ReadWord(std::string& out);

 private:
  // White space, then a number by `rules`.
  bool ReadInt(const NumberRules& rules, std::int32_t& value);

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace blanquet
