// The inline tags of the tooltips' HTML, read apart from the flow of lines:
// what a style tag (b, i, font, alignment, span, a ...) does to the text
// style, and what an object tag (hr, the images, string) asks to be placed.
// The text flow (tooltip/html_text_flow.cpp) calls these at each tag and
// places what they return; keeping the attribute rules here leaves the flow
// with lines and widths only.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/html_markup.h"
#include "tooltip/style_sheet.h"
#include "tooltip/style_values.h"
#include "tooltip/text_style.h"

namespace blanquet {

constexpr int kMaxImageSide = 2048;  // drawn width or height of an image
constexpr int kMaxRuleThickness = 256;

int ClampLength(int value, int limit);

// The shadow of images with the "s" style letter.
struct ImageShadowSettings {
  int dx = 4;
  int dy = 4;
  int depthX = 7;
  int depthY = 7;
  int darkness = 50;
  Colour colour = Rgb(128, 128, 128);
  bool blurred = true;
};

// What the tags that change the style read besides their attributes.
struct StyleTagContext {
  const StyleSheet& sheet;
  const StyleValues& values;
};

// Applies a style tag's action and attributes to the style. A link ("a")
// takes only its kind and target here: which rule it takes depends on the
// hovered link, which the caller knows.
void ApplyStyleTag(const HtmlTag& tag, std::string_view attributes, TextStyle& style,
                   const StyleTagContext& context);

// A rule (hr): the sheet's "hr" rule over the style, then its attributes;
// `percent` of the area's width, else `pixels`.
struct RuleTag {
  int thickness = 1;
  Colour colour = 0;
  int percent = 100;
  int pixels = 0;
};
RuleTag ReadRuleTag(std::string_view attributes, const TextStyle& style,
                    const StyleTagContext& context);

// An image tag (bmp, icon, ilst) as written.
struct ImageTag {
  ImageSource source;  // the first present of idres, file, iddll and handle
  std::string_view width, height;
  bool useMask = false;
  Colour mask = 0;
  unsigned flags = 0, hotFlags = 0;  // ImageStyle flags, off and on hover
  int cx = 0, cy = 0, index = 0, speed = 0;
  bool haveCx = false, haveCy = false;
};
ImageTag ReadImageTag(ImageKind kind, std::string_view attributes, const StyleValues& values,
                      const ImageShadowSettings& shadow);

// The size an image is drawn at: "width" and "height" in pixels or in
// percent of the bitmap's own size, the system's icon size, or a strip's
// cell (a missing cx or cy takes the other; with neither, the strip's
// shorter side), which goes to `cell`.
Size DrawnImageSize(const ImageTag& tag, Size natural, const StyleValues& values, Size* cell);

// The program's string a "string" tag names; 0 for none.
unsigned ReadStringTag(std::string_view attributes);

}  // namespace blanquet
