// Tables: the grid arithmetic on its own, then whole tables laid out on a
// device of fixed metrics (a character 6 pixels wide, a line 13 high; a
// cell's padding is 2 unless the table says otherwise).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_device.h"
#include "tooltip/html_layout.h"
#include "tooltip/html_table_layout.h"
#include "tooltip/table_grid.h"

namespace blanquet {
namespace {

GridCell Cell(int row, int column, int rowSpan, int columnSpan, Size full, bool fixed = false) {
  GridCell cell;
  cell.row = row;
  cell.column = column;
  cell.rowSpan = rowSpan;
  cell.columnSpan = columnSpan;
  cell.full = full;
  cell.fixed = fixed;
  return cell;
}

TEST(GridPlacer, SpansCoverSlotsOfLaterRows) {
  GridPlacer placer(2);
  GridCell a, b, c;
  ASSERT_TRUE(placer.Place(0, 2, 1, &a));  // covers (0, 0) and (1, 0)
  ASSERT_TRUE(placer.Place(0, 1, 1, &b));
  ASSERT_TRUE(placer.Place(1, 9, 1, &c));  // starts after the covered slot
  EXPECT_EQ(c.column, 1);
  EXPECT_EQ(c.rowSpan, 1);  // cut at the last row
  EXPECT_EQ(placer.Columns(), 2);

  // A row with fewer cells than the widest leaves its last slots empty.
  GridPlacer short_rows(2);
  ASSERT_TRUE(short_rows.Place(0, 1, 3, &a));
  ASSERT_TRUE(short_rows.Place(1, 1, 1, &b));
  EXPECT_EQ(short_rows.Columns(), 3);

  // No cell starts beyond the last column a table may have.
  GridPlacer wide(1);
  int placed = 0;
  for (int i = 0; i < kMaxTableColumns + 5; ++i) placed += wide.Place(0, 1, 1, &a);
  EXPECT_EQ(placed, kMaxTableColumns);
  EXPECT_TRUE(GridPlacer(1).Place(0, 1, 1000, &a));
  EXPECT_EQ(a.columnSpan, kMaxTableColumns);
}

TEST(GridSizes, SpansShareTheShortfallAndItsRemainder) {
  // A cell over two columns 20 wide in all needs 55: 17 more each, and the
  // odd pixel to the second; it has a requested width, so both are fixed.
  std::vector<bool> fixed;
  const std::vector<GridCell> cells = {Cell(0, 0, 1, 2, {55, 10}, true), Cell(1, 0, 1, 1, {10, 10}),
                                       Cell(1, 1, 1, 1, {10, 10})};
  EXPECT_EQ(ColumnWidths(cells, 2, &fixed), (std::vector<int>{27, 28}));
  EXPECT_EQ(fixed, (std::vector<bool>{true, true}));

  // Rows the same way, the remainder going to the first spanned row.
  const std::vector<GridCell> tall = {Cell(0, 0, 2, 1, {10, 35}), Cell(0, 1, 1, 1, {10, 10}),
                                      Cell(1, 1, 1, 1, {10, 10})};
  EXPECT_EQ(RowHeights(tall, 2), (std::vector<int>{18, 17}));

  // A cell that fits changes nothing.
  EXPECT_EQ(ColumnWidths({Cell(0, 0, 1, 1, {30, 1}), Cell(1, 0, 1, 2, {20, 1})}, 2, &fixed),
            (std::vector<int>{30, 0}));
}

TEST(GridSizes, TableSizeSpacingAndBorders) {
  EXPECT_EQ(TableSize({10, 20}, {5}, 3, BorderStyle::kSolid, 2),
            (Size{3 * 3 + 30 + 1 + 4, 3 * 2 + 5 + 4}));
  EXPECT_EQ(TableSize({10}, {5}, 0, BorderStyle::kDouble, 1), (Size{10 + 6, 5 + 6}));
  EXPECT_EQ(TableSize({}, {}, 0, BorderStyle::kNone, 0), (Size{0, 0}));
  EXPECT_EQ(TableBorderInset(BorderStyle::kDouble, 1), 3);
  EXPECT_EQ(TableBorderInset(BorderStyle::kSolid, 2), 2);
  EXPECT_EQ(GridLines(5, 2, {10, 20}), (std::vector<int>{7, 20, 43}));
}

TEST(GridSizes, SpareWidthGoesToColumnsWithoutARequestedWidth) {
  std::vector<int> widths = {10, 10, 10};
  EXPECT_EQ(StretchColumns(widths, {false, true, false}, 7), 7);
  EXPECT_EQ(widths, (std::vector<int>{13, 10, 14}));
  widths = {10, 10};
  EXPECT_EQ(StretchColumns(widths, {true, true}, 7), 0);
  EXPECT_EQ(widths, (std::vector<int>{10, 10}));
}

class TableLayoutTest : public ::testing::Test {
 protected:
  TableLayoutTest() {
    device_.AddImage({ImageKind::kBitmap, ImageOrigin::kResource, 5, "", 0}, {8, 8});
  }
  Size Draw(const std::string& text, int areaWidth = -1) {
    return MeasureAndDraw(layout_, device_, text, areaWidth);
  }
  Point At(const std::string& text) {
    const DrawnText* drawn = device_.Text(text);
    if (drawn == nullptr) ADD_FAILURE() << "not drawn: " << text;
    return drawn != nullptr ? drawn->at : Point{-1, -1};
  }

