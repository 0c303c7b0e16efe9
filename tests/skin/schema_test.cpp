/*
 * Checks the skin schema: how section headers become keys, how INI lines are read into typed
 * property values, how lookups fall back, and what the typed getters return. A key is the class
 * hash plus part x 400000 plus state x 20000. A header that does not resolve keys to 0, and the
 * lines under it are dropped. FakeOwner loads INI text into a schema; a SkinSchema can also load
 * TextLines directly, and each Load replaces what was there before. Text values come back
 * upper-cased.
 */
#include "skin/schema.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ini_fixture.h"
#include "skin/schema_tables.h"

namespace blanquet {
namespace {

using testing::FakeOwner;

const std::uint32_t kButton = SkinClassHash("BUTTON");
const std::uint32_t kWindow = SkinClassHash("WINDOW");
constexpr int kTextColor = 3803;

// These expectations fit a hash that starts at 0 and becomes h x 33 + c for each byte c, read as
// signed.
TEST(SkinKeys, ClassHashOfWindowAndSignedBytes) {
  EXPECT_EQ(SkinClassHash("WINDOW"), 0xD045BCD8u);
  EXPECT_EQ(SkinClassHash(""), 0u);
  // Bytes above 0x7F count as negative: 0xE9 is -23.
  EXPECT_EQ(SkinClassHash("\xE9"), static_cast<std::uint32_t>(-23));
  EXPECT_EQ(SkinClassHash("A\xE9"), 65u * 33u - 23u);
}

struct SectionCase {
  const char* header;
  std::uint32_t key;
};

class SkinSectionKeys : public ::testing::TestWithParam<SectionCase> {};

// PUSHBUTTON is part 1 of BUTTON and HOT is state 2, so the first case gives 400000 + 40000 plus
// the class hash; spaces around the dots and brackets change nothing.
TEST_P(SkinSectionKeys, Key) { EXPECT_EQ(SkinSectionKey(GetParam().header), GetParam().key); }

INSTANTIATE_TEST_SUITE_P(
    Headers, SkinSectionKeys,
    ::testing::Values(SectionCase{"BUTTON.PUSHBUTTON(HOT)",
                                  1 * 400000 + 2 * 20000 + SkinClassHash("BUTTON")},
                      SectionCase{"BUTTON . PUSHBUTTON ( HOT )", 1 * 400000 + 2 * 20000 + kButton},
                      SectionCase{"WINDOW", kWindow},
                      SectionCase{"WINDOW.CLOSEBUTTON", 18 * 400000 + kWindow},
                      // A state set named after the class when there is no part.
                      SectionCase{"COMBOBOX(DISABLED)", 4 * 20000 + SkinClassHash("COMBOBOX")},
                      // Classes are not checked: any name forms a key.
                      SectionCase{"LISTBOX", SkinClassHash("LISTBOX")},
                      SectionCase{"GLOBALS", SkinClassHash("GLOBALS")},
                      // Unknown parts and states, and names with a colon, are ignored.
                      SectionCase{"BUTTON.UNKNOWN", 0}, SectionCase{"EDIT::FOO", 0},
                      SectionCase{"BUTTON.PUSHBUTTON(SHINY)", 0}, SectionCase{"LISTBOX.ITEM", 0},
                      // A part without a state set of its own takes no state.
                      SectionCase{"WINDOW.SMALLCLOSEBUTTON(HOT)", 0},
                      // MENUBAND spells its second part the schema's way.
                      SectionCase{"MENUBAND.SEPERATOR", 2 * 400000 + SkinClassHash("MENUBAND")}));

TEST(SkinSchemaLoad, LinesOfASectionGoUnderItsKey) {
  FakeOwner skin(
      "[Button.PushButton(Hot)]\n"
      "TextColor = 1 2 3\n"
      "[Button.Unknown]\n"
      "TextColor = 9 9 9\n"
      "[Edit::Foo]\n"
      "TextColor = 8 8 8\n");
  // Only the first section resolves to a key; the lines under the two headers that key to 0 are
  // not stored.
  EXPECT_EQ(skin.schema().ValueCount(), 1u);
  const SkinPropertyValue* v = skin.schema().FindValue(kButton, 1, 2, kTextColor);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->AsColor(), Rgb(1, 2, 3));
  // A stored value carries its property id and a pointer back to the schema that holds it.
  EXPECT_EQ(v->property_id, kTextColor);
  EXPECT_EQ(v->schema, &skin.schema());
}

TEST(SkinSchemaLoad, CommentsCaseAndMalformedLines) {
  FakeOwner skin(
      "TextColor = 5 5 5\n"  // before any section: ignored
      "   ; [Button]\n"
      "[button]   ; the class section\n"
      "  textcolor= 1 1 1 ; trailing comment\n"
      "= 2 2 2\n"
      "NoEquals\n"
      "Sparkle = 3\n"
      "IntList = 1, 2, 3\n");
  // Only the textcolor line under [button] is stored. A ';' comment is cut whether it leads or
  // trails, section and property names match in any case, and lines with no name, no '=', an
  // unknown property or an integer list are skipped.
  EXPECT_EQ(skin.schema().ValueCount(), 1u);
  const SkinPropertyValue* v = skin.schema().FindValue(kButton, 0, 0, kTextColor);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->AsColor(), Rgb(1, 1, 1));
}

