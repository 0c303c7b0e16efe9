// The measuring walk over a tip's text: the one pass that reads the markup.
// It keeps the style stack, numbers the links, splits the text into text
// stretches and tables, and writes what it finds into a display list
// (tooltip/html_display_list.h); the text flow (tooltip/html_text_flow.h)
// sets the stretches in lines and the table layout
// (tooltip/html_table_layout.h) measures the tables, both through this
// walk's style and device.
//
// The hovered link is an input of the walk, not of the drawing: its
// "a:hover" rule may change fonts, and so what a line holds. A list is
// therefore walked for one hovered link (none when measuring).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/html_display_list.h"
#include "tooltip/html_inline_tags.h"
#include "tooltip/style_sheet.h"
#include "tooltip/style_values.h"
#include "tooltip/text_style.h"

namespace blanquet {

// A text is cut at kMaxHtmlText bytes; tables nested deeper than
// kMaxTableDepth are read as text.
constexpr std::size_t kMaxHtmlText = 16384;
constexpr int kMaxTableDepth = 8;

// What the walk reads besides the text and the device.
struct HtmlMeasureSettings {
  const StyleSheet& sheet;
  const ColourNames& colours;
  int maxWidth = 0;  // 0: lines break only where the text says
  int tabWidth = 32;
  const ImageShadowSettings& shadow;
  int hoveredLink = -2;
};

// Walks a prepared text (tooltip/html_markup.h) once with the device and
// fills `list` (expected empty); returns the size of the content.
Size RecordHtml(HtmlDevice& device, std::string_view text, const HtmlMeasureSettings& settings,
                HtmlDisplayList* list);

// The style of the walk and the copies saved on its stack. An opening tag
// with a key saves the current style under its key; its closing tag restores
// it only when it is on top. The display list holds a copy of the style for
// every item and cell: one for each style in force, made when the first
// item of it is recorded.
class HtmlStyleStack {
 public:
  const TextStyle& Current() const { return style_; }
  // The style, to change it.
  TextStyle& Change() {
    recorded_ = false;
    return style_;
  }
  void Push(std::string_view key) {
    stack_.push_back(style_);
    stack_.back().key = std::string(key);
  }
  void Close(std::string_view key);
  std::size_t Depth() const { return stack_.size(); }
  // Back to the style saved at a depth of the stack, whatever the text left
  // open above it (a table, row or cell ends with its own style gone).
  void RestoreTo(std::size_t depth);
  // The current style's place in `styles`, added when it is not there yet.
  std::size_t Record(std::vector<TextStyle>& styles);

 private:
  TextStyle style_;
  std::vector<TextStyle> stack_;
  bool recorded_ = false;
  std::size_t index_ = 0;
};

class HtmlMeasurePass {
 public:
  HtmlMeasurePass(HtmlDevice& device, const HtmlMeasureSettings& settings, HtmlDisplayList& list);

  Size Run(std::string_view text);
  // Text stretches and tables one below the other, appended to `blocks`:
  // the widest by the sum of their heights.
  Size Content(std::string_view text, int depth, std::vector<HtmlBlock>* blocks);

  HtmlDevice& Device() { return device_; }
  const HtmlMeasureSettings& Settings() const { return settings_; }
  const StyleValues& Values() const { return values_; }
  StyleTagContext TagContext() const { return StyleTagContext{settings_.sheet, values_}; }
  HtmlDisplayList& List() { return list_; }

  HtmlStyleStack& Styles() { return styles_; }
  const TextStyle& Style() const { return styles_.Current(); }
  void ApplyRule(std::string_view selector) {
    settings_.sheet.ApplyStyle(selector, styles_.Change(), values_);
  }
  // The device's font follows the style: after every change of it.
  void UpdateFont() { device_.SelectFont(FontDescriptionOf(styles_.Current())); }
  std::size_t RecordStyle() { return styles_.Record(list_.styles); }

  // An "a" tag opened: the next link number, and its rule.
  void OpenLink();
  int LinkNumber() const { return linkCounter_; }
  // The current style is the hovered link's.
  bool LinkHovered() const {
    return Style().linkKind != LinkKind::kNone && linkCounter_ == settings_.hoveredLink;
  }

 private:
  HtmlDevice& device_;
  const HtmlMeasureSettings& settings_;
  HtmlDisplayList& list_;
  const StyleValues values_;
  HtmlStyleStack styles_;
  int linkCounter_ = -1;
};

}  // namespace blanquet
