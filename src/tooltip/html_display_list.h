// What measuring a tip leaves for drawing it. The measuring walk reads the
// markup once (tags, styles, fonts, where lines are cut, the tables' grids)
// and writes down every line, every item on a line and every table, with
// the positions that do not depend on the area the tip is drawn into.
// Drawing replays the list into an area (tooltip/html_replay.h): it adds
// what only the area decides (alignment, justification, rules in percent,
// tables stretched to the area) and reads no markup.
//
// Items refer to their style by its place in `styles`, so that the runs
// and cells of one style share one copy of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/table_grid.h"
#include "tooltip/text_style.h"

namespace blanquet {

// One output line, as the measure pass found it.
struct HtmlLine {
  int width = 0;         // without the blanks ending a wrapped line
  int ascent = 0;        // largest ascent (an empty line: the font's height)
  int descent = 0;       // largest descent
  int percentRules = 0;  // the percentages of the area width its rules take
  HorizontalAlign align = HorizontalAlign::kLeft;
  int blanks = 0;        // the blanks justification may widen
  bool wrapped = false;  // ended by automatic wrapping, not by a break
};

// An image strip that moves on by itself: its frame and the ticks toward
// the next one.
struct AnimationRecord {
  int frame = 0;
  int frames = 0;
  int tick = 0;
  int speed = 0;
};

// A piece of text in one style, drawn as one run.
struct HtmlTextItem {
  std::string text;
  int width = 0;
  FontMetrics metrics;  // of the style's font
  int blanks = 0;       // the blanks in it, which justification widens
};

// A rule: `percent` of the area's width, or `pixels` wide when that is 0.
struct HtmlRuleItem {
  int percent = 0;
  int pixels = 0;
  int thickness = 0;
  Colour colour = 0;
};

struct HtmlImageItem {
  ImageSource source;
  // How it is drawn, its rect at (0, 0) and of its drawn size.
  ImageDrawing drawing;
  Size take;           // the space it takes on the line: with its shadow's offset
  int animation = -1;  // its AnimationRecord, which chooses the cell, or -1
};

struct HtmlItem {
  std::int64_t x = 0;  // from its line's start, before justification
  std::size_t style = 0;
  int link = 0;  // the number of the link it belongs to when its style is a link's
  std::variant<HtmlTextItem, HtmlRuleItem, HtmlImageItem> what;
};

// A line of a text stretch: its record, its top within the stretch and its
// first item (its items run up to the next line's first).
struct HtmlFlowLine {
  std::size_t record = 0;
  std::int64_t top = 0;
  std::size_t firstItem = 0;
};

// A stretch of text set in lines.
struct HtmlFlow {
  std::vector<HtmlFlowLine> lines;
  std::vector<HtmlItem> items;
  Size size;
};

// Content is text stretches and tables one below the other.
struct HtmlBlock {
  bool table = false;
  std::size_t index = 0;  // in the list's flows or tables
};

struct TableCellRecord {
  bool placed = false;  // false: beyond the last column a table may have
  GridCell grid;
  Size content;                   // at least the requested width
  std::size_t style = 0;          // the cell's style (placed cells)
  std::vector<HtmlBlock> blocks;  // its content (placed cells)
};

// A table's geometry and look.
struct TableRecord {
  std::vector<int> columnWidths;
  std::vector<int> rowHeights;
  std::vector<bool> fixedColumns;
  std::vector<TableCellRecord> cells;  // every cell of the text, in order
  Size size;
  std::size_t style = 0;
  ImageSource backgroundImage;
};

struct HtmlDisplayList {
  std::vector<TextStyle> styles;
  std::vector<HtmlLine> lines;  // every line, in the order of the text
  std::vector<HtmlFlow> flows;
  std::vector<TableRecord> tables;  // in the order of their opening tags
  std::vector<AnimationRecord> animations;
  std::vector<HtmlBlock> blocks;  // the whole text's content
};

}  // namespace blanquet
