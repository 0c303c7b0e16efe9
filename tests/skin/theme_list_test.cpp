/*
 * Tests ReadThemeList and CurrentThemeColourName. Read feeds text through testing::TextLines with
 * a fixed module path. An entry comes from a File section only when both its ColorSchemes and
 * Sizes keys appear before the next section, and entries keep file order.
 */
#include "skin/theme_list.h"

#include <gtest/gtest.h>

#include "ini_fixture.h"

namespace blanquet {
namespace {

SkinThemeList Read(const std::string& text) {
  testing::TextLines lines(text);
  return ReadThemeList("D:\\Tools\\Voravaz.msstyles", lines);
}

TEST(ThemeList, CompleteFileSectionsInOrder) {
  // Key names match in any case and spaces around the value are dropped. Each entry's ini name is
  // the section suffix plus .ini.
  const SkinThemeList list = Read(
      "[Documentation]\nDisplayName = Test\n"
      "[File.Normal]\nColorSchemes = NormalColor\nSizes = NormalSize\n"
      "[File.Large]\n  colorschemes=  Blue, Silver\nSIZES = Large\n");
  EXPECT_EQ(list.module_path, "D:\\Tools\\Voravaz.msstyles");
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].ini_name, "Normal.ini");
  EXPECT_EQ(list.entries[0].colour_schemes, "NormalColor");
  EXPECT_EQ(list.entries[1].ini_name, "Large.ini");
  EXPECT_EQ(list.entries[1].colour_schemes, "Blue, Silver");
  EXPECT_EQ(list.entries[1].sizes, "Large");
  EXPECT_EQ(list.LastIniName(), "Large.ini");
}

TEST(ThemeList, IncompleteOrInterruptedSectionsGiveNoEntry) {
  struct Case {
    const char* what;
    const char* text;
  } cases[] = {
      {"only sizes", "[File.Normal]\nSizes = Normal\n"},
      {"keys before any file section", "Sizes = Normal\nColorSchemes = Normal\n[File.A]\n"},
      {"a commented key", "[File.Normal]\nColorSchemes = Normal\n;Sizes = Normal\n"},
      {"another section between the keys",
       "[File.Normal]\nColorSchemes = Normal\n[Size.Normal]\nSizes = Normal\n"},
      {"no value before the equals sign", "[File.Normal]\n=ColorSchemes\nSizes = N\n"},
      {"empty", ""},
  };
  // In every case no file section has both keys of its own, so the list stays empty.
  for (const Case& c : cases) EXPECT_TRUE(Read(c.text).entries.empty()) << c.what;
  EXPECT_EQ(Read("").LastIniName(), "");
}

TEST(ThemeList, KeysKeepTheirValuesUntilTheNextSection) {
  // One file section may list its keys once and still end complete after a
  // later repeat; the next file section starts empty.
  const SkinThemeList list =
      Read("[File.A]\nSizes = S\nColorSchemes = C\nSizes = T\n[File.B]\nSizes = U\n");
  ASSERT_EQ(list.entries.size(), 1u);
  // The first Sizes value stays, and File.B, with only Sizes, adds nothing.
  EXPECT_EQ(list.entries[0].sizes, "S");
}

TEST(ThemeList, ColourNameReportedForTheTheme) {
  struct Case {
    const char* ini;
    const char* colour;
  } cases[] = {
      {"NormalBlue.ini", "normalcolor"},  {"LunaMetallic.ini", "metallic"},
      {"Homestead.ini", "HOMESTEAD.INI"},  // at the first character: not counted
      {"XHomestead_ini", "homestead"},    {"Normal.ini", "NORMAL.INI"},
      {"BlueMetallic.ini", "metallic"},  // METALLIC is tried first
  };
  // Names are searched in any case, METALLIC first. A match at the first character does not count,
  // and with no match the ini name comes back upper-cased.
  for (const Case& c : cases) EXPECT_EQ(CurrentThemeColourName(c.ini), c.colour) << c.ini;
}

}  // namespace
}  // namespace blanquet
