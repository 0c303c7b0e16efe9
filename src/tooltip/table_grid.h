// The arithmetic of the tooltip tables: placing cells with their spans in
// the grid, column widths and row heights from the cells' full sizes, the
// table's size, the spare width given to the columns, and the pixel
// positions of the grid lines. No text and no device here: the table layout
// (tooltip/html_table_layout.cpp) measures the cells and hands their sizes
// in, and the drawing walk (tooltip/html_replay.cpp) places them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "tooltip/text_style.h"

namespace blanquet {

// A tip's table is a handful of cells; these bounds keep a faulty text's
// table from allocating or computing without end. Spans are kept within
// 1..kMaxTableSpan; a cell that would start beyond kMaxTableColumns is
// left out.
constexpr int kMaxTableColumns = 64;
constexpr int kMaxTableSpan = 64;

// The largest size any part of a layout takes, in pixels; sums are worked
// in 64 bits and held to it, so nothing overflows.
constexpr int kMaxLayoutExtent = 1 << 20;
int ClampExtent(std::int64_t value);

struct GridCell {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  Size full;           // content and requested size with margins and borders
  bool fixed = false;  // the cell has a requested width
};

// Places the cells of a table row by row, each in the first grid slot of
// its row that no earlier cell covers, and marks the slots its spans cover.
// A row span is cut at the last row.
class GridPlacer {
 public:
  explicit GridPlacer(int rows);
  // The next cell of `row` (rows in order, starting at 0); false when it
  // would start beyond the last column a table may have.
  bool Place(int row, int rowSpan, int columnSpan, GridCell* cell);
  // The columns the placed cells reach.
  int Columns() const { return columns_; }

 private:
  bool Covered(int row, int column) const;

  int rows_;
  int row_ = -1;
  int cursor_ = 0;
  int columns_ = 0;
  std::vector<std::uint8_t> covered_;  // rows_ x kMaxTableColumns
};

// Column widths: for span s = 1, 2, ... a cell spanning s columns widens
// them when their sum is below its full width, by (full - sum) / s each and
// the remainder to the last; a cell with a requested width marks its
// columns fixed.
std::vector<int> ColumnWidths(const std::vector<GridCell>& cells, int columns,
                              std::vector<bool>* fixed);
// Row heights the same way, the remainder going to the first spanned row.
std::vector<int> RowHeights(const std::vector<GridCell>& cells, int rows);

// The table's size: spacing S around and between the cells, one pixel more
// between neighbours, and the border (2 x its width, 6 x for double).
Size TableSize(const std::vector<int>& columnWidths, const std::vector<int>& rowHeights,
               int spacing, BorderStyle borderStyle, int borderWidth);

// What the border takes from each side of the table rectangle: its width,
// or 3 for the double style.
int TableBorderInset(BorderStyle borderStyle, int borderWidth);

// Gives `difference` pixels to the columns that are not fixed, D / k to
// each in turn with D and k reduced after each; returns what was given (0
// when every column is fixed).
int StretchColumns(std::vector<int>& widths, const std::vector<bool>& fixed, int difference);

// Where the cells of each column (row) begin: start + S + the sum over the
// earlier ones of (S + size + 1); one more entry past the last. A cell
// spanning columns c .. c + a - 1 ends at lines[c + a] - S - 1.
std::vector<int> GridLines(int start, int spacing, const std::vector<int>& sizes);

}  // namespace blanquet