TEST(SkinSchemaLoad, LaterLineWinsAndLoadStartsAfresh) {
  FakeOwner skin("[Button]\nImageCount = 2\nImageCount = 7\n");
  // 2401 is ImageCount; the second line for the same key overwrites the first.
  const SkinPropertyValue* v = skin.schema().FindValue(kButton, 0, 0, 2401);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->AsInt(), 7);

  // A schema made directly, with the default flavour and no owner, so Load can be called on it
  // twice.
  SkinSchema schema(SkinFlavour::kDefault, nullptr, {});
  testing::TextLines first("[Button]\nImageCount = 2\n");
  schema.Load(first);
  testing::TextLines second("[Edit]\nImageCount = 3\n");
  schema.Load(second);
  // The second Load has dropped everything the first one stored under BUTTON.
  EXPECT_EQ(schema.FindValue(kButton, 0, 0, 2401), nullptr);
  EXPECT_NE(schema.FindValue(SkinClassHash("EDIT"), 0, 0, 2401), nullptr);
}

TEST(SkinSchemaLoad, ImageFileNamesAreEveryImageNamedOnce) {
  FakeOwner skin(
      "[Button.PushButton]\nImageFile = Blue\\Push.bmp\nImageFile1 = Blue\\Small.bmp\n"
      "[Button.PushButton(Hot)]\nImageFile = Blue\\Push.bmp\nGlyphImageFile = Glyph.bmp\n"
      "[Tab.Body]\nStockImageFile = Page.bmp\nImageFile5 = \n"
      "[Window]\nTextShadowColor = 1 2 3\nFileName = Push.bmp\n");
  // Names from ImageFile, numbered ImageFileN, GlyphImageFile and StockImageFile are gathered
  // upper-cased, each once however many sections name it. An empty value, TextShadowColor and
  // FileName add none.
  const std::vector<std::string> expected = {"BLUE\\PUSH.BMP", "BLUE\\SMALL.BMP", "GLYPH.BMP",
                                             "PAGE.BMP"};
  EXPECT_EQ(skin.schema().ImageFileNames(), expected);
}

// One INI line under [Window.Caption] and what it stores.
struct GrammarCase {
  const char* line;
  int property_id;
  SkinTypeCode type;
  SkinPropertyValue expected;
};

// Only value is compared against this; type is checked against the case's own type field.
SkinPropertyValue Expect(SkinTypeCode type, decltype(SkinPropertyValue::value) value) {
  SkinPropertyValue v;
  v.type = type;
  v.value = std::move(value);
  return v;
}

class SkinValueGrammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(SkinValueGrammar, Stores) {
  const GrammarCase& c = GetParam();
  FakeOwner skin(std::string("[Window.Caption]\n") + c.line + "\n");
  // [Window.Caption] is part 1 of WINDOW with no state, so every case is looked up at part 1,
  // state 0.
  const SkinPropertyValue* v = skin.schema().FindValue(kWindow, 1, 0, c.property_id);
  ASSERT_NE(v, nullptr) << c.line;
  EXPECT_EQ(v->type, c.type) << c.line;
  EXPECT_EQ(v->value, c.expected.value) << c.line;
}

