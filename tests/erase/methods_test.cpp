/*
 * Checks the erase-method catalogue against a table of expected rows. For each method,
 * MethodInfo's entry must carry the same enum value, dialog label, group name, help topic and pass
 * schedule. Passes flattens a schedule into one string, so a whole schedule compares in one
 * assertion. The longest schedule is built once and reused by the combined method's row.
 */
#include "erase/methods.h"

#include <gtest/gtest.h>

#include <string>

namespace blanquet {
namespace {

// Each pass written as "R" (random) or its bytes in hex, as the published
// descriptions list them.
std::string Passes(EraseMethod m) {
  const EraseMethodInfo& info = MethodInfo(m);
  std::string out;
  // Only the first passCount entries of passes are read.
  for (std::size_t i = 0; i < info.passCount; ++i) {
    const PassPattern& p = info.passes[i];
    // A space goes before every pass but the first, so a schedule reads "12 ED R" with no blank at
    // either end.
    if (!out.empty()) out += ' ';
    // A random pass becomes "R" and skips the byte loop, so its bytes are never printed.
    if (p.IsRandom()) {
      out += 'R';
      continue;
    }
    // Each byte of a fixed pass prints as two uppercase hex digits with no separator, so a
    // three-byte pattern gives six characters, as in "924924".
    for (int b = 0; b < p.length; ++b) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", p.bytes[b]);
      out += hex;
    }
  }
  return out;
}

const char* const kGutmann =
    "R R R R 55 AA 924924 492492 249249 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF "
    "924924 492492 249249 6DB6DB B6DB6D DB6DB6 R R R R";

struct Row {
  EraseMethod method;
  const char* label;
  const char* group;
  const char* topic;
  // A std::string rather than a const char*, so the combined row can append its own passes to
  // kGutmann.
  std::string passes;
};

TEST(EraseMethods, CatalogueMatchesTheDialogAndThePublishedSchedules) {
  const Row rows[] = {
      {FastZeroWrite, "&Fast Zero Write", "Low", "::/fastzerooverwriting.htm", "00"},
      {RandomWrite, "&Random Write", "Low", "::/randomcharacteroverwriting.htm", "R"},
      {Dod522022M, "DOD-5220.22M", "Low", "::/usdepartmentofdefense(dod4.htm", "12 ED R"},
      {NavsoRll, "N.A.V.S.O.-RLL", "Medium", "::/usnavynavsop_5239_26_rll.htm", "FF E4FFFFFF R"},
      {NatoStandard, "NATO-Standard", "Medium", "::/northatlantictreatyorganiza2.htm",
       "00 FF 00 FF 00 FF R"},
      {Vsitr, "&VSITR ", "Medium", "::/germanvsitr2.htm", "00 FF 00 FF 00 FF AA"},
      {Dod520028M, "DOD-5200.28M", "High", "::/dodstandard5220_28std.htm", "12 ED R R 96 69 R"},
      {PeterGutmann, "Peter Guttman", "High", "::/petergutmannsecuredeletion2.htm", kGutmann},
      {PeterGutmannDod, "Peter Guttman  + DOD-5220.22M", "High",
       "::/usdepartmentofdefense(dod5.htm", std::string(kGutmann) + " 12 ED R"},
  };
  for (const Row& r : rows) {
    const EraseMethodInfo& info = MethodInfo(r.method);
    // Names the method in any failure, since every row runs the same assertions.
    SCOPED_TRACE(info.name);
    EXPECT_EQ(info.method, r.method);
    EXPECT_STREQ(info.label, r.label);
    EXPECT_STREQ(GroupName(info.group), r.group);
    EXPECT_STREQ(info.helpTopic, r.topic);
    EXPECT_EQ(Passes(r.method), r.passes);
  }
  // The pass count is pinned as a number, apart from the string comparison above.
  EXPECT_EQ(MethodInfo(PeterGutmann).passCount, 35u);
  EXPECT_EQ(MethodInfo(Dod522022M).schedule, ScheduleKind::DodThirds);
}

}  // namespace
}  // namespace blanquet
