// Feeds arbitrary text to the style sheet reader and applies every rule it
// finds, and the text itself as declarations, to a text style; and reads it
// as each kind of value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tooltip/style_sheet.h"
#include "tooltip/style_values.h"

namespace {

blanquet::Colour SystemColour(int index) { return static_cast<blanquet::Colour>(index * 0x010203); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace blanquet;
  static const ColourNames colours(SystemColour);
  // Odd metrics, negative ones too: the drawer's answers are not checked.
  static const FixedStyleMetrics metrics[] = {{16, 14, 96}, {-7, 0, 2147483647}, {0, -1, 0}};
  const std::string text(reinterpret_cast<const char*>(data), size);
  const StyleValues values(metrics[size % 3], colours);

  StyleSheet sheet;
  sheet.SetStyleSheet(text.c_str());
  TextStyle style;
  for (const char* selector : {"body", "h1", "a:hover", ".x", "td"}) {
    sheet.ApplyStyle(selector, style, values);
  }
  values.ApplyDeclarations(text, style);

  values.ParseLength(text, style.fontSize, true);
  values.ParseLength(text, 2147483647, false);
  values.ParseLength(text, -2147483647 - 1, true);
  values.ParseColour(text, style.textColour);
  values.ParseBorderWidth(text, style.borderWidth);
  ParseFontWeight(text);
  ParseBackgroundEffect(text, style.backgroundEffect);
  ApplyTextDecoration(text, style);
  return 0;
}
