/*
 * Thin wrappers over ScanNumber: a signed decimal reader saturating at INT_MAX, and an unsigned
 * reader that takes its base from the prefix and saturates at 0xFFFFFFFF.
 */
#include "tooltip/scan.h"

#include <climits>

#include "base/number_scan.h"

namespace blanquet {

int ReadDecimal(std::string_view text) {
  const NumberRules rules{NumberBase::kDecimal, NumberSign::kAllowed, Overflow::kSaturate, INT_MAX};
  return ScanNumber(text, rules).Signed();
}

std::uint32_t ReadUnsigned(std::string_view text) {
  const NumberRules rules{NumberBase::kFromPrefix, NumberSign::kNone, Overflow::kSaturate,
                          0xFFFFFFFFu};
  return ScanNumber(text, rules).magnitude;
}

}  // namespace blanquet
