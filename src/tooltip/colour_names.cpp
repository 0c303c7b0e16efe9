// The colour names of the style language.
#include "tooltip/style_values.h"

namespace blanquet {
namespace {

// Written as on the web, 0xRRGGBB.
constexpr Colour Web(std::uint32_t rrggbb) {
  // Each shift keeps one byte through the uint8_t cast: 0x123456 gives red 0x12, green 0x34 and
  // blue 0x56.
  return Rgb(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
             static_cast<std::uint8_t>(rrggbb));
}

}  // namespace

// Find searches this array from the start, so the first entry with a given name wins. Every name
// is lowercase and compared exactly, so a name that differs only in case is not found. Some names
// share one value, such as aqua and cyan. If the entries fall short of the count in the type, the
// remaining elements are value-initialised and have no usable name.
const std::array<NamedColour, 140> kNamedColours = {{
    {"aqua", Web(0x00FFFF)},
    {"black", Web(0x000000)},
    {"blue", Web(0x0000FF)},
    {"brown", Web(0xA52A2A)},
    {"cyan", Web(0x00FFFF)},
    {"gold", Web(0xFFD700)},
    {"gray", Web(0x808080)},
    {"green", Web(0x008000)},
    {"magenta", Web(0xFF00FF)},
    {"maroon", Web(0x800000)},
    {"navy", Web(0x000080)},
    {"olive", Web(0x808000)},
    {"orange", Web(0xFFA500)},
    {"pink", Web(0xFFC0CB)},
    {"purple", Web(0x800080)},
    {"red", Web(0xFF0000)},
    {"silver", Web(0xC0C0C0)},
    {"snow", Web(0xFFFAFA)},
    {"violet", Web(0xEE82EE)},
    {"white", Web(0xFFFFFF)},
    {"yellow", Web(0xFFFF00)},
    {"aliceblue", Web(0xF0F8FF)},
    {"antiquewhite", Web(0xFAEBD7)},
    {"aquamarine", Web(0x7FFFD4)},
    {"azure", Web(0xF0FFFF)},
    {"beige", Web(0xF5F5DC)},
    {"bisque", Web(0xFFE4C4)},
    {"blanchedalmond", Web(0xFFEBCD)},
    {"blueviolet", Web(0x8A2BE2)},
    {"burlywood", Web(0xDEB887)},
    {"cadetblue", Web(0x5F9EA0)},
    {"chartreuse", Web(0x7FFF00)},
    {"chocolate", Web(0xD2691E)},
    {"coral", Web(0xFF7F50)},
    {"cornflowerblue", Web(0x6495ED)},
    {"cornsilk", Web(0xFFF8DC)},
    {"crimson", Web(0xDC143C)},
    {"darkblue", Web(0x00008B)},
    {"darkcyan", Web(0x008B8B)},
    {"darkgoldenrod", Web(0xB8860B)},
    {"darkgray", Web(0xA9A9A9)},
    {"darkgreen", Web(0x006400)},
    {"darkkhaki", Web(0xBDB76B)},
    {"darkmagenta", Web(0x8B008B)},
    {"darkolivegreen", Web(0x556B2F)},
    {"darkorange", Web(0xFF8C00)},
    {"darkorchid", Web(0x9932CC)},
    {"darkred", Web(0x8B0000)},
    {"darksalmon", Web(0xE9967A)},
    {"darkseagreen", Web(0x8FBC8F)},
    {"darkslateblue", Web(0x483D8B)},
    {"darkslategray", Web(0x2F4F4F)},
    {"darkturquoise", Web(0x00CED1)},
    {"darkviolet", Web(0x9400D3)},
    {"deeppink", Web(0xFF1493)},
    {"deepskyblue", Web(0x00BFFF)},
    {"dimgray", Web(0x696969)},
    {"dodgerblue", Web(0x1E90FF)},
    {"firebrick", Web(0xB22222)},
    {"floralwhite", Web(0xFFFAF0)},
    {"forestgreen", Web(0x228B22)},
    {"fuchsia", Web(0xFF00FF)},
    {"gainsboro", Web(0xDCDCDC)},
    {"ghostwhite", Web(0xF8F8FF)},
    {"goldenrod", Web(0xDAA520)},
    {"greenyellow", Web(0xADFF2F)},
    {"honeydew", Web(0xF0FFF0)},
    {"hotpink", Web(0xFF69B4)},
    {"indianred", Web(0xCD5C5C)},
    {"indigo", Web(0x4B0082)},
    {"ivory", Web(0xFFFFF0)},
    {"khaki", Web(0xF0E68C)},
    {"lavender", Web(0xE6E6FA)},
    {"lavenderblush", Web(0xFFF0F5)},
    {"lawngreen", Web(0x7CFC00)},
    {"lemonchiffon", Web(0xFFFACD)},
    {"lightblue", Web(0xADD8E6)},
    {"lightcoral", Web(0xF08080)},
    {"lightcyan", Web(0xE0FFFF)},
    {"lightgoldenrodyellow", Web(0xFAFAD2)},
    {"lightgreen", Web(0x90EE90)},
    {"lightgrey", Web(0xD3D3D3)},
    {"lightpink", Web(0xFFB6C1)},
    {"lightsalmon", Web(0xFFA07A)},
    {"lightseagreen", Web(0x20B2AA)},
    {"lightskyblue", Web(0x87CEFA)},
    {"lightslategray", Web(0x778899)},
    {"lightsteelblue", Web(0xB0C4DE)},
    {"lightyellow", Web(0xFFFFE0)},
    {"lime", Web(0x00FF00)},
    {"limegreen", Web(0x32CD32)},
    {"linen", Web(0xFAF0E6)},
    {"mediumaquamarine", Web(0x66CDAA)},
    {"mediumblue", Web(0x0000CD)},
    {"mediumorchid", Web(0xBA55D3)},
    {"mediumpurple", Web(0x9370DB)},
    {"mediumseagreen", Web(0x3CB371)},
    {"mediumslateblue", Web(0x7B68EE)},
    {"mediumspringgreen", Web(0x00FA9A)},
    {"mediumturquoise", Web(0x48D1CC)},
    {"mediumvioletred", Web(0xC71585)},
    {"midnightblue", Web(0x191970)},
    {"mintcream", Web(0xF5FFFA)},
    {"mistyrose", Web(0xFFE4E1)},
    {"moccasin", Web(0xFFE4B5)},
    {"navajowhite", Web(0xFFDEAD)},
    {"oldlace", Web(0xFDF5E6)},
    {"olivedrab", Web(0x6B8E23)},
    {"orangered", Web(0xFF4500)},
    {"orchid", Web(0xDA70D6)},
    {"palegoldenrod", Web(0xEEE8AA)},
    {"palegreen", Web(0x98FB98)},
    {"paleturquoise", Web(0xAFEEEE)},
    {"palevioletred", Web(0xDB7093)},
    {"papayawhip", Web(0xFFEFD5)},
    {"peachpuff", Web(0xFFDAB9)},
    {"peru", Web(0xCD853F)},
    {"plum", Web(0xDDA0DD)},
    {"powderblue", Web(0xB0E0E6)},
    {"rosybrown", Web(0xBC8F8F)},
    {"royalblue", Web(0x4169E1)},
    {"saddlebrown", Web(0x8B4513)},
    {"salmon", Web(0xFA8072)},
    {"sandybrown", Web(0xF4A460)},
    {"seagreen", Web(0x2E8B57)},
    {"seashell", Web(0xFFF5EE)},
    {"sienna", Web(0xA0522D)},
    {"skyblue", Web(0x87CEEB)},
    {"slateblue", Web(0x6A5ACD)},
    {"slategray", Web(0x708090)},
    {"springgreen", Web(0x00FF7F)},
    {"steelblue", Web(0x4682B4)},
    {"tan", Web(0xD2B48C)},
    {"teal", Web(0x008080)},
    {"thistle", Web(0xD8BFD8)},
    {"tomato", Web(0xFF6347)},
    {"turquoise", Web(0x40E0D0)},
    {"wheat", Web(0xF5DEB3)},
    {"whitesmoke", Web(0xF5F5F5)},
    {"yellowgreen", Web(0x9ACD32)},
}};

// Maps each system colour name to the index handed to the reader. Several names share an index,
// such as buttonface and threedface, and so resolve to the same value. Position i here pairs with
// system_[i], which the reading constructor fills and Find reads.
const std::array<SystemColourName, 28> kSystemColourNames = {{
    {"activeborder", 10},   {"activecaption", 2},    {"appworkspace", 12},
    {"background", 1},      {"buttonface", 15},      {"buttonhighlight", 20},
    {"buttonshadow", 16},   {"buttontext", 18},      {"captiontext", 9},
    {"graytext", 17},       {"highlight", 13},       {"highlighttext", 14},
    {"inactiveborder", 11}, {"inactivecaption", 3},  {"inactivecaptiontext", 19},
    {"infobackground", 24}, {"infotext", 23},        {"menu", 4},
    {"menutext", 7},        {"scrollbar", 0},        {"threeddarkshadow", 21},
    {"threedface", 15},     {"threedhighlight", 20}, {"threedlightshadow", 22},
    {"threedshadow", 16},   {"window", 5},           {"windowframe", 6},
    {"windowtext", 8},
}};

// Calls no reader, so the system names resolve to whatever system_ holds by default.
ColourNames::ColourNames() = default;

// Calls the reader once per table entry, 28 times, so an index listed under two names is read
// twice. The values are a snapshot: later changes to the system colours show only in a ColourNames
// built afterwards.
ColourNames::ColourNames(const SystemColourReader& readSystemColour) {
  for (std::size_t i = 0; i < kSystemColourNames.size(); ++i) {
    system_[i] = readSystemColour(kSystemColourNames[i].index);
  }
}

// Named colours are tried before system names, so a name in both tables would give the named
// colour. With no match, *colour is left as it was and the result is false.
bool ColourNames::Find(std::string_view name, Colour* colour) const {
  for (const NamedColour& named : kNamedColours) {
    if (name == named.name) {
      *colour = named.colour;
      return true;
    }
  }
  // i indexes both kSystemColourNames and system_, which the constructor filled in the same order.
  for (std::size_t i = 0; i < kSystemColourNames.size(); ++i) {
    if (name == kSystemColourNames[i].name) {
      *colour = system_[i];
      return true;
    }
  }
  return false;
}

}  // namespace blanquet
