/*
 * Measures a tip's markup into a display list, replays it into an area, and keeps the hovered link
 * and the animation frames between draws. Measure resets all of this and must come first. Draw
 * uses a list recorded again for the hovered link, and HoverAt reads the link areas the last Draw
 * collected.
 */
#include "tooltip/html_layout.h"

#include <algorithm>

#include "tooltip/html_markup.h"

namespace blanquet {

// The command is cut at "%1" (and at a quote just before it) and the target is appended, quoted
// when it holds a blank: "app" with "a b" gives app "a b". An empty command or a target containing
// a quote gives an empty line.
std::string BrowserCommandLine(std::string_view command, std::string_view target) {
  if (command.empty() || target.find('"') != std::string_view::npos) return std::string();
  std::size_t cut = command.find("%1");
  if (cut != std::string_view::npos && cut > 0 && command[cut - 1] == '"') --cut;
  std::string line(command.substr(0, cut));
  line += ' ';
  const bool quote = target.find_first_of(" \t") != std::string_view::npos;
  if (quote) line += '"';
  line += target;
  if (quote) line += '"';
  return line;
}

Size HtmlLayout::Measure(HtmlDevice& device, std::string_view text) {
  text_ = PrepareHtml(text.substr(0, std::min(text.size(), kMaxHtmlText)));
  measured_ = HtmlDisplayList{};
  hoverList_ = HtmlDisplayList{};
  hoverListLink_ = kNoLink;
  animations_.clear();
  links_.clear();
  hovered_ = kNoLink;
  if (text_.empty()) return Size{0, 0};
  const Size size = RecordHtml(device, text_, Settings(kNoLink), &measured_);
  // The width is capped by maxWidth_ when one is set, and a pixel is added each way; a text that
  // measures 0 by 0 is dropped and reports 1 by 1.
  const int widest = maxWidth_ > 0 ? std::min(size.cx, maxWidth_) : size.cx;
  if (widest == 0 && size.cy == 0) {
    text_.clear();
    measured_ = HtmlDisplayList{};
    return Size{1, 1};
  }
  // A copy, so advancing frames leaves the measured list as it was.
  animations_ = measured_.animations;
  return Size{widest + 1, size.cy + 1};
}

const HtmlDisplayList& HtmlLayout::ListToDraw(HtmlDevice& device) {
  if (hovered_ == kNoLink) return measured_;
  if (hoverListLink_ != hovered_) {
    hoverList_ = HtmlDisplayList{};
    RecordHtml(device, text_, Settings(hovered_), &hoverList_);
    hoverListLink_ = hovered_;
  }
  return hoverList_;
}

void HtmlLayout::Draw(HtmlDevice& device, const Rect& area) {
  // The areas are those of the last draw: a tip painted again collects
  // them again.
  links_.clear();
  if (text_.empty()) return;
  const HtmlDisplayList& list = ListToDraw(device);
  ReplayHtml(list, device, area, animations_, &links_);
}

const LinkArea* HtmlLayout::LinkAt(Point point) const {
  for (const LinkArea& area : links_) {
    if (area.rect.Contains(point)) return &area;
  }
  return nullptr;
}

LinkHover HtmlLayout::HoverAt(Point point) {
  LinkHover hover;
  if (const LinkArea* area = LinkAt(point)) {
    hover.changed = area->number != hovered_;
    hovered_ = area->number;
    hover.overTarget = !area->target.empty();
  } else if (hovered_ != kNoLink) {
    hover.changed = true;
    hovered_ = kNoLink;
  }
  hover.hovered = hovered_;
  return hover;
}

bool HtmlLayout::AdvanceAnimations() {
  bool advanced = false;
  for (AnimationRecord& animation : animations_) {
    // A speed of 0 or less advances on each call; with 3 frames the frame runs 0, 1, 2, 0.
    if (animation.frames <= 0) continue;
    if (++animation.tick >= animation.speed) {
      animation.tick = 0;
      animation.frame = (animation.frame + 1) % animation.frames;
      advanced = true;
    }
  }
  return advanced;
}

}  // namespace blanquet
