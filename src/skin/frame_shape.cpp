/*
 * Reads a caption drawn on a key colour and records, row by row, how many key pixels lie at each
 * end within the margins, plus how many leading rows have an all-key middle. CaptionCutouts turns
 * that record into rectangles for any window width, and the cache holds one record per top border
 * height and tool-window flag.
 */
#include "skin/frame_shape.h"

#include <algorithm>

namespace blanquet {

CaptionShape MeasureCaptionShape(const std::vector<Colour>& pixels, int width, int height,
                                 Colour key, int left_margin, int right_margin) {
  CaptionShape shape;
  // The margins are clamped before the size check so that left plus right never exceeds width,
  // even for the empty shape that is returned.
  shape.left_margin = std::clamp(left_margin, 0, width);
  shape.right_margin = std::clamp(right_margin, 0, width - shape.left_margin);
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return shape;
  }
  bool middle_open = true;
  for (int y = 0; y < height; ++y) {
    const Colour* row = pixels.data() + static_cast<std::size_t>(y) * width;
    // Only the low 24 bits are compared, so the top byte of a pixel or of the key does not matter.
    auto is_key = [&](int x) { return (row[x] & 0xFFFFFF) == (key & 0xFFFFFF); };
    int left = 0;
    while (left < shape.left_margin && is_key(left)) ++left;
    int right = 0;
    while (right < shape.right_margin && is_key(width - 1 - right)) ++right;
    shape.left_cut.push_back(left);
    shape.right_cut.push_back(right);
    // Only leading rows count: after the first row with a non-key middle pixel, the middle is not
    // checked again. An empty middle counts every row.
    if (middle_open) {
      for (int x = shape.left_margin; x < width - shape.right_margin && middle_open; ++x) {
        middle_open = is_key(x);
      }
      if (middle_open) ++shape.middle_rows;
    }
  }
  return shape;
}

std::vector<Rect> CaptionCutouts(const CaptionShape& shape, int width) {
  std::vector<Rect> cuts;
  // Rows with the same run become one rectangle.
  auto add_runs = [&](const std::vector<int>& runs, bool at_right) {
    // Example: runs {3, 3, 1, 0} give a 3-wide rectangle over rows 0 to 2 and a 1-wide one over
    // row 2 to 3; the zero run adds nothing.
    std::size_t y = 0;
    while (y < runs.size()) {
      std::size_t end = y + 1;
      while (end < runs.size() && runs[end] == runs[y]) ++end;
      if (runs[y] > 0) {
        const int x0 = at_right ? width - runs[y] : 0;
        cuts.push_back(Rect{x0, static_cast<int>(y), x0 + runs[y], static_cast<int>(end)});
      }
      y = end;
    }
  };
  add_runs(shape.left_cut, false);
  add_runs(shape.right_cut, true);
  if (shape.middle_rows > 0 && width - shape.right_margin > shape.left_margin) {
    cuts.push_back(Rect{shape.left_margin, 0, width - shape.right_margin, shape.middle_rows});
  }
  return cuts;
}

const CaptionShape* CaptionShapeCache::Find(int top_border, bool tool_window) const {
  for (const CaptionShape& shape : shapes_) {
    if (shape.top_border == top_border && shape.tool_window == tool_window) return &shape;
  }
  return nullptr;
}

const CaptionShape& CaptionShapeCache::Add(CaptionShape shape) {
  // A deque keeps earlier elements in place on push_back, so pointers from Find and references
  // from Add remain valid until Clear.
  shapes_.push_back(std::move(shape));
  return shapes_.back();
}

}  // namespace blanquet
