// The HTML drawer's layout, apart from any device: it prepares a tip's text
// and measures it once, and draws it as often as the tip is painted. Its
// parts:
//   html_measure.h       the measuring walk: style stack, links, content;
//   html_text_flow.h     text stretches set in lines;
//   html_inline_tags.h   what the inline tags do to the style or place;
//   html_table_layout.h  tables measured;
//   html_display_list.h  what the measuring leaves for drawing;
//   html_replay.h        the drawing walk, which replays it into an area.
// Drawing reads no markup: it cannot cut a line elsewhere than measuring
// did. A hovered link may take another style, so drawing with a link
// hovered walks the text again for that link, once until the hover moves.
//
// CTipHtmlDrawer (tooltip/win/html_drawer.h) is this layout on a device
// context; tests and the fuzzer run it on a FixedHtmlDevice.
//
// Bounds (a tip's text is written by the program, but a fault in one must
// not hang or exhaust the dialog that shows it): the text is cut at
// kMaxHtmlText bytes; tables nest at most kMaxTableDepth deep (deeper table
// tags are ignored and their cells' text flows as text); spans, columns,
// counts, lengths and image sizes are held to the bounds named beside them;
// every size is held to kMaxLayoutExtent. Each pass then does work in
// proportion to the text times the table depth.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/html_display_list.h"
#include "tooltip/html_inline_tags.h"
#include "tooltip/html_measure.h"
#include "tooltip/html_replay.h"
#include "tooltip/style_sheet.h"
#include "tooltip/style_values.h"

namespace blanquet {

// What moving the cursor over the drawn tip changed.
struct LinkHover {
  bool changed = false;     // the hovered link is another one now
  int hovered = -2;         // the link now hovered, -2 for none
  bool overTarget = false;  // the cursor is on a link with a target
};

// The command line that opens a hyperlink's target with a browser, from the
// browser's registered command: cut at its "%1" placeholder (or at the
// double quote before it when it stands in double quotes; the whole command
// when it has none), then a blank and the target, quoted when it holds
// blanks. Empty (nothing to run) for an empty command, or a target that
// holds a double quote and so could not be passed as one argument.
std::string BrowserCommandLine(std::string_view command, std::string_view target);

class HtmlLayout {
 public:
  static constexpr int kNoLink = -2;

  explicit HtmlLayout(ColourNames colours = ColourNames()) : colours_(std::move(colours)) {}

  // The settings are read when the text is measured: set them before.
  void SetStyleSheet(const char* text) { sheet_.SetStyleSheet(text); }
  const StyleSheet& Sheet() const { return sheet_; }
  const ColourNames& Colours() const { return colours_; }

  // 0: no limit, lines break only where the text says.
  void SetMaxWidth(int width) { maxWidth_ = width > 0 ? width : 0; }
  int MaxWidth() const { return maxWidth_; }
  void SetTabWidth(int width) { tabWidth_ = width > 0 ? width : 1; }
  int TabWidth() const { return tabWidth_; }
  ImageShadowSettings& ImageShadow() { return shadow_; }

  // Prepares the text and measures it: (widest line + 1, height + 1), the
  // widest line held to the maximum width; (0, 0) for an empty text; a text
  // that takes no space is emptied and measures (1, 1).
  Size Measure(HtmlDevice& device, std::string_view text);
  // Draws the measured text into the area, and collects the link areas.
  void Draw(HtmlDevice& device, const Rect& area);
  const std::string& Text() const { return text_; }

  const std::vector<HtmlLine>& Lines() const { return measured_.lines; }
  const std::vector<TableRecord>& Tables() const { return measured_.tables; }
  const std::vector<AnimationRecord>& Animations() const { return animations_; }
  const std::vector<LinkArea>& Links() const { return links_; }

  // The first link area of the last draw that holds the point.
  const LinkArea* LinkAt(Point point) const;
  // Follows the cursor: the hovered link becomes the one under it, or none.
  LinkHover HoverAt(Point point);
  int HoveredLink() const { return hovered_; }
  // Every animation ticks; true when one moved to another frame.
  bool AdvanceAnimations();

 private:
  HtmlMeasureSettings Settings(int hoveredLink) const {
    return HtmlMeasureSettings{sheet_, colours_, maxWidth_, tabWidth_, shadow_, hoveredLink};
  }
  // The list to draw: the measured one, or the one walked for the hovered
  // link.
  const HtmlDisplayList& ListToDraw(HtmlDevice& device);

  ColourNames colours_;
  StyleSheet sheet_;
  int maxWidth_ = 0;
  int tabWidth_ = 32;
  ImageShadowSettings shadow_;

  std::string text_;
  HtmlDisplayList measured_;
  HtmlDisplayList hoverList_;
  int hoverListLink_ = kNoLink;  // the hovered link hoverList_ was walked for
  std::vector<AnimationRecord> animations_;
  std::vector<LinkArea> links_;
  int hovered_ = kNoLink;
};

}  // namespace blanquet
