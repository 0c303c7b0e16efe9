// The shape of a captioned window: the corners of the caption image that
// are painted in the key colour are cut out of the window. The caption is
// drawn once per top border height into a key-filled bitmap; its pixels
// give, row by row, how much to cut at each end. The record is kept and
// turned into cut-out rectangles for any window width.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "base/geometry.h"

namespace blanquet {

struct CaptionShape {
  int top_border = 0;  // the height the caption was drawn at
  bool tool_window = false;
  int left_margin = 0;  // the caption's sizing margins
  int right_margin = 0;
  std::vector<int> left_cut;   // per row, key pixels from the left end
  std::vector<int> right_cut;  // per row, key pixels from the right end
  int middle_rows = 0;         // rows from the top whose middle is all key
};

// Measures a caption drawn into `pixels` (row-major, top row first,
// `width` x `height`, each 0x00BBGGRR) on `key`. The run at each end of a
// row counts at most that side's margin; the middle lies between the two
// margins.
CaptionShape MeasureCaptionShape(const std::vector<Colour>& pixels, int width, int height,
                                 Colour key, int left_margin, int right_margin);

// What to take out of a window `width` wide with that shape, as
// rectangles in window coordinates; rows with the same cut share one.
std::vector<Rect> CaptionCutouts(const CaptionShape& shape, int width);

// The shapes made since the skin was loaded, one per (top border height,
// tool window).
class CaptionShapeCache {
 public:
  const CaptionShape* Find(int top_border, bool tool_window) const;
  const CaptionShape& Add(CaptionShape shape);
  void Clear() { shapes_.clear(); }
  std::size_t size() const { return shapes_.size(); }

 private:
  std::deque<CaptionShape> shapes_;  // keeps references stable
};

}  // namespace blanquet