using T = SkinTypeCode;
// Integers read plain decimal up to the first non-digit, so 0x10 gives 0 and -3px gives -3. Only
// "true" sets a bool. Colour parts take 0x and leading-0 prefixes, keep the low byte (300 gives
// 44, -1 gives 255), and default to 0 when missing. Margins are written left, right, top, bottom.
// An unknown enum name stores -1.
INSTANTIATE_TEST_SUITE_P(
    Lines, SkinValueGrammar,
    ::testing::Values(
        // Strings are upper-cased with the rest of the line, file names too.
        GrammarCase{"ImageFile = Images\\Caption.bmp", 3001, T::kString,
                    Expect(T::kString, std::string("IMAGES\\CAPTION.BMP"))},
        GrammarCase{"ImageCount = 12", 2401, T::kInt, Expect(T::kInt, 12)},
        GrammarCase{"ImageCount = -3px", 2401, T::kInt, Expect(T::kInt, -3)},
        GrammarCase{"ImageCount = 0x10", 2401, T::kInt, Expect(T::kInt, 0)},  // plain decimal
        GrammarCase{"ImageCount = many", 2401, T::kInt, Expect(T::kInt, 0)},
        GrammarCase{"Transparent = true", 2201, T::kBool, Expect(T::kBool, 1)},
        GrammarCase{"Transparent = yes", 2201, T::kBool, Expect(T::kBool, 0)},
        GrammarCase{"TextColor = 300 0 0", 3803, T::kColor, Expect(T::kColor, Rgb(44, 0, 0))},
        GrammarCase{"TextColor = 0x10 010 -1", 3803, T::kColor, Expect(T::kColor, Rgb(16, 8, 255))},
        GrammarCase{"TextColor = 7 8", 3803, T::kColor, Expect(T::kColor, Rgb(7, 8, 0))},
        // Margins read left, right, top, bottom into {left, top, right, bottom}.
        GrammarCase{"ContentMargins = 1, 2, 3, 4", 3602, T::kRect,
                    Expect(T::kRect, Rect{1, 3, 2, 4})},
        GrammarCase{"SizingMargins = 0x8,2", 3601, T::kRect, Expect(T::kRect, Rect{8, 0, 2, 0})},
        GrammarCase{"DefaultPaneSize = 5, 6, 7, 8", 5002, T::kRect,
                    Expect(T::kRect, Rect{5, 7, 6, 8})},
        GrammarCase{"Offset = 3, -4", 3401, T::kPosition, Expect(T::kPosition, Point{3, -4})},
        GrammarCase{"BgType = BorderFill", 4001, T::kEnum, Expect(T::kEnum, 1)},
        GrammarCase{"SizingType = Tile", 4004, T::kEnum, Expect(T::kEnum, 2)},
        GrammarCase{"OffsetType = BelowLastButton", 4008, T::kEnum, Expect(T::kEnum, 13)},
        GrammarCase{"BgType = Sparkly", 4001, T::kEnum, Expect(T::kEnum, -1)}));

TEST(SkinValueGrammar, IntegerListsAreNeverStored) {
  FakeOwner skin("[Window.Caption]\nIntList = 1, 2\n");
  // An integer list stores no value at all, so the count stays 0.
  EXPECT_EQ(skin.schema().ValueCount(), 0u);
}

TEST(SkinValueGrammar, FontLineAt96And120PixelsPerInch) {
  FakeOwner skin(
      "[SysMetrics]\n"
      "CaptionFont = Tahoma, 8, Bold\n"
      "MenuFont = Segoe UI, 9\n"
      "StatusFont = A Face Name Longer Than Thirty-One Characters, 10, Italic\n");
  const std::uint32_t sys = SkinClassHash("SYSMETRICS");
  SkinLogFont font;
  ASSERT_EQ(skin.schema().GetFont(sys, 0, 0, 801, font), kSkinOk);
  EXPECT_STREQ(font.face_name, "TAHOMA");
  // Bold gives weight 700; a line with no style gives 400, as below.
  EXPECT_EQ(font.weight, 700);
  // The height is minus points x 96 / 72, rounded to the nearest: 8 points is 10.67, giving -11,
  // while 9 points below is exactly 12.
  EXPECT_EQ(font.height, -11);
  EXPECT_EQ(font.char_set, 1);

  ASSERT_EQ(skin.schema().GetFont(sys, 0, 0, 803, font), kSkinOk);
  EXPECT_STREQ(font.face_name, "SEGOE UI");
  EXPECT_EQ(font.weight, 400);
  EXPECT_EQ(font.height, -12);

  ASSERT_EQ(skin.schema().GetFont(sys, 0, 0, 804, font), kSkinOk);
  // The face name is cut to 31 characters, and the line still loads.
  EXPECT_EQ(std::strlen(font.face_name), 31u);
  EXPECT_EQ(font.weight, 400);

  // The second argument sets 120 pixels per inch in place of 96.
  FakeOwner large("[SysMetrics]\nCaptionFont = Tahoma, 8, Bold\n", {120, 0});
  ASSERT_EQ(large.schema().GetFont(sys, 0, 0, 801, font), kSkinOk);
  EXPECT_EQ(font.height, -13);  // 8 x 120 / 72 = 13.3
}

