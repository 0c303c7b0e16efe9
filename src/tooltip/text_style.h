// The text style record of the HTML drawer: the current style and every
// saved copy of it on the style stack, changed by tags, attributes and the
// declarations of the style sheet.
#pragma once

#include <string>

#include "base/geometry.h"
#include "tooltip/effects.h"

namespace blanquet {

// Background modes, numbered as the device context takes them.
enum class BackgroundMode : int { kTransparent = 1, kOpaque = 2 };

enum class HorizontalAlign : int { kLeft = 0, kCentre = 1, kRight = 2, kJustify = 3 };

enum class VerticalAlign : int { kTop = 0, kMiddle = 1, kBottom = 2, kBaseline = 3 };

// Frame and rule styles; the draw manager draws 4 and 5 as well, but no
// declaration produces them.
enum class BorderStyle : int {
  kNone = 0,
  kSolid = 1,
  kDashed = 2,
  kDotted = 3,
  kDashDot = 4,
  kDashDotDot = 5,
  kDouble = 6,
};

enum class TextTransform : int { kNone = 0, kUpperCase = 1, kLowerCase = 2, kCapitalise = 3 };

enum class LinkKind : int { kNone = 0, kHyperlink = 1, kMessage = 2 };

struct TextStyle {
  std::string key;    // the tag that pushed this copy
  int fontSize = 16;  // character cell height, pixels
  int fontWeight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool overline = false;
  std::string fontFamily = "Verdana";
  Colour textColour = Rgb(0, 0, 0);
  Colour backgroundColour = Rgb(255, 255, 255);  // also the effect's begin colour
  Colour borderColourLight = Rgb(0, 0, 0);
  Colour borderColourDark = Rgb(0, 0, 0);
  Colour backgroundMiddleColour = Rgb(255, 255, 255);
  Colour backgroundEndColour = Rgb(255, 255, 255);
  BackgroundMode backgroundMode = BackgroundMode::kTransparent;
  int backgroundEffect = kEffectTransparent;
  std::string backgroundImage;
  HorizontalAlign horizontalAlign = HorizontalAlign::kLeft;
  VerticalAlign verticalAlign = VerticalAlign::kBaseline;
  BorderStyle borderStyle = BorderStyle::kNone;
  int borderWidth = 0;
  // A table cell's requested size; the table layout sets both before use.
  int width = 0;
  int height = 0;
  TextTransform textTransform = TextTransform::kNone;
  int margin = 2;
  int padding = 0;
  LinkKind linkKind = LinkKind::kNone;
  std::string linkTarget;
};

}  // namespace blanquet
