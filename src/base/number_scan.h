// The one reader of integers in text: an optional sign, then digits in
// decimal or in the base their prefix gives ("0x" hexadecimal, a leading
// "0" octal). Each format says what a number too large for 32 bits
// becomes, and names it: kWrap keeps the low 32 bits (as the C library's
// formatted input does), kSaturate stops at a limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace blanquet {

enum class NumberBase { kDecimal, kFromPrefix };
enum class NumberSign { kAllowed, kNone };
enum class Overflow { kWrap, kSaturate };

struct NumberRules {
  NumberBase base = NumberBase::kDecimal;
  NumberSign sign = NumberSign::kAllowed;
  Overflow overflow = Overflow::kWrap;
  std::uint32_t limit = 0xFFFFFFFFu;  // the largest magnitude, for kSaturate
};

struct ScannedNumber {
  std::size_t length = 0;  // characters read; 0 when no digit was found
  bool negative = false;
  std::uint32_t magnitude = 0;  // wrapped or saturated by the rules

  // The value as a 32-bit integer: a wrapped magnitude negated modulo 2^32,
  // a saturated one negated as it is.
  std::int32_t Signed() const {
    const std::uint32_t bits = negative ? 0u - magnitude : magnitude;
    return static_cast<std::int32_t>(bits);
  }
};

namespace number_scan_detail {
constexpr int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}
}  // namespace number_scan_detail

// Reads a number at the start of `text` (no leading white space).
inline ScannedNumber ScanNumber(std::string_view text, const NumberRules& rules) {
  using number_scan_detail::DigitValue;
  ScannedNumber out;
  std::size_t i = 0;
  if (rules.sign == NumberSign::kAllowed && i < text.size() && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (rules.base == NumberBase::kFromPrefix && i < text.size() && text[i] == '0') {
    base = 8;
    if (i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        DigitValue(text[i + 2]) < 16) {
      base = 16;
      i += 2;
    }
  }
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; i < text.size() && DigitValue(text[i]) < base; ++i, ++digits) {
    value =
        value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(DigitValue(text[i]));
    if (rules.overflow == Overflow::kWrap) {
      value &= 0xFFFFFFFFu;
    } else if (value > rules.limit) {
      value = rules.limit;
    }
  }
  if (digits == 0) return ScannedNumber{};
  out.length = i;
  out.magnitude = static_cast<std::uint32_t>(value);
  return out;
}

}  // namespace blanquet
