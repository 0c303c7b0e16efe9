// The number reader both text scanners use: its bases, its signs and the
// two overflow rules at and beyond 32 bits.
#include "base/number_scan.h"

#include <gtest/gtest.h>

#include <climits>

namespace blanquet {
namespace {

constexpr NumberRules kWrapAny{NumberBase::kFromPrefix, NumberSign::kAllowed, Overflow::kWrap};
constexpr NumberRules kWrapDecimal{NumberBase::kDecimal, NumberSign::kAllowed, Overflow::kWrap};
constexpr NumberRules kSaturateInt{NumberBase::kDecimal, NumberSign::kAllowed, Overflow::kSaturate,
                                   INT_MAX};
constexpr NumberRules kSaturateUnsigned{NumberBase::kFromPrefix, NumberSign::kNone,
                                        Overflow::kSaturate, 0xFFFFFFFFu};

TEST(ScanNumber, ReadsByTheRulesOfItsFormat) {
  struct Case {
    const char* text;
    NumberRules rules;
    std::size_t length;
    std::int32_t value;
  } cases[] = {
      {"-0x1Fz", kWrapAny, 5, -31},
      {"017", kWrapAny, 3, 15},
      {"0x", kWrapAny, 1, 0},  // "0", then a stray "x"
      {"019", kWrapAny, 2, 1},
      {"0x1F", kWrapDecimal, 1, 0},
      {"+", kWrapAny, 0, 0},
      {" 5", kWrapAny, 0, 0},  // white space is the caller's
      {"-5", kSaturateUnsigned, 0, 0},
      // Wrapping keeps the low 32 bits, as formatted input does.
      {"4294967296", kWrapDecimal, 10, 0},
      {"4294967301", kWrapDecimal, 10, 5},
      {"2147483648", kWrapDecimal, 10, INT_MIN},
      {"-4294967295", kWrapDecimal, 11, 1},
      {"0x100000007", kWrapAny, 11, 7},
      // Saturating stops at the limit, either side of zero.
      {"99999999999", kSaturateInt, 11, INT_MAX},
      {"-99999999999", kSaturateInt, 12, -INT_MAX},
      {"2147483647", kSaturateInt, 10, INT_MAX},
  };
  for (const Case& c : cases) {
    const ScannedNumber n = ScanNumber(c.text, c.rules);
    EXPECT_EQ(n.length, c.length) << c.text;
    EXPECT_EQ(n.Signed(), c.value) << c.text;
  }
  EXPECT_EQ(ScanNumber("0xFFFFFFFFFF", kSaturateUnsigned).magnitude, 0xFFFFFFFFu);
  EXPECT_EQ(ScanNumber("4294967295", kSaturateUnsigned).magnitude, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace blanquet
