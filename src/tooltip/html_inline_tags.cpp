/*
 * Reads the attributes of inline tags for the text flow: style tags change a TextStyle in place,
 * rule and image tags are read into RuleTag and ImageTag, and a string tag gives a string number.
 * Attributes are walked in order, so a later one of the same name overrides an earlier one. Image
 * sources alone are gathered first and then chosen by a fixed precedence. Lengths and colours are
 * parsed by StyleValues against the current value, and most lengths are clamped to this file's
 * limits.
 */
#include "tooltip/html_inline_tags.h"

#include <algorithm>
#include <string>

#include "tooltip/pixels.h"
#include "tooltip/scan.h"
#include "tooltip/table_grid.h"

namespace blanquet {
namespace {

constexpr Colour kMagenta = Rgb(255, 0, 255);

// The style letters of "font style=": b, i, u, s and o switch on, each
// switched off by a "-" before it.
void ApplyFontStyleLetters(std::string_view letters, TextStyle& style) {
  // `on` holds for one letter only: "-bi" turns bold off and italic on, since `on` is set again
  // after each letter but '-'.
  bool on = true;
  for (char c : letters) {
    switch (c) {
      case '-':
        on = false;
        continue;
      case 'b':
        // These are absolute weights, unlike the b tag, which doubles the current one.
        style.fontWeight = on ? 700 : 400;
        break;
      case 'i':
        style.italic = on;
        break;
      case 'u':
        style.underline = on;
        break;
      case 's':
        style.strikeout = on;
        break;
      case 'o':
        style.overline = on;
        break;
      default:  // "+" and anything else only separate
        break;
    }
    on = true;
  }
}

void ApplyFontAttributes(std::string_view attributes, TextStyle& style, const StyleValues& values) {
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) {
    if (a.name == "face") {
      if (!a.value.empty()) style.fontFamily = std::string(a.value);
    } else if (a.name == "size") {
      style.fontSize = values.ParseLength(a.value, style.fontSize, true);
    } else if (a.name == "color") {
      style.textColour = values.ParseColour(a.value, style.textColour);
    } else if (a.name == "weight") {
      style.fontWeight = ParseFontWeight(a.value);
    } else if (a.name == "bkgnd") {
      // An empty value or "transparent" drops the background; anything else makes it opaque.
      if (a.value.empty() || a.value == "transparent") {
        style.backgroundMode = BackgroundMode::kTransparent;
      } else {
        style.backgroundMode = BackgroundMode::kOpaque;
        style.backgroundColour = values.ParseColour(a.value, style.backgroundColour);
      }
    } else if (a.name == "style") {
      ApplyFontStyleLetters(a.value, style);
    }
  }
}

void ApplySpanClasses(std::string_view attributes, TextStyle& style,
                      const StyleTagContext& context) {
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) {
    // Each class attribute applies the sheet's rule of that name with a dot before it: class=note
    // applies ".note".
    if (a.name == "class")
      context.sheet.ApplyStyle("." + std::string(a.value), style, context.values);
  }
}

void ApplyLinkAttributes(std::string_view attributes, TextStyle& style) {
  // Reset first so that no outer link's target carries over. Without href or msg the tag is a
  // message link with an empty target, and when there are several, the last one read decides.
  style.linkKind = LinkKind::kMessage;
  style.linkTarget.clear();
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) {
    if (a.name == "href" || a.name == "msg") {
      style.linkKind = a.name == "href" ? LinkKind::kHyperlink : LinkKind::kMessage;
      style.linkTarget = std::string(a.value);
    }
  }
}

