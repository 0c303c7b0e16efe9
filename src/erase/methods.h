// The nine erase methods: each is only data, a row of one table with its
// label, group, help topic and the passes it writes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace blanquet {

enum EraseMethod : int {
  FastZeroWrite = 0,
  RandomWrite = 1,
  Dod522022M = 2,
  NavsoRll = 3,
  NatoStandard = 4,
  Vsitr = 5,
  Dod520028M = 6,
  PeterGutmann = 7,
  PeterGutmannDod = 8,
};

constexpr int kEraseMethodCount = 9;  // EraseMethod runs from 0 to kEraseMethodCount - 1

// What one pass writes: the random block, or 1 to 4 bytes repeated in phase
// with the device (the byte at device offset o is bytes[o mod length]).
struct PassPattern {
  std::uint8_t length;  // 0 for the random block
  std::uint8_t bytes[4];
  bool IsRandom() const { return length == 0; }
};

// How the passes share the progress bar and what the tail receives.
enum class ScheduleKind {
  // Every pass writes its chunks and then the tail with its own pattern; the
  // bar is shared equally: after chunk k of pass p of P passes of n chunks
  // it shows 100 * (p * n + k + 1) / (P * n).
  SharedBar,
  // The DoD 5220.22-M routine: the bar in thirds from bases 0, 33 and 66,
  // each showing (100 * k / n) / 3 + base; the tail is written once, after
  // the last pass, with the last pass's (random) pattern.
  DodThirds,
};

enum class MethodGroup { Low, Medium, High };

struct EraseMethodInfo {
  EraseMethod method;
  const char* name;
  const char* label;  // the radio button's text; "&" marks the mnemonic
  MethodGroup group;
  const char* helpTopic;  // appended to the help file path
  ScheduleKind schedule;
  const PassPattern* passes;
  std::size_t passCount;
};

// The row of a method; `method` must be 0 to 8.
const EraseMethodInfo& MethodInfo(EraseMethod method);

const char* GroupName(MethodGroup group);

}  // namespace blanquet
