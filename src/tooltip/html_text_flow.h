// The text flow: a stretch of text between tables, read chunk by chunk and
// set in lines. Here lines are cut (at the maximum width, at the break
// characters), breaks and tabs move on, and every run of text, rule and
// image takes its place and widens its line; the line records and items go
// into the display list for drawing. What a tag does to the style or asks
// to be placed is read in tooltip/html_inline_tags.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "tooltip/html_display_list.h"

namespace blanquet {

class HtmlMeasurePass;

// Where a line of the text may be cut: the piece to take ends at `take`
// (exclusive, trailing blanks left out) and the rest resumes at `resume`.
struct RunCut {
  std::size_t take = 0;
  std::size_t resume = 0;
};
// Cuts text[from ..] to fit `space` pixels, with extents[i] the width of
// text[0 .. i]: the longest prefix ending at a break character (" -.,!:;)}]?",
// included) that fits; on an empty line, else the longest prefix of at
// least one character that fits; else nothing (take = resume = from).
RunCut CutRun(std::string_view text, const std::vector<int>& extents, std::size_t from,
              std::int64_t space, bool lineEmpty);

// Sets a text stretch in lines into `flow`, in the pass's style (the tags
// it leaves open stay open for what follows); its line records go to the
// pass's list. Returns the widest line by the lines' height.
Size MeasureTextFlow(HtmlMeasurePass& pass, std::string_view text, HtmlFlow* flow);

}  // namespace blanquet
