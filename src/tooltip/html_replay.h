// The drawing walk: a measured tip's display list (tooltip/html_display_list.h)
// drawn into an area, as often as the tip is painted. It places each line
// by its alignment in the area's width, shares out justification, sizes
// rules given in percent, stretches tables to the area and places their
// cells, and draws every item and cell through the device; the link areas
// it draws are collected for the cursor. It reads no markup and measures
// nothing.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/html_display_list.h"

namespace blanquet {

struct LinkArea {
  Rect rect;
  LinkKind kind = LinkKind::kNone;
  int number = 0;
  std::string target;
};

// Draws the list into the area, the image strips with a speed in the
// frames of `animations` (the list's own, as they move on); the drawn link
// areas are appended to `links`.
void ReplayHtml(const HtmlDisplayList& list, HtmlDevice& device, const Rect& area,
                const std::vector<AnimationRecord>& animations, std::vector<LinkArea>* links);

}  // namespace blanquet
