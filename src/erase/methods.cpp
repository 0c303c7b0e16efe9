#include "erase/methods.h"

namespace blanquet {
namespace {

// The tables are laid out by hand, a pass or a method to a line.
// clang-format off
constexpr PassPattern R = {0, {0, 0, 0, 0}};  // the random block
constexpr PassPattern Fill(std::uint8_t b) { return {1, {b, 0, 0, 0}}; }
constexpr PassPattern Three(std::uint8_t a, std::uint8_t b, std::uint8_t c) { return {3, {a, b, c, 0}}; }

// Method 0: zeros.
constexpr PassPattern kFastZero[] = {Fill(0x00)};

// Method 1: the random block.
constexpr PassPattern kRandom[] = {R};

// Method 2, DoD 5220.22-M: a character, its complement, random.
constexpr PassPattern kDod522022[] = {
    Fill(0x12),  // 00010010
    Fill(0xED),  // 11101101  the complement of 0x12
    R,
};

// Method 3, NAVSO P-5239-26 for RLL disks: ones, then the RLL pattern
// "0010011111...1111" written from the least significant bit of a 32-bit
// word: the word 0xFFFFFFE4, bytes E4 FF FF FF on the device; then random.
constexpr PassPattern kNavsoRll[] = {
    Fill(0xFF),                    // 11111111
    {4, {0xE4, 0xFF, 0xFF, 0xFF}}, // 11100100 11111111 11111111 11111111
    R,
};

// Method 4, NATO standard: 0x00 and 0xFF alternating six times, then random.
constexpr PassPattern kNato[] = {
    Fill(0x00), Fill(0xFF), Fill(0x00), Fill(0xFF), Fill(0x00), Fill(0xFF), R,
};

// Method 5, German VSITR: 0x00 and 0xFF alternating six times, then 0xAA.
constexpr PassPattern kVsitr[] = {
    Fill(0x00), Fill(0xFF), Fill(0x00), Fill(0xFF), Fill(0x00), Fill(0xFF),
    Fill(0xAA),  // 10101010
};

// Method 6, DoD 5200.28-M, the extended character rotation: a character,
// its complement and random, twice, around one more random pass.
constexpr PassPattern kDod520028[] = {
    Fill(0x12),  // 00010010
    Fill(0xED),  // 11101101
    R,
    R,
    Fill(0x96),  // 10010110
    Fill(0x69),  // 01101001  the complement of 0x96
    R,
};

// Method 7, Gutmann's 35 passes in their published order.
#define BLANQUET_GUTMANN_PASSES                                               \
  R, R, R, R,                                                                 \
      Fill(0x55),              /* 01010101 */                                 \
      Fill(0xAA),              /* 10101010 */                                 \
      Three(0x92, 0x49, 0x24), /* 10010010 01001001 00100100 */               \
      Three(0x49, 0x24, 0x92), /* 01001001 00100100 10010010 */               \
      Three(0x24, 0x92, 0x49), /* 00100100 10010010 01001001 */               \
      Fill(0x00), Fill(0x11), Fill(0x22), Fill(0x33), Fill(0x44), Fill(0x55), \
      Fill(0x66), Fill(0x77), Fill(0x88), Fill(0x99), Fill(0xAA), Fill(0xBB), \
      Fill(0xCC), Fill(0xDD), Fill(0xEE), Fill(0xFF),                         \
      Three(0x92, 0x49, 0x24), /* 10010010 01001001 00100100 */               \
      Three(0x49, 0x24, 0x92), /* 01001001 00100100 10010010 */               \
      Three(0x24, 0x92, 0x49), /* 00100100 10010010 01001001 */               \
      Three(0x6D, 0xB6, 0xDB), /* 01101101 10110110 11011011 */               \
      Three(0xB6, 0xDB, 0x6D), /* 10110110 11011011 01101101 */               \
      Three(0xDB, 0x6D, 0xB6), /* 11011011 01101101 10110110 */               \
      R, R, R, R

constexpr PassPattern kGutmann[] = {BLANQUET_GUTMANN_PASSES};

// Method 8: Gutmann's 35, then DoD 5220.22-M's three.
constexpr PassPattern kGutmannDod[] = {BLANQUET_GUTMANN_PASSES, Fill(0x12), Fill(0xED), R};

#undef BLANQUET_GUTMANN_PASSES

#define ROW(passes) passes, sizeof(passes) / sizeof(passes[0])

constexpr EraseMethodInfo kMethods[kEraseMethodCount] = {
    {FastZeroWrite, "FastZeroWrite", "&Fast Zero Write", MethodGroup::Low,
     "::/fastzerooverwriting.htm", ScheduleKind::SharedBar, ROW(kFastZero)},
    {RandomWrite, "RandomWrite", "&Random Write", MethodGroup::Low,
     "::/randomcharacteroverwriting.htm", ScheduleKind::SharedBar, ROW(kRandom)},
    {Dod522022M, "Dod522022M", "DOD-5220.22M", MethodGroup::Low,
     "::/usdepartmentofdefense(dod4.htm", ScheduleKind::DodThirds, ROW(kDod522022)},
    {NavsoRll, "NavsoRll", "N.A.V.S.O.-RLL", MethodGroup::Medium,
     "::/usnavynavsop_5239_26_rll.htm", ScheduleKind::SharedBar, ROW(kNavsoRll)},
    {NatoStandard, "NatoStandard", "NATO-Standard", MethodGroup::Medium,
     "::/northatlantictreatyorganiza2.htm", ScheduleKind::SharedBar, ROW(kNato)},
    {Vsitr, "Vsitr", "&VSITR ", MethodGroup::Medium,
     "::/germanvsitr2.htm", ScheduleKind::SharedBar, ROW(kVsitr)},
    {Dod520028M, "Dod520028M", "DOD-5200.28M", MethodGroup::High,
     "::/dodstandard5220_28std.htm", ScheduleKind::SharedBar, ROW(kDod520028)},
    {PeterGutmann, "PeterGutmann", "Peter Guttman", MethodGroup::High,
     "::/petergutmannsecuredeletion2.htm", ScheduleKind::SharedBar, ROW(kGutmann)},
    {PeterGutmannDod, "PeterGutmannDod", "Peter Guttman  + DOD-5220.22M", MethodGroup::High,
     "::/usdepartmentofdefense(dod5.htm", ScheduleKind::SharedBar, ROW(kGutmannDod)},
};

#undef ROW
// clang-format on

}  // namespace

const EraseMethodInfo& MethodInfo(EraseMethod method) { return kMethods[method]; }

const char* GroupName(MethodGroup group) {
  switch (group) {
    case MethodGroup::Low:
      return "Low";
    case MethodGroup::Medium:
      return "Medium";
    case MethodGroup::High:
      return "High";
  }
  return "";
}

}  // namespace blanquet