// The tags that set one field of the style; false for the others.
bool ApplyPlainStyleTag(TagAction action, TextStyle& style) {
  switch (action) {
    case TagAction::kBold:
      // Doubling is capped at 900: 400 gives 800, and nested again gives 900. The toggles below
      // switch back off when the same tag is nested twice.
      style.fontWeight = std::min(style.fontWeight * 2, 900);
      return true;
    case TagAction::kItalic:
      style.italic = !style.italic;
      return true;
    case TagAction::kUnderline:
      style.underline = !style.underline;
      return true;
    case TagAction::kStrikeout:
      style.strikeout = !style.strikeout;
      return true;
    case TagAction::kAlignLeft:
      style.horizontalAlign = HorizontalAlign::kLeft;
      return true;
    case TagAction::kAlignCentre:
      style.horizontalAlign = HorizontalAlign::kCentre;
      return true;
    case TagAction::kAlignRight:
      style.horizontalAlign = HorizontalAlign::kRight;
      return true;
    case TagAction::kAlignJustify:
      style.horizontalAlign = HorizontalAlign::kJustify;
      return true;
    case TagAction::kBaseline:
      style.verticalAlign = VerticalAlign::kBaseline;
      return true;
    case TagAction::kTop:
      style.verticalAlign = VerticalAlign::kTop;
      return true;
    case TagAction::kMiddle:
      style.verticalAlign = VerticalAlign::kMiddle;
      return true;
    case TagAction::kBottom:
      style.verticalAlign = VerticalAlign::kBottom;
      return true;
    default:
      return false;
  }
}

unsigned ImageStyleLetters(std::string_view letters, const ImageShadowSettings& shadow) {
  unsigned flags = 0;
  for (char c : letters) {
    if (c == 'g') flags |= kImageGrey;
    if (c == 'd') flags |= kImageDark;
    if (c == 'l') flags |= kImageLight;
    // The letter s adds a shadow only when the settings have an offset, the soft one when they are
    // blurred; with dx and dy both 0 it does nothing.
    if (c == 's' && (shadow.dx != 0 || shadow.dy != 0)) {
      flags |= shadow.blurred ? kImageSoftShadow : kImageShadow;
    }
  }
  return flags;
}

// Where an image tag may say its image comes from; the first present wins.
struct ImageSources {
  bool haveResource = false, haveFile = false, haveLibrary = false, haveHandle = false;
  unsigned resource = 0, library = 0;
  std::uint32_t handle = 0;
  std::string file, libraryPath;

  // An attribute that names a source; false for any other.
  bool Read(const HtmlAttribute& a) {
    if (a.name == "idres") {
      haveResource = true;
      resource = ReadUnsigned(a.value);
    } else if (a.name == "file") {
      haveFile = true;
      file = std::string(a.value);
    } else if (a.name == "iddll") {
      haveLibrary = true;
      library = ReadUnsigned(a.value);
    } else if (a.name == "srcdll") {
      // srcdll only names the library; it becomes the source only together with iddll.
      libraryPath = std::string(a.value);
    } else if (a.name == "handle") {
      haveHandle = true;
      handle = ReadUnsigned(a.value);
    } else {
      return false;
    }
    return true;
  }

  void Choose(ImageSource& source) const {
    // The precedence is idres, file, iddll, handle, whatever order the attributes came in; with
    // none of them the origin stays kNone.
    if (haveResource) {
      source.origin = ImageOrigin::kResource;
      source.id = resource;
    } else if (haveFile) {
      source.origin = ImageOrigin::kFile;
      source.path = file;
    } else if (haveLibrary) {
      source.origin = ImageOrigin::kLibrary;
      source.id = library;
      source.path = libraryPath;
    } else if (haveHandle) {
      source.origin = ImageOrigin::kHandle;
      source.handle = handle;
    }
  }
};

// An attribute of an image tag other than its source.
void ReadImageAttribute(const HtmlAttribute& a, const StyleValues& values,
                        const ImageShadowSettings& shadow, ImageTag& tag) {
  if (a.name == "mask") {
    tag.useMask = true;
    tag.mask = values.ParseColour(a.value, kMagenta);
  } else if (a.name == "style") {
    // style sets the hover flags too, so a hotstyle only counts when it comes after it.
    tag.flags = tag.hotFlags = ImageStyleLetters(a.value, shadow);
  } else if (a.name == "hotstyle") {
    tag.hotFlags = ImageStyleLetters(a.value, shadow);
  } else if (a.name == "width") {
    // These are kept as written and measured in DrawnImageSize, where percentages have a base;
    // they view the attribute text, which must outlive the tag.
    tag.width = a.value;
  } else if (a.name == "height") {
    tag.height = a.value;
  } else if (a.name == "cx") {
    tag.haveCx = true;
    tag.cx = ClampLength(ReadDecimal(a.value), kMaxLayoutExtent);
  } else if (a.name == "cy") {
    tag.haveCy = true;
    tag.cy = ClampLength(ReadDecimal(a.value), kMaxLayoutExtent);
  } else if (a.name == "index") {
    tag.index = ReadDecimal(a.value);
  } else if (a.name == "speed") {
    tag.speed = ReadDecimal(a.value);
  }
}

}  // namespace

