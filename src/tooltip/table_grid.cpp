/*
 * Computes the table layout arithmetic. GridPlacer gives each cell a grid slot, skipping slots
 * that earlier row or column spans cover. ColumnWidths and RowHeights then grow the tracks from
 * the cells' full sizes. TableSize, StretchColumns and GridLines turn the track sizes into the
 * table's size, its spare width and its line positions. Sums are worked in 64 bits and held to
 * kMaxLayoutExtent by ClampExtent.
 */
#include "tooltip/table_grid.h"

#include <algorithm>

namespace blanquet {

int ClampExtent(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxLayoutExtent, kMaxLayoutExtent));
}

// A negative row count gives an empty grid, on which every Place returns false.
GridPlacer::GridPlacer(int rows)
    : rows_(std::max(rows, 0)), covered_(static_cast<std::size_t>(rows_) * kMaxTableColumns, 0) {}

bool GridPlacer::Covered(int row, int column) const {
  return covered_[static_cast<std::size_t>(row) * kMaxTableColumns + column] != 0;
}

bool GridPlacer::Place(int row, int rowSpan, int columnSpan, GridCell* cell) {
  if (row < 0 || row >= rows_) return false;
  // A new row restarts the search at column 0; further cells of the same row continue after the
  // previous one.
  if (row != row_) {
    row_ = row;
    cursor_ = 0;
  }
  while (cursor_ < kMaxTableColumns && Covered(row, cursor_)) ++cursor_;
  if (cursor_ >= kMaxTableColumns) return false;
  cell->row = row;
  cell->column = cursor_;
  // The span is cut to the rows left, e.g. rows_ 3, row 2 and rowSpan 5 give 1.
  cell->rowSpan = std::clamp(rowSpan, 1, std::min(kMaxTableSpan, rows_ - row));
  // Likewise for columns: cursor 60 with columnSpan 10 gives 4.
  cell->columnSpan = std::clamp(columnSpan, 1, std::min(kMaxTableSpan, kMaxTableColumns - cursor_));
  for (int r = row; r < row + cell->rowSpan; ++r) {
    for (int c = cursor_; c < cursor_ + cell->columnSpan; ++c) {
      covered_[static_cast<std::size_t>(r) * kMaxTableColumns + c] = 1;
    }
  }
  cursor_ += cell->columnSpan;
  columns_ = std::max(columns_, cursor_);
  return true;
}

namespace {

// Widens the tracks [first, first + span) of `sizes` to hold `full`: the
// shortfall split evenly, its remainder to the track `remainderAt`.
void Spread(std::vector<int>& sizes, int first, int span, int full, int remainderAt) {
  std::int64_t sum = 0;
  for (int i = first; i < first + span; ++i) sum += sizes[i];
  // Tracks that already hold the cell stay unchanged.
  if (sum >= full) return;
  const std::int64_t missing = full - sum;
  // Example: sizes {10, 10}, full 25, span 2 gives missing 5, so each gains 2 (12, 12) and the
  // remainder 1 goes to remainderAt (12, 13).
  for (int i = first; i < first + span; ++i) sizes[i] = ClampExtent(sizes[i] + missing / span);
  sizes[remainderAt] = ClampExtent(sizes[remainderAt] + missing % span);
}

int LargestSpan(const std::vector<GridCell>& cells, bool columns) {
  int largest = 0;
  for (const GridCell& cell : cells) {
    largest = std::max(largest, columns ? cell.columnSpan : cell.rowSpan);
  }
  return largest;
}

}  // namespace

std::vector<int> ColumnWidths(const std::vector<GridCell>& cells, int columns,
                              std::vector<bool>* fixed) {
  std::vector<int> widths(static_cast<std::size_t>(std::max(columns, 0)), 0);
  fixed->assign(widths.size(), false);
  const int largest = LargestSpan(cells, true);
  // Narrower spans go first, so a wider cell only adds what its narrower neighbours left missing.
  for (int span = 1; span <= largest; ++span) {
    for (const GridCell& cell : cells) {
      // A cell whose span runs past `columns` adds nothing.
      if (cell.columnSpan != span || cell.column + span > columns) continue;
      Spread(widths, cell.column, span, cell.full.cx, cell.column + span - 1);
      if (cell.fixed) {
        for (int c = cell.column; c < cell.column + span; ++c) (*fixed)[c] = true;
      }
    }
  }
  return widths;
}

std::vector<int> RowHeights(const std::vector<GridCell>& cells, int rows) {
  std::vector<int> heights(static_cast<std::size_t>(std::max(rows, 0)), 0);
  const int largest = LargestSpan(cells, false);
  for (int span = 1; span <= largest; ++span) {
    for (const GridCell& cell : cells) {
      if (cell.rowSpan != span || cell.row + span > rows) continue;
      Spread(heights, cell.row, span, cell.full.cy, cell.row);
    }
  }
  return heights;
}

int TableBorderInset(BorderStyle borderStyle, int borderWidth) {
  // The double style takes 3 whatever the width.
  return borderStyle == BorderStyle::kDouble ? 3 : borderWidth;
}

Size TableSize(const std::vector<int>& columnWidths, const std::vector<int>& rowHeights,
               int spacing, BorderStyle borderStyle, int borderWidth) {
  auto extent = [&](const std::vector<int>& sizes) {
    const std::int64_t n = static_cast<std::int64_t>(sizes.size());
    // Spacing comes n + 1 times, around and between the tracks, plus one pixel between each pair
    // of neighbours.
    std::int64_t total = std::int64_t(spacing) * (n + 1) + std::max<std::int64_t>(n - 1, 0);
    for (int size : sizes) total += size;
    total += std::int64_t(borderStyle == BorderStyle::kDouble ? 6 : 2) * borderWidth;
    return ClampExtent(total);
  };
  return Size{extent(columnWidths), extent(rowHeights)};
}

int StretchColumns(std::vector<int>& widths, const std::vector<bool>& fixed, int difference) {
  int open = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) open += !fixed[c];
  int given = 0;
  // Example: difference 10 over three open columns gives 10 / 3 = 3, then 7 / 2 = 3, then 4 / 1 =
  // 4, for 10 in all.
  for (std::size_t c = 0; c < widths.size() && open > 0 && difference > 0; ++c) {
    if (fixed[c]) continue;
    const int share = difference / open;
    widths[c] += share;
    given += share;
    difference -= share;
    --open;
  }
  return given;
}

std::vector<int> GridLines(int start, int spacing, const std::vector<int>& sizes) {
  std::vector<int> lines;
  lines.reserve(sizes.size() + 1);
  // The first line lies one spacing inside `start`, and each later line lies one spacing, a size
  // and a pixel beyond the one before.
  std::int64_t at = std::int64_t(start) + spacing;
  lines.push_back(ClampExtent(at));
  for (int size : sizes) {
    at += std::int64_t(spacing) + size + 1;
    lines.push_back(ClampExtent(at));
  }
  return lines;
}

}  // namespace blanquet
