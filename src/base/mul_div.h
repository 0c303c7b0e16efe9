// a * b / c with a 64-bit intermediate, rounded half away from zero, as
// the system's MulDiv does; -1 when c is 0 or the result does not fit.
#pragma once

#include <cstdint>
#include <limits>

namespace blanquet {

constexpr int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  std::int64_t num = product < 0 ? -product : product;
  const std::int64_t den = c < 0 ? -static_cast<std::int64_t>(c) : c;
  std::int64_t q = (num + den / 2) / den;
  if (negative) q = -q;
  if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(q);
}

}  // namespace blanquet