  HtmlLayout layout_;
  RecordingDevice device_;
};

TEST_F(TableLayoutTest, CellsInTheirColumnsAndRows) {
  // Cells: "ab" 12 + 4 wide, "c" and "d" 6 + 4; all 13 + 4 high. One pixel
  // lies between neighbouring cells; the second row's last slot is empty.
  EXPECT_EQ(Draw("<table><tr><td>ab</td><td>c</td></tr><tr><td>d</td></tr></table>"),
            (Size{16 + 10 + 1 + 1, 17 + 17 + 1 + 1}));
  EXPECT_EQ(At("ab"), (Point{2, 2}));
  EXPECT_EQ(At("c"), (Point{17 + 2, 2}));
  EXPECT_EQ(At("d"), (Point{2, 18 + 2}));
  ASSERT_EQ(layout_.Tables().size(), 1u);
  EXPECT_EQ(layout_.Tables()[0].columnWidths, (std::vector<int>{16, 10}));

  // Text before and after the table, one below the other.
  Draw("above<table><tr><td>x</td></tr></table>below");
  EXPECT_EQ(At("x"), (Point{2, kLine + 2}));
  EXPECT_EQ(At("below"), (Point{0, kLine + 17}));
}

TEST_F(TableLayoutTest, SpacingAndPaddingComeFromTheTableOnly) {
  Draw("<table cellspacing=3 cellpadding=1><tr cellspacing=9><td>a</td><td>b</td></tr></table>");
  // Cells 8 x 15, 3 pixels around and between them, plus the one pixel.
  EXPECT_EQ(layout_.Tables()[0].size, (Size{3 * 3 + 16 + 1, 3 * 2 + 15}));
  EXPECT_EQ(At("b"), (Point{3 + 8 + 1 + 3 + 1, 3 + 1}));
}

TEST_F(TableLayoutTest, BordersRaisedOutsideSunkenInside) {
  Draw("<table border=2 bordercolorlight=white bordercolordark=gray><tr><td>x</td></tr></table>");
  ASSERT_EQ(device_.frames.size(), 2u);
  const DrawnFrame& table = device_.frames[0];
  EXPECT_EQ(table.width, 2);
  EXPECT_EQ(table.topLeft, Rgb(255, 255, 255));
  EXPECT_EQ(table.bottomRight, Rgb(128, 128, 128));
  // The cell frames with one pixel, its colours the other way round.
  const DrawnFrame& cell = device_.frames[1];
  EXPECT_EQ(cell.width, 1);
  EXPECT_EQ(cell.topLeft, Rgb(128, 128, 128));
  EXPECT_EQ(cell.rect, (Rect{2, 2, 2 + 12, 2 + 19}));  // 6 + 2 * (1 + 2) by 13 + 6
  EXPECT_EQ(At("x"), (Point{2 + 3, 2 + 3}));

  // A dotted border of 2 is drawn one pixel wide; "border=0" removes it.
  Draw("<table border=2 borderstyle=dotted><tr><td>x</td></tr></table>");
  EXPECT_EQ(device_.frames[0].width, 1);
  EXPECT_EQ(device_.frames[0].style, BorderStyle::kDotted);
  EXPECT_EQ(layout_.Tables()[0].size, (Size{12 + 2, 19 + 2}));
  Draw("<table borderstyle=double><tr><td>x</td></tr></table>");
  EXPECT_EQ(layout_.Tables()[0].size, (Size{12 + 6, 19 + 6}));
  EXPECT_EQ(At("x"), (Point{3 + 3, 3 + 3}));
  Draw("<table border=3 border=0><tr><td>x</td></tr></table>");
  EXPECT_TRUE(device_.frames.empty());
}

TEST_F(TableLayoutTest, NarrowTableStretchesOrIsPlacedByItsAlignment) {
  // No requested widths: the 79 spare pixels go to both columns.
  Draw("<table><tr><td>a</td><td>b</td></tr></table>", 100);
  EXPECT_EQ(At("b"), (Point{10 + 39 + 1 + 2, 2}));

  // A requested width in every column: the table keeps its width and moves.
  const std::string cells = "><tr><td width=10>a</td><td width=10>b</td></tr></table>";
  Draw("<table align=center" + cells, 100);
  const int spare = 100 - (14 + 14 + 1);
  // The cells take the table's alignment too: "a" is centred in its 10.
  EXPECT_EQ(At("a"), (Point{spare / 2 + 2 + 2, 2}));
  Draw("<table align=right" + cells, 100);
  EXPECT_EQ(At("b"), (Point{spare + 15 + 2 + 4, 2}));
  Draw("<table" + cells, 100);
  EXPECT_EQ(At("a"), (Point{2, 2}));
}

TEST_F(TableLayoutTest, NestedTableLiesInItsCellsContentBox) {
  Draw("<table border=1><tr><td><table border=1><tr><td>in</td></tr></table></td></tr></table>");
  ASSERT_EQ(layout_.Tables().size(), 2u);
  EXPECT_EQ(layout_.Tables()[1].size, (Size{18 + 2, 19 + 2}));
  EXPECT_EQ(layout_.Tables()[0].size, (Size{20 + 6 + 2, 21 + 6 + 2}));
  // Frames: outer table, outer cell, inner table, inner cell. The outer
  // cell's content box starts 1 + 3 in.
  ASSERT_EQ(device_.frames.size(), 4u);
  EXPECT_EQ(device_.frames[2].rect, (Rect{4, 4, 24, 25}));
  EXPECT_EQ(At("in"), (Point{4 + 1 + 3, 4 + 1 + 3}));
}

TEST_F(TableLayoutTest, BackgroundsOfTableAndCells) {
  Draw("<table bgcolor=red><tr><td>a</td><td bgcolor=blue bgeffect=hgradient>b</td></tr></table>");
  ASSERT_EQ(device_.fills.size(), 3u);
  EXPECT_EQ(device_.fills[0].effect, kEffectSolid);  // a colour makes a transparent effect solid
  EXPECT_EQ(device_.fills[0].begin, Rgb(255, 0, 0));
  EXPECT_EQ(device_.fills[1].begin, Rgb(255, 0, 0));  // the cell takes the table's
  EXPECT_EQ(device_.fills[2].effect, kEffectHGradient);
  EXPECT_EQ(device_.fills[2].begin, Rgb(0, 0, 255));

  Draw("<table background=idres:5><tr><td>a</td></tr></table>");
  EXPECT_EQ(device_.tiles.size(), 1u);
  EXPECT_TRUE(device_.fills.empty());
  for (const char* text : {"<table background=idres><tr><td>a</td></tr></table>",
                           "<table background=idres:5 bgcolor=red><tr><td>a</td></tr></table>"}) {
    Draw(text);
    EXPECT_TRUE(device_.tiles.empty()) << text;
  }
  EXPECT_EQ(ParseBackgroundImage("file:c:\\a.bmp").path, "c:\\a.bmp");
  EXPECT_EQ(ParseBackgroundImage("idres:0x10").id, 16u);
  EXPECT_EQ(ParseBackgroundImage("other:5").origin, ImageOrigin::kNone);
}

TEST_F(TableLayoutTest, CellContentPlacedByItsVerticalAlignment) {
  Draw(
      "<table><tr><td height=40 valign=middle>a</td><td valign=bottom>b</td><td>c</td></tr>"
      "</table>");
  // The row is 40 + 4 high; the content box 40, the text 13. "valign" is
  // the text's vertical alignment too: at the bottom, the line's baseline
  // (9 below its top) lies on the content box's bottom.
  EXPECT_EQ(At("a").y, 2 + (40 - kLine) / 2);
  EXPECT_EQ(At("b").y, 2 + 40 - 9);
  EXPECT_EQ(At("c").y, 2);
}

TEST_F(TableLayoutTest, RowAndColumnSpansInTheLayout) {
  Draw(
      "<table><tr><td rowspan=2>tall</td><td>a</td></tr><tr><td>b</td></tr>"
      "<tr><td colspan=2>wide wide</td></tr></table>");
  const TableRecord& table = layout_.Tables()[0];
  EXPECT_EQ(table.columnWidths.size(), 2u);
  EXPECT_EQ(At("b").x, At("a").x);  // beside the tall cell
  EXPECT_EQ(At("b").y, 17 + 1 + 2);
  EXPECT_EQ(At("wide wide").y, 2 * 18 + 2);
}

}  // namespace
}  // namespace blanquet