// std::clamp needs a limit of 0 or more; negative values become 0.
int ClampLength(int value, int limit) { return std::clamp(value, 0, limit); }

void ApplyStyleTag(const HtmlTag& tag, std::string_view attributes, TextStyle& style,
                   const StyleTagContext& context) {
  if (ApplyPlainStyleTag(tag.action, style)) return;
  switch (tag.action) {
    case TagAction::kFont:
      ApplyFontAttributes(attributes, style, context.values);
      break;
    case TagAction::kStyleRule:
      context.sheet.ApplyStyle(tag.name, style, context.values);
      break;
    case TagAction::kSpan:
      ApplySpanClasses(attributes, style, context);
      break;
    case TagAction::kLink:
      ApplyLinkAttributes(attributes, style);
      break;
    default:
      break;
  }
}

RuleTag ReadRuleTag(std::string_view attributes, const TextStyle& style,
                    const StyleTagContext& context) {
  // Works on a copy with a border width of 1, so the sheet's hr rule sets the thickness (its
  // border width) and the colour (its text colour) without touching the text's style.
  TextStyle hr = style;
  hr.borderWidth = 1;
  context.sheet.ApplyStyle("hr", hr, context.values);
  RuleTag rule;
  rule.thickness = hr.borderWidth;
  rule.colour = hr.textColour;
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) {
    if (a.name == "width") {
      // A width ending in % gives a percentage clamped to 0..100; any other width gives a pixel
      // length, with percent set to 0 so the pixels are used. Without a width the rule keeps 100
      // percent.
      if (!a.value.empty() && a.value.back() == '%') {
        rule.percent = std::clamp(ReadDecimal(a.value), 0, 100);
        rule.pixels = 0;
      } else {
        rule.percent = 0;
        rule.pixels = ClampLength(context.values.ParseLength(a.value, 0, false), kMaxLayoutExtent);
      }
    } else if (a.name == "size") {
      rule.thickness = context.values.ParseLength(a.value, rule.thickness, false);
    } else if (a.name == "color") {
      rule.colour = context.values.ParseColour(a.value, rule.colour);
    }
  }
  // Clamped last, so the sheet's thickness and the size attribute are both held to
  // 0..kMaxRuleThickness.
  rule.thickness = ClampLength(rule.thickness, kMaxRuleThickness);
  return rule;
}

ImageTag ReadImageTag(ImageKind kind, std::string_view attributes, const StyleValues& values,
                      const ImageShadowSettings& shadow) {
  ImageTag tag;
  tag.source.kind = kind;
  tag.mask = kMagenta;
  ImageSources sources;
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) {
    if (!sources.Read(a)) ReadImageAttribute(a, values, shadow, tag);
  }
  sources.Choose(tag.source);
  return tag;
}

Size DrawnImageSize(const ImageTag& tag, Size natural, const StyleValues& values, Size* cell) {
  Size base = natural;
  // A strip's base size is its cell. With neither cx nor cy the cell is a square of the shorter
  // side (a 160 by 16 strip gives 16 by 16); with one of them it is a square of that side; with
  // both it is as given.
  if (tag.source.kind == ImageKind::kStrip) {
    if (!tag.haveCx && !tag.haveCy) {
      cell->cx = cell->cy = std::min(natural.cx, natural.cy);
    } else {
      cell->cx = tag.haveCx ? tag.cx : tag.cy;
      cell->cy = tag.haveCy ? tag.cy : tag.cx;
    }
    base = *cell;
  }
  // A missing width or height counts as 100% of the base side; "50%" of a 32 pixel side gives 16.
  // The result is held to 0..kMaxImageSide.
  auto side = [&](std::string_view length, int of) {
    return ClampLength(values.ParseLength(length.empty() ? "100%" : length, of, false),
                       kMaxImageSide);
  };
  return Size{side(tag.width, base.cx), side(tag.height, base.cy)};
}

unsigned ReadStringTag(std::string_view attributes) {
  unsigned id = 0;
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) {
    // The last idres or iddll gives the number; the result is 0 when neither is present.
    if (a.name == "idres" || a.name == "iddll") id = ReadUnsigned(a.value);
  }
  return id;
}

}  // namespace blanquet
