/*
 * Turns CSS-like property values into changes to a TextStyle. SplitDeclarations lowers a
 * declaration text and cuts it into property/value pairs. ApplyProperty finds each property in a
 * table of setters, and each setter parses its value against the style's current fields, so
 * percentages, "thin" or unknown keywords resolve against what the style holds at that moment.
 * Keywords go through small lookup tables, lengths through a unit table scaled by the held
 * metrics, and colours through hex, numeric or named forms.
 */
#include "tooltip/style_values.h"

#include <climits>
#include <cstdint>

#include "tooltip/scan.h"

namespace blanquet {
namespace {

template <typename T>
struct Keyword {
  std::string_view word;
  T value;
};

// The value of `word` in `table`, or `current` when the table lacks it.
template <typename T, std::size_t N>
T Lookup(const Keyword<T> (&table)[N], std::string_view word, T current) {
  // A linear scan with exact matching, so the value must already be in lower case; the first
  // matching word wins.
  for (const Keyword<T>& k : table) {
    if (k.word == word) return k.value;
  }
  return current;
}

// Each table starts with an empty word, so an empty value resets the field to its default instead
// of keeping the current one: font-weight with no value gives 400.
constexpr Keyword<int> kFontWeights[] = {
    {"", 400}, {"normal", 400}, {"bold", 700}, {"bolder", 900}, {"lighter", 100}};
constexpr Keyword<bool> kFontStyles[] = {
    {"", false}, {"normal", false}, {"italic", true}, {"oblique", true}};
constexpr Keyword<HorizontalAlign> kTextAligns[] = {{"", HorizontalAlign::kLeft},
                                                    {"left", HorizontalAlign::kLeft},
                                                    {"center", HorizontalAlign::kCentre},
                                                    {"right", HorizontalAlign::kRight}};
constexpr Keyword<VerticalAlign> kVerticalAligns[] = {
    {"", VerticalAlign::kBaseline},     {"baseline", VerticalAlign::kBaseline},
    {"middle", VerticalAlign::kMiddle}, {"vcenter", VerticalAlign::kMiddle},
    {"top", VerticalAlign::kTop},       {"bottom", VerticalAlign::kBottom}};
constexpr Keyword<TextTransform> kTextTransforms[] = {{"", TextTransform::kNone},
                                                      {"none", TextTransform::kNone},
                                                      {"uppercase", TextTransform::kUpperCase},
                                                      {"lowercase", TextTransform::kLowerCase},
                                                      {"capitalize", TextTransform::kCapitalise}};
constexpr Keyword<BorderStyle> kBorderStyles[] = {
    {"", BorderStyle::kNone},         {"none", BorderStyle::kNone},
    {"solid", BorderStyle::kSolid},   {"dotted", BorderStyle::kDotted},
    {"dashed", BorderStyle::kDashed}, {"double", BorderStyle::kDouble}};

// The classic font sizes 1 to 7 of the "font" tag, in pixels.
constexpr int kFontSizeSteps[] = {8, 10, 12, 14, 18, 24, 36};

// Lengths computed in 64 bits and ReadUnsigned's 0xFFFFFFFF can exceed int; the latter comes back
// as INT_MAX.
int ClampToInt(std::int64_t value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Length units: n units are n * per * numerator / denominator pixels, where
// `per` is what the unit counts in (a pixel, the "x" height, the font
// height, an inch of the device). Centimetres and millimetres are exact
// fractions of an inch (2.54 cm).
enum class UnitBase { kOne, kXHeight, kFontHeight, kInch };
struct Unit {
  std::string_view name;
  UnitBase base;
  std::int64_t numerator;
  std::int64_t denominator;
};
// For cm at 96 pixels per inch, 2cm gives a product of 192, then 192 / 127 * 50 = 50 plus 65 * 50
// / 127 = 25, so 75 pixels, the exact 75.59 truncated.
constexpr Unit kUnits[] = {
    {"px", UnitBase::kOne, 1, 1},        {"ex", UnitBase::kXHeight, 1, 1},
    {"em", UnitBase::kFontHeight, 1, 1}, {"in", UnitBase::kInch, 1, 1},
    {"cm", UnitBase::kInch, 50, 127},    {"mm", UnitBase::kInch, 5, 127},
    {"pt", UnitBase::kInch, 1, 72},      {"pc", UnitBase::kInch, 1, 6},
};

}  // namespace

int ParseFontWeight(std::string_view value) {
  // -1 works as the not-found marker because every weight in the table is positive.
  const int weight = Lookup(kFontWeights, value, -1);
  if (weight >= 0) return weight;
  // The leading decimal number, 0 when there is none.
  return !value.empty() && IsDigit(value.front()) ? ReadDecimal(value) : 0;
}

bool ParseFontStyle(std::string_view value, bool italic) {
  return Lookup(kFontStyles, value, italic);
}

HorizontalAlign ParseTextAlign(std::string_view value, HorizontalAlign current) {
  return Lookup(kTextAligns, value, current);
}

VerticalAlign ParseVerticalAlign(std::string_view value, VerticalAlign current) {
  return Lookup(kVerticalAligns, value, current);
}

TextTransform ParseTextTransform(std::string_view value, TextTransform current) {
  return Lookup(kTextTransforms, value, current);
}

BorderStyle ParseBorderStyle(std::string_view value, BorderStyle current) {
  return Lookup(kBorderStyles, value, current);
}

int ParseBackgroundEffect(std::string_view value, int current) {
  // Names are tried first, then a decimal number that may carry a sign, such as "-2" or "+3";
  // anything else keeps `current`.
  for (const BackgroundEffectName& effect : kBackgroundEffectNames) {
    if (effect.name == value) return effect.code;
  }
  const bool number =
      !value.empty() &&
      (IsDigit(value.front()) ||
       (value.size() > 1 && (value.front() == '-' || value.front() == '+') && IsDigit(value[1])));
  return number ? ReadDecimal(value) : current;
}

void ApplyTextDecoration(std::string_view value, TextStyle& style) {
  // An empty value counts as none and clears all three lines.
  if (value.empty()) value = "none";
  Scanner scan(value);
  while (!scan.AtEnd()) {
    const std::string_view word = scan.ReadUpTo(" \t\r\n,");
    // Steps over the separator that stopped the word; at the end Advance stays put, which ends the
    // loop.
    scan.Advance();
    // Words apply in order: "none underline" leaves only underline, and "underline none" leaves
    // nothing. Unknown words, and the empty word between two separators, are passed over.
    if (word == "none") {
      style.underline = style.strikeout = style.overline = false;
    } else if (word == "underline") {
      style.underline = true;
    } else if (word == "line-through") {
      style.strikeout = true;
    } else if (word == "overline") {
      style.overline = true;
    }
  }
}

void SetBorderWidth(TextStyle& style, int width) {
  // Keeps width and style consistent: a zero width removes the border, and a width given to a
  // borderless style makes it solid.
  style.borderWidth = width;
  if (width == 0) {
    style.borderStyle = BorderStyle::kNone;
  } else if (style.borderStyle == BorderStyle::kNone) {
    style.borderStyle = BorderStyle::kSolid;
  }
}

void SetBorderStyle(TextStyle& style, BorderStyle borderStyle) {
  style.borderStyle = borderStyle;
  // The converse: a visible style with no width gets 1 pixel.
  if (borderStyle != BorderStyle::kNone && style.borderWidth == 0) style.borderWidth = 1;
}

int StyleValues::ParseLength(std::string_view value, int base, bool fontSize) const {
  if (value.empty()) return base;
  // Percentages scale the base: "150%" of a base of 12 gives 18.
  if (value.back() == '%') return MulDiv(base, ReadDecimal(value), 100);
  if (value.front() == '+' || value.front() == '-') value.remove_prefix(1);

  // A value without a leading digit counts as 0 of its unit, so "em" alone gives 0 pixels.
  const std::int64_t n = !value.empty() && IsDigit(value.front()) ? ReadDecimal(value) : 0;
  // The unit is the last two characters: "12pt" gives "pt", and "12" gives "12", which matches no
  // unit.
  const std::string_view unit = value.size() >= 2 ? value.substr(value.size() - 2) : "";
  for (const Unit& u : kUnits) {
    if (u.name != unit) continue;
    std::int64_t per = 1;
    switch (u.base) {
      case UnitBase::kOne:
        break;
      case UnitBase::kXHeight:
        per = metrics_.XHeight();
        break;
      case UnitBase::kFontHeight:
        per = metrics_.FontHeight();
        break;
      case UnitBase::kInch:
        per = metrics_.PixelsPerInchY();
        break;
    }
    // n and per are both within int, so their product fits; the scaling is
    // split so that it cannot overflow either.
    const std::int64_t product = n * per;
    // With a non-negative product this equals product * numerator / denominator truncated; 12pt at
    // 96 dpi is 1152 / 72 = 16 pixels.
    return ClampToInt(product / u.denominator * u.numerator +
                      product % u.denominator * u.numerator / u.denominator);
  }

  // No unit: a plain number, in the base its prefix says.
  const std::uint32_t number = ReadUnsigned(value);
  // For font sizes the classic steps 1 to 7 stand for pixel sizes, so "3" gives 12. The prefix
  // sets the base, so "010" gives 8 and "0x10" gives 16.
  if (fontSize && number >= 1 && number <= 7) return kFontSizeSteps[number - 1];
  return ClampToInt(number);
}

Colour StyleValues::ParseColour(std::string_view value, Colour fallback) const {
  if (value.empty()) return fallback;
  if (value.front() == '#') {
    // Only the six-digit form is taken: "#fff" keeps the fallback, and so does any non-hex digit.
    if (value.size() != 7) return fallback;
    for (char c : value.substr(1)) {
      if (!IsDigit(c) && !((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return fallback;
    }
    // "#ff9900" reads as 0xff9900, which gives red 0xff, green 0x99 and blue 0x00.
    const std::uint32_t rrggbb = ReadUnsigned("0x" + std::string(value.substr(1)));
    return Rgb(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
               static_cast<std::uint8_t>(rrggbb));
  }
  // A number is the colour value itself, red in the low byte. Only the
  // three colour bytes are kept: a top byte would make the system read the
  // value as a palette index.
  if (IsDigit(value.front())) return ReadUnsigned(value) & 0x00FFFFFFu;
  Colour named = 0;
  return colours_.Find(value, &named) ? named : fallback;
}

int StyleValues::ParseBorderWidth(std::string_view value, int width) const {
  // thin and thick are 75% and 125% of the current width: from 4, thin gives 3 and thick gives 5,
  // while medium keeps 4.
  if (value == "thin") return MulDiv(width, 75, 100);
  if (value == "thick") return MulDiv(width, 125, 100);
  if (value == "medium") return width;
  return ParseLength(value, width, false);
}

namespace {

using PropertySetter = void (*)(const StyleValues& values, std::string_view value,
                                TextStyle& style);
struct Property {
  std::string_view name;
  PropertySetter set;
};

// Each setter uses the style's current field as its base or fallback, so the result of a
// declaration depends on the declarations applied before it. A property missing from this table is
// ignored.
const Property kProperties[] = {
    {"font-size", [](const StyleValues& v, std::string_view value,
                     TextStyle& s) { s.fontSize = v.ParseLength(value, s.fontSize, true); }},
    {"font-family",
     [](const StyleValues&, std::string_view value, TextStyle& s) {
       if (!value.empty()) s.fontFamily = std::string(value);
     }},
    {"font-style", [](const StyleValues&, std::string_view value,
                      TextStyle& s) { s.italic = ParseFontStyle(value, s.italic); }},
    {"font-weight", [](const StyleValues&, std::string_view value,
                       TextStyle& s) { s.fontWeight = ParseFontWeight(value); }},
    {"text-align",
     [](const StyleValues&, std::string_view value, TextStyle& s) {
       s.horizontalAlign = ParseTextAlign(value, s.horizontalAlign);
     }},
    {"text-transform",
     [](const StyleValues&, std::string_view value, TextStyle& s) {
       s.textTransform = ParseTextTransform(value, s.textTransform);
     }},
    {"color", [](const StyleValues& v, std::string_view value,
                 TextStyle& s) { s.textColour = v.ParseColour(value, s.textColour); }},
    {"background-color",
     [](const StyleValues& v, std::string_view value, TextStyle& s) {
       // An empty value or "transparent" only switches the mode; the background colour is kept for
       // a later opaque value.
       if (value.empty() || value == "transparent") {
         s.backgroundMode = BackgroundMode::kTransparent;
       } else {
         s.backgroundMode = BackgroundMode::kOpaque;
         s.backgroundColour = v.ParseColour(value, s.backgroundColour);
       }
     }},
    {"text-decoration", [](const StyleValues&, std::string_view value,
                           TextStyle& s) { ApplyTextDecoration(value, s); }},
    {"vertical-align",
     [](const StyleValues&, std::string_view value, TextStyle& s) {
       s.verticalAlign = ParseVerticalAlign(value, s.verticalAlign);
     }},
    {"border-color",
     [](const StyleValues& v, std::string_view value, TextStyle& s) {
       // Both edge colours get one value, with the light colour as the fallback.
       s.borderColourLight = s.borderColourDark = v.ParseColour(value, s.borderColourLight);
     }},
    {"border-width",
     [](const StyleValues& v, std::string_view value, TextStyle& s) {
       // The "size" entry below sets the same field the same way.
       SetBorderWidth(s, v.ParseBorderWidth(value, s.borderWidth));
     }},
    {"size", [](const StyleValues& v, std::string_view value,
                TextStyle& s) { SetBorderWidth(s, v.ParseBorderWidth(value, s.borderWidth)); }},
    {"border-style",
     [](const StyleValues&, std::string_view value, TextStyle& s) {
       SetBorderStyle(s, ParseBorderStyle(value, s.borderStyle));
     }},
    {"margin", [](const StyleValues& v, std::string_view value,
                  TextStyle& s) { s.margin = v.ParseLength(value, s.margin, false); }},
    {"padding", [](const StyleValues& v, std::string_view value,
                   TextStyle& s) { s.padding = v.ParseLength(value, s.padding, false); }},
};

}  // namespace

void StyleValues::ApplyProperty(std::string_view property, std::string_view value,
                                TextStyle& style) const {
  for (const Property& p : kProperties) {
    if (p.name == property) {
      p.set(*this, value, style);
      return;
    }
  }
}

std::vector<StyleDeclaration> SplitDeclarations(std::string_view text) {
  std::vector<StyleDeclaration> declarations;
  // The whole text is lowered, values included, so a family such as Verdana is stored as verdana
  // and keywords match the lower-case tables.
  const std::string lower = ToLowerAscii(text);
  Scanner scan(lower);
  // For example, "color:black; font-family:\"Courier New\"" yields (color, black) and
  // (font-family, courier new).
  while (scan.SkipToWord()) {
    // The property ends at a blank, colon or semicolon: in "color : red" it is "color", and the
    // next ReadUpTo moves on to the colon.
    const std::string_view property = scan.ReadUpTo(" \t\r\n:;");
    // The value follows the colon of this declaration; a declaration
    // without one has no value and is passed over.
    scan.ReadUpTo(":;");
    // A trailing property with neither a colon nor a semicolon ends the text.
    if (scan.AtEnd()) break;
    // In "bold; color:red" the word "bold" ends at a semicolon, so it is skipped, and SkipToWord
    // carries on past the ';'.
    if (scan.Peek() == ';') continue;
    scan.Advance();
    scan.SkipBlanks();

    std::string_view value;
    if (scan.Peek() == '"') {
      // Double quotes group a value with blanks; without the closing quote
      // the value is empty.
      scan.Advance();
      value = scan.ReadUpTo("\"");
      // The Advance below is a no-op at the end, so the loop then finishes.
      if (scan.AtEnd()) value = {};
      scan.Advance();
    } else {
      value = scan.ReadUpTo(" \t\r\n;");
    }
    // The pair is copied into strings because the views point into `lower`, which dies with this
    // call.
    declarations.push_back({std::string(property), std::string(value)});
    // An unquoted value ends at its first blank; the words after it are
    // not a declaration of their own.
    scan.ReadUpTo(";");
  }
  return declarations;
}

void StyleValues::ApplyDeclarations(std::string_view text, TextStyle& style) const {
  // This overload splits the text on every call; StyleSheet keeps its rules pre-split and calls
  // the vector overload.
  ApplyDeclarations(SplitDeclarations(text), style);
}

void StyleValues::ApplyDeclarations(const std::vector<StyleDeclaration>& declarations,
                                    TextStyle& style) const {
  for (const StyleDeclaration& d : declarations) ApplyProperty(d.property, d.value, style);
}

}  // namespace blanquet
