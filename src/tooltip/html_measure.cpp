/*
 * Measures a prepared text in one walk, filling a display list. Run selects the body style's font
 * and brackets the walk with the device's pass calls. Content splits the text into stretches,
 * hands text stretches to the text flow and tables to the table layout, and stacks their sizes.
 * Both call back into this pass for the style stack, the device and the list.
 */
#include "tooltip/html_measure.h"

#include <algorithm>
#include <utility>

#include "tooltip/html_markup.h"
#include "tooltip/html_table_layout.h"
#include "tooltip/html_text_flow.h"

namespace blanquet {

void HtmlStyleStack::Close(std::string_view key) {
  // A close whose key is not on top is ignored, so "<b><i></b>" leaves the bold style in force.
  if (stack_.empty() || stack_.back().key != key) return;
  style_ = std::move(stack_.back());
  stack_.pop_back();
  // The restored style gets its own copy in the list when an item of it is next recorded.
  recorded_ = false;
}

void HtmlStyleStack::RestoreTo(std::size_t depth) {
  // A depth at or above the stack's size is left as it is.
  if (depth >= stack_.size()) return;
  style_ = std::move(stack_[depth]);
  stack_.resize(depth);
  recorded_ = false;
}

std::size_t HtmlStyleStack::Record(std::vector<TextStyle>& styles) {
  // Items recorded under one unchanged style share a single copy; any Change, Close or RestoreTo
  // makes the next call add a new one.
  if (!recorded_) {
    index_ = styles.size();
    styles.push_back(style_);
    recorded_ = true;
  }
  return index_;
}

HtmlMeasurePass::HtmlMeasurePass(HtmlDevice& device, const HtmlMeasureSettings& settings,
                                 HtmlDisplayList& list)
    : device_(device), settings_(settings), list_(list), values_(device, settings.colours) {}

Size HtmlMeasurePass::Run(std::string_view text) {
  device_.BeginPass();
  ApplyRule("body");
  UpdateFont();
  const Size size = Content(text, 0, &list_.blocks);
  device_.EndPass();
  return size;
}

Size HtmlMeasurePass::Content(std::string_view text, int depth, std::vector<HtmlBlock>* blocks) {
  std::int64_t width = 0;
  std::int64_t height = 0;
  // Beyond kMaxTableDepth, table tags are not split out, and their text is measured as text.
  for (const HtmlStretch& stretch : SplitStretches(text, depth < kMaxTableDepth)) {
    Size size;
    if (stretch.table) {
      // The table's index is taken before it is measured, so tables nested in its cells get later
      // indices.
      blocks->push_back({true, list_.tables.size()});
      size = MeasureTable(*this, stretch, depth);
    } else {
      HtmlFlow flow;
      size = MeasureTextFlow(*this, stretch.text, &flow);
      blocks->push_back({false, list_.flows.size()});
      list_.flows.push_back(std::move(flow));
    }
    // Summed in 64 bits and clamped once, so many tall stretches cannot overflow the height.
    width = std::max<std::int64_t>(width, size.cx);
    height += size.cy;
  }
  return Size{ClampExtent(width), ClampExtent(height)};
}

void HtmlMeasurePass::OpenLink() {
  // The counter starts at -1, so the first link is 0. No link ever matches kNoLink, -2, so the
  // a:hover rule applies only while a link is hovered.
  ++linkCounter_;
  ApplyRule(linkCounter_ == settings_.hoveredLink ? "a:hover" : "a:link");
}

Size RecordHtml(HtmlDevice& device, std::string_view text, const HtmlMeasureSettings& settings,
                HtmlDisplayList* list) {
  return HtmlMeasurePass(device, settings, *list).Run(text);
}

}  // namespace blanquet