TEST(SkinFindValue, FallsBackFromStateToPartToClassToGlobals) {
  FakeOwner skin(
      "[Globals]\nTextColor = 1 1 1\nBorderSize = 4\n"
      "[Button]\nTextColor = 2 2 2\n"
      "[Button.PushButton]\nTextColor = 3 3 3\n"
      "[Button.PushButton(Disabled)]\nTextColor = 4 4 4\n");
  const SkinSchema& s = skin.schema();
  auto colour = [&](std::uint32_t h, int part, int state) {
    const SkinPropertyValue* v = s.FindValue(h, part, state, kTextColor);
    return v ? v->AsColor() : 0xFFFFFFFFu;
  };
  EXPECT_EQ(colour(kButton, 1, 4), Rgb(4, 4, 4));
  // There is no (Hot) section, so state 2 falls back to the PushButton part's value.
  EXPECT_EQ(colour(kButton, 1, 2), Rgb(3, 3, 3));
  EXPECT_EQ(colour(kButton, 1, 0), Rgb(3, 3, 3));
  // Part 3 has no section, so the class value is used.
  EXPECT_EQ(colour(kButton, 3, 1), Rgb(2, 2, 2));
  // WINDOW defines nothing here, so the lookup reaches GLOBALS.
  EXPECT_EQ(colour(kWindow, 18, 2), Rgb(1, 1, 1));
  // A GLOBALS-only property is found for any class, part and state.
  for (std::uint32_t h : {kButton, kWindow, SkinClassHash("ANYTHING")}) {
    for (int part : {0, 1, 7}) {
      for (int state : {0, 1, 5}) {
        const SkinPropertyValue* v = s.FindValue(h, part, state, 2403);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->AsInt(), 4);
      }
    }
  }
  // ImageFile, 3001, is defined nowhere, not even in GLOBALS, so the lookup gives null.
  EXPECT_EQ(s.FindValue(kButton, 1, 1, 3001), nullptr);
}

TEST(SkinGetters, StatusCodesAndColourFilters) {
  FakeOwner skin(
      "[Button]\nImageCount = 3\nTransparent = True\nTextColor = 10 20 30\n"
      "GlyphFont = Tahoma, 8\nBgType = None\n");
  // GetColor passes the stored colour through the owner's filter, which here inverts each channel.
  skin.filter = [](Colour c) { return c ^ 0xFFFFFFu; };
  const SkinSchema& s = skin.schema();
  int n = -1;
  EXPECT_EQ(s.GetInt(kButton, 1, 1, 2401, n), kSkinOk);
  EXPECT_EQ(n, 3);
  // BorderSize, 2403, is in neither BUTTON nor GLOBALS in this skin.
  EXPECT_EQ(s.GetInt(kButton, 1, 1, 2403, n), kSkinNotFound);
  EXPECT_EQ(s.GetInt(kButton, 1, 1, 4001, n), kSkinWrongType);  // an enumeration
  EXPECT_EQ(s.GetBool(kButton, 1, 1, 2201, n), kSkinOk);
  EXPECT_EQ(n, 1);
  // GetBool refuses ImageCount, which is an int.
  EXPECT_EQ(s.GetBool(kButton, 1, 1, 2401, n), kSkinWrongType);
  Colour c = 0;
  EXPECT_EQ(s.GetColor(kButton, 1, 1, kTextColor, c), kSkinOk);
  EXPECT_EQ(c, Rgb(10, 20, 30) ^ 0xFFFFFFu);
  EXPECT_EQ(s.GetColor(kButton, 1, 1, 2401, c), kSkinWrongType);
  SkinLogFont font;
  // GlyphFont, 2601, is set at class level and read as a font.
  EXPECT_EQ(s.GetFont(kButton, 0, 0, 2601, font), kSkinOk);
  EXPECT_EQ(s.GetFont(kButton, 0, 0, 801, font), kSkinNotFound);
  EXPECT_EQ(s.GetFont(kButton, 0, 0, 2401, font), kSkinWrongType);
}

TEST(SkinSchemaFlavour, NamesAndAlphaPreparation) {
  SkinSchema standard(SkinFlavour::kDefault, nullptr, {});
  SkinSchema office(SkinFlavour::kOffice2007, nullptr, {});
  // The default flavour prepares alpha images; Office2007 does not.
  EXPECT_STREQ(standard.FlavourName(), "Default");
  EXPECT_TRUE(standard.PrepareAlphaImages());
  EXPECT_STREQ(office.FlavourName(), "Office2007");
  EXPECT_FALSE(office.PrepareAlphaImages());
}

}  // namespace
}  // namespace blanquet
