// The values of the tooltip's style language: lengths with units, colours
// (numeric, "#rrggbb", named and system), the keywords of each property, and
// the declarations that set them on a text style.
//
// The HTML drawer holds a ColourNames read at its construction (on Windows
// ReadColourNames(), tooltip/win/dc_style_metrics.h), a StyleSheet
// (tooltip/style_sheet.h), and a StyleValues bound to those names and to a
// StyleMetrics that answers from the drawer's current device context and
// font (DcStyleMetrics, or the drawer itself). Its SetStyleSheet, ApplyStyle,
// ApplyDeclarations, ParseLength and ParseColour are these objects' own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "tooltip/text_style.h"

namespace blanquet {

// What lengths need to know of the device and of the current font. The HTML
// drawer answers from its device context.
class StyleMetrics {
 public:
  virtual ~StyleMetrics() = default;
  virtual int FontHeight() const = 0;      // height of the current font
  virtual int XHeight() const = 0;         // height of the text "x" in the current font
  virtual int PixelsPerInchY() const = 0;  // the device's vertical pixels per inch
};

// Fixed answers, for parsing without a device.
class FixedStyleMetrics : public StyleMetrics {
 public:
  FixedStyleMetrics(int fontHeight, int xHeight, int pixelsPerInch)
      : fontHeight_(fontHeight), xHeight_(xHeight), pixelsPerInch_(pixelsPerInch) {}
  int FontHeight() const override { return fontHeight_; }
  int XHeight() const override { return xHeight_; }
  int PixelsPerInchY() const override { return pixelsPerInch_; }

 private:
  int fontHeight_;
  int xHeight_;
  int pixelsPerInch_;
};

struct NamedColour {
  const char* name;
  Colour colour;
};
struct SystemColourName {
  const char* name;
  int index;  // the system colour index (COLOR_*)
};

// The 140 colour names of the CSS colour module, and the system colour names.
extern const std::array<NamedColour, 140> kNamedColours;
extern const std::array<SystemColourName, 28> kSystemColourNames;

// The names a colour value may use. System colours are read once, when the
// table is built (the drawer builds it at its construction).
class ColourNames {
 public:
  using SystemColourReader = std::function<Colour(int index)>;

  // System colours all black.
  ColourNames();
  explicit ColourNames(const SystemColourReader& readSystemColour);

  // Looks the name up exactly as written; false for a name it does not know.
  bool Find(std::string_view name, Colour* colour) const;

 private:
  std::array<Colour, kSystemColourNames.size()> system_{};
};

// Keyword parsers. Each returns the value the word stands for, or `current`
// for a word it does not know; the empty word counts as the property's
// normal value.
int ParseFontWeight(std::string_view value);
bool ParseFontStyle(std::string_view value, bool italic);
HorizontalAlign ParseTextAlign(std::string_view value, HorizontalAlign current);
VerticalAlign ParseVerticalAlign(std::string_view value, VerticalAlign current);
TextTransform ParseTextTransform(std::string_view value, TextTransform current);
BorderStyle ParseBorderStyle(std::string_view value, BorderStyle current);
// A background effect by name ("hgradient") or by number ("1", "-1").
int ParseBackgroundEffect(std::string_view value, int current);
// Words split at blanks and commas: "none", "underline", "line-through",
// "overline"; others ignored.
void ApplyTextDecoration(std::string_view value, TextStyle& style);

// Border width and style keep each other consistent: a width of 0 turns the
// border off and a width on a border without style makes it solid; a style
// on a border of width 0 gives it width 1.
void SetBorderWidth(TextStyle& style, int width);
void SetBorderStyle(TextStyle& style, BorderStyle borderStyle);

// One "property: value" of a declaration text, both in lower case.
struct StyleDeclaration {
  std::string property;
  std::string value;
};
// The declarations of a text, read as ApplyDeclarations reads them: the text
// lower-cased, a value in double quotes may hold blanks, an unquoted one
// ends at its first blank.
std::vector<StyleDeclaration> SplitDeclarations(std::string_view text);

// The value parsers that need the device, the font and the colour names.
class StyleValues {
 public:
  StyleValues(const StyleMetrics& metrics, const ColourNames& colours)
      : metrics_(metrics), colours_(colours) {}

  // A length: "px", "ex", "em", "in", "cm", "mm", "pt", "pc", a percentage
  // of `base`, or a plain unsigned number (with "0x" or "0" prefix for
  // hexadecimal and octal); with `fontSize` the plain numbers 1 to 7 are the
  // classic font size steps. The empty value is `base`.
  int ParseLength(std::string_view value, int base, bool fontSize) const;

  // A colour: "#rrggbb", a number (red in the low byte), or a colour name;
  // `fallback` for anything else.
  Colour ParseColour(std::string_view value, Colour fallback) const;

  // "thin", "medium", "thick" relative to `width`, or a length.
  int ParseBorderWidth(std::string_view value, int width) const;

  // Applies "property: value; ..." to the style. The text is lower-cased
  // first; a value in double quotes may hold blanks.
  void ApplyDeclarations(std::string_view text, TextStyle& style) const;
  // The same for declarations already split.
  void ApplyDeclarations(const std::vector<StyleDeclaration>& declarations, TextStyle& style) const;

  // Applies one property; unknown properties are ignored.
  void ApplyProperty(std::string_view property, std::string_view value, TextStyle& style) const;

 private:
  const StyleMetrics& metrics_;
  const ColourNames& colours_;
};

}  // namespace blanquet
