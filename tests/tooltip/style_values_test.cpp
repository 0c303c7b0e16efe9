/*
 * Tests StyleValues and the free helpers used to read style values: lengths, numbers, colours,
 * font weights and background effects. It also tests `ApplyDeclarations`, which splits "name:
 * value" pairs and writes the matching TextStyle fields. The fixture uses a 96 pixels-per-inch
 * device with a 16-pixel font and a 7-pixel "x", so em, ex, pt and the other units give known
 * pixel counts. System colour lookups go to a function that puts the index in the blue byte, so a
 * test can read which index a name resolved to.
 */
#include "tooltip/style_values.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "tooltip/scan.h"

namespace blanquet {
namespace {

// A 96 pixels-per-inch device with a 16-pixel font whose "x" is 7 high.
class StyleValuesTest : public ::testing::Test {
 protected:
  // Red 1 and green 2 mark the result as a system colour; the blue byte carries the index.
  static Colour System(int index) { return Rgb(1, 2, static_cast<std::uint8_t>(index)); }
  FixedStyleMetrics metrics_{16, 7, 96};
  ColourNames colours_{System};
  StyleValues values_{metrics_, colours_};
};

struct LengthCase {
  const char* value;
  int base;
  bool fontSize;
  int expected;
};

TEST_F(StyleValuesTest, ParseLengthReadsUnitsPercentagesAndPlainNumbers) {
  // Worked values: 1cm is 96 / 2.54 = 37.8, and the case expects 37; 1pc is 12pt, which is 16.
  // 254cm is exactly 100 inches, so it must give 9600 with nothing lost to rounding. Values too
  // large for an int give INT_MAX.
  const LengthCase cases[] = {
      {"", 17, false, 17},       // empty: the base
      {"65%", 20, true, 13},     // percentages by MulDiv, rounded
      {"33%", 10, false, 3},     //   3.3
      {"35%", 10, false, 4},     //   3.5 rounds up
      {"-50%", 20, false, -10},  //   with its sign
      {"150%", 10, false, 15},
      {"3", 16, true, 12},  // classic font size steps 1..7
      {"1", 16, true, 8},
      {"7", 16, true, 36},
      {"9", 16, true, 9},      // beyond the steps: the number
      {"010", 16, true, 8},    // octal
      {"0x10", 16, true, 16},  // hexadecimal
      {"3", 16, false, 3},     // no steps without the flag
      {"+3", 16, true, 12},    // a sign is dropped
      {"-12px", 0, false, 12},
      {"12px", 0, false, 12},
      {"2em", 0, false, 32},  // font height 16
      {"2ex", 0, false, 14},  // "x" height 7
      {"10pt", 0, true, 13},  // 96 pixels per inch
      {"1in", 0, false, 96},
      {"1cm", 0, false, 37},
      {"10mm", 0, false, 37},
      {"1pc", 0, false, 16},
      {"254cm", 0, false, 9600},  // exactly 100 inches, not a pixel less
      {"12.5pt", 0, false, 16},   // the leading number only
      {"12abc", 0, false, 12},    // unknown ending: a plain number again
      {"px", 5, false, 0},
      {"99999999999px", 0, false, INT_MAX},
      {"4294967295", 0, false, INT_MAX},
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(values_.ParseLength(c.value, c.base, c.fontSize), c.expected)
        << c.value << " of " << c.base;
  }
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsOverflowAsMinusOne) {
  // 5 / 2 = 2.5, which rounds away from zero to 3. The sign can come from the number or from the
  // divisor.
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(5, 1, -2), -3);
  // The product is larger than an int, but the result still comes out exactly, so the product is
  // worked out in a wider type.
  EXPECT_EQ(MulDiv(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
  // Both overflow and division by zero give -1.
  EXPECT_EQ(MulDiv(INT_MAX, 2, 1), -1);
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(ReadNumbers, SaturateInsteadOfOverflowing) {
  // Negative overflow stops at -INT_MAX, not INT_MIN.
  EXPECT_EQ(ReadDecimal("-99999999999"), -INT_MAX);
  EXPECT_EQ(ReadDecimal("+42x"), 42);
  // Unsigned reading stops at 0xFFFFFFFF.
  EXPECT_EQ(ReadUnsigned("0xFFFFFFFFFF"), 0xFFFFFFFFu);
  // A leading 0 means octal, so "019" reads only the 1 before the 9.
  EXPECT_EQ(ReadUnsigned("0x"), 0u);   // "0" then a stray "x"
  EXPECT_EQ(ReadUnsigned("019"), 1u);  // octal stops at the 9
}

// A "#" form needs exactly six hex digits; any other length or a non-hex digit returns the
// fallback. A plain number is read with red in its low byte, so 0xff0000 is blue, and only the low
// three bytes are kept. Names are matched with their case as written.
TEST_F(StyleValuesTest, ParseColourReadsHexNumbersAndNames) {
  const Colour fallback = Rgb(1, 1, 1);
  struct {
    const char* value;
    Colour expected;
  } cases[] = {
      {"", fallback},
      {"#ff9900", Rgb(0xFF, 0x99, 0x00)},
      {"#FF9900", Rgb(0xFF, 0x99, 0x00)},
      {"#f90", fallback},      // three digits: unchanged
      {"#ff99000", fallback},  // eight characters
      {"#gg0000", fallback},
      {"255", Rgb(255, 0, 0)},  // a number: red in the low byte
      {"0xff0000", Rgb(0, 0, 255)},
      {"0x1ff0000", Rgb(0, 0, 255)},  // only the colour bytes
      {"red", Rgb(255, 0, 0)},
      {"Red", fallback},  // names are looked up exactly as written
      {"lightgrey", Rgb(0xD3, 0xD3, 0xD3)},
      {"lightgray", fallback},  // only the listed spelling
      {"gray", Rgb(0x80, 0x80, 0x80)},
      {"rebeccapurple", fallback},
      {"infobackground", System(24)},
      {"threedface", System(15)},
      {"buttonface", System(15)},
      {"scrollbar", System(0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(values_.ParseColour(c.value, fallback), c.expected) << c.value;
  }
}

TEST(ColourNameTables, HoldEachNameOnce) {
  std::set<std::string> names;
  for (const NamedColour& c : kNamedColours) names.insert(c.name);
  for (const SystemColourName& c : kSystemColourNames) names.insert(c.name);
  // The set would come out smaller than the sum of both tables if any name appeared twice, within
  // one table or across both.
  EXPECT_EQ(names.size(), kNamedColours.size() + kSystemColourNames.size());
}

TEST(Keywords, FontWeightWordsAndNumbers) {
  struct {
    const char* value;
    int weight;
  } cases[] = {{"", 400},        {"normal", 400}, {"bold", 700}, {"bolder", 900},
               {"lighter", 100}, {"600", 600},    {"350x", 350}, {"heavy", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseFontWeight(c.value), c.weight) << c.value;
}

TEST(Keywords, BackgroundEffectByNameOrNumber) {
  EXPECT_EQ(ParseBackgroundEffect("metal", 0), kEffectMetal);
  EXPECT_EQ(ParseBackgroundEffect("3hgradient", 0), kEffect3HGradient);
  // The number -1 gives the transparent effect, and other numbers are used as they are. An unknown
  // name gives back the second argument.
  EXPECT_EQ(ParseBackgroundEffect("-1", 0), kEffectTransparent);
  EXPECT_EQ(ParseBackgroundEffect("12", 0), 12);
  EXPECT_EQ(ParseBackgroundEffect("shiny", 4), 4);
}

// Declarations applied to a fresh style; the check reads the field.
TEST_F(StyleValuesTest, DeclarationsSetEveryProperty) {
  TextStyle s;
  // The starting size is 20, so 65% gives 13.
  s.fontSize = 20;
  // "vcenter" becomes kMiddle, "border-color" sets both the light and the dark border colour, and
  // 1in of padding is 96 pixels.
  values_.ApplyDeclarations(
      "font-size: 65%; font-style: oblique; font-weight: bolder; text-align: right;"
      "text-transform: capitalize; color: #102030; vertical-align: vcenter;"
      "border-color: navy; margin: 5px; padding: 1in",
      s);
  EXPECT_EQ(s.fontSize, 13);
  EXPECT_TRUE(s.italic);
  EXPECT_EQ(s.fontWeight, 900);
  EXPECT_EQ(s.horizontalAlign, HorizontalAlign::kRight);
  EXPECT_EQ(s.textTransform, TextTransform::kCapitalise);
  EXPECT_EQ(s.textColour, Rgb(0x10, 0x20, 0x30));
  EXPECT_EQ(s.verticalAlign, VerticalAlign::kMiddle);
  EXPECT_EQ(s.borderColourLight, Rgb(0, 0, 0x80));
  EXPECT_EQ(s.borderColourDark, Rgb(0, 0, 0x80));
  EXPECT_EQ(s.margin, 5);
  EXPECT_EQ(s.padding, 96);

  // Unknown words leave the fields; empty values take the normal ones.
  values_.ApplyDeclarations(
      "text-align: justify; text-transform: shout; vertical-align: ; font-style: slanted;"
      "colour: red; color: nocolour",
      s);
  EXPECT_EQ(s.horizontalAlign, HorizontalAlign::kRight);
  EXPECT_EQ(s.textTransform, TextTransform::kCapitalise);
  EXPECT_EQ(s.verticalAlign, VerticalAlign::kBaseline);
  EXPECT_TRUE(s.italic);
  EXPECT_EQ(s.textColour, Rgb(0x10, 0x20, 0x30));
}

TEST_F(StyleValuesTest, DeclarationsAreLowerCasedValuesAndAll) {
  TextStyle s;
  // Property names and values are both lower-cased before they are read. That is why "RED" works
  // here although `ParseColour` on its own matches only the case as written.
  values_.ApplyDeclarations("COLOR: RED; Font-Family: Arial", s);
  EXPECT_EQ(s.textColour, Rgb(255, 0, 0));
  EXPECT_EQ(s.fontFamily, "arial");
}

// The expected "Verdana" is the family a fresh TextStyle starts with; a value that ends up empty
// leaves it unchanged.
TEST_F(StyleValuesTest, OnlyDoubleQuotesGroupAValue) {
  struct {
    const char* declarations;
    const char* family;
  } cases[] = {
      {"font-family: \"Times New Roman\"", "times new roman"},
      {"font-family: 'Times New Roman'", "'times"},  // keeps the quote, stops at the blank
      {"font-family: Times New Roman", "times"},
      {"font-family: \"Courier", "Verdana"},  // no closing quote: empty, family unchanged
      {"font-family:", "Verdana"},
  };
  for (const auto& c : cases) {
    TextStyle s;
    values_.ApplyDeclarations(c.declarations, s);
    EXPECT_EQ(s.fontFamily, c.family) << c.declarations;
  }
}

TEST_F(StyleValuesTest, WordsAfterAnUnquotedValueDoNotSwallowTheNextDeclaration) {
  TextStyle s;
  // An unquoted value ends at its first blank. The words after it are skipped up to the ";", so
  // "color" is still read.
  values_.ApplyDeclarations("font-family: Times New Roman; color: red", s);
  EXPECT_EQ(s.fontFamily, "times");
  EXPECT_EQ(s.textColour, Rgb(255, 0, 0));

  TextStyle t;
  // A part with no colon is skipped and sets nothing, so the weight stays 400.
  values_.ApplyDeclarations("bold; color: blue", t);  // a declaration without a colon
  EXPECT_EQ(t.textColour, Rgb(0, 0, 255));
  EXPECT_EQ(t.fontWeight, 400);
}

// A width of 0 sets the style to none. A width above 0 while the style is none sets solid. Setting
// a style while the width is 0 makes the width 1. "size" acts like "border-width". From these
// cases, "thin" and "thick" move the width down or up by 2 (8 gives 6 or 10), a width of 1 stays 1
// under "thin", and "medium" leaves it alone. An unknown style such as "groove" changes nothing.
TEST_F(StyleValuesTest, BorderWidthAndStyleKeepEachOtherConsistent) {
  struct {
    const char* declarations;
    BorderStyle startStyle;
    int startWidth;
    BorderStyle style;
    int width;
  } cases[] = {
      {"border-width: 0", BorderStyle::kSolid, 3, BorderStyle::kNone, 0},
      {"border-style: dashed", BorderStyle::kNone, 0, BorderStyle::kDashed, 1},
      {"border-style: double", BorderStyle::kNone, 4, BorderStyle::kDouble, 4},
      {"border-width: 3px", BorderStyle::kNone, 0, BorderStyle::kSolid, 3},
      {"border-width: 3px", BorderStyle::kDotted, 1, BorderStyle::kDotted, 3},
      {"size: 2", BorderStyle::kNone, 0, BorderStyle::kSolid, 2},
      {"border-width: thin", BorderStyle::kSolid, 8, BorderStyle::kSolid, 6},
      {"border-width: thick", BorderStyle::kSolid, 8, BorderStyle::kSolid, 10},
      {"border-width: medium", BorderStyle::kSolid, 8, BorderStyle::kSolid, 8},
      {"border-width: thin", BorderStyle::kSolid, 1, BorderStyle::kSolid, 1},
      {"border-style: none", BorderStyle::kSolid, 2, BorderStyle::kNone, 2},
      {"border-style: groove", BorderStyle::kNone, 0, BorderStyle::kNone, 0},
  };
  for (const auto& c : cases) {
    TextStyle s;
    s.borderStyle = c.startStyle;
    s.borderWidth = c.startWidth;
    values_.ApplyDeclarations(c.declarations, s);
    EXPECT_EQ(s.borderStyle, c.style) << c.declarations;
    EXPECT_EQ(s.borderWidth, c.width) << c.declarations;
  }
}

// Inside double quotes, the words are split at blanks and commas. Without quotes, the value ends
// at the first blank, so only "underline" is read. "none" and an empty value clear all three
// flags; an unknown word leaves them as they were.
TEST_F(StyleValuesTest, TextDecorationWordsSplitAtBlanksAndCommas) {
  struct {
    const char* declarations;
    bool before;  // all three flags before
    bool underline, strikeout, overline;
  } cases[] = {
      {"text-decoration: underline", false, true, false, false},
      {"text-decoration: \"underline overline\"", false, true, false, true},
      {"text-decoration: line-through,overline", false, false, true, true},
      {"text-decoration: underline overline", false, true, false, false},  // unquoted
      {"text-decoration: none", true, false, false, false},
      {"text-decoration: ", true, false, false, false},  // empty counts as none
      {"text-decoration: blink", true, true, true, true},
  };
  for (const auto& c : cases) {
    TextStyle s;
    s.underline = s.strikeout = s.overline = c.before;
    values_.ApplyDeclarations(c.declarations, s);
    EXPECT_EQ(s.underline, c.underline) << c.declarations;
    EXPECT_EQ(s.strikeout, c.strikeout) << c.declarations;
    EXPECT_EQ(s.overline, c.overline) << c.declarations;
  }
}

TEST_F(StyleValuesTest, BackgroundColourSetsTheModeToo) {
  TextStyle s;
  // A colour makes the background opaque. "transparent" changes only the mode and keeps the
  // colour. An unreadable value sets the mode back to opaque, again keeping the colour.
  values_.ApplyDeclarations("background-color: #fbedbb", s);
  EXPECT_EQ(s.backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(s.backgroundColour, Rgb(0xFB, 0xED, 0xBB));
  values_.ApplyDeclarations("background-color: transparent", s);
  EXPECT_EQ(s.backgroundMode, BackgroundMode::kTransparent);
  EXPECT_EQ(s.backgroundColour, Rgb(0xFB, 0xED, 0xBB));
  values_.ApplyDeclarations("background-color: nonsense", s);
  EXPECT_EQ(s.backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(s.backgroundColour, Rgb(0xFB, 0xED, 0xBB));
}

}  // namespace
}  // namespace blanquet
