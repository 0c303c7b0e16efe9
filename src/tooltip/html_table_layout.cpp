/*
 * Measures one table stretch for the display list. The table's style goes on the pass's style
 * stack, first its rule and then its attributes. Each row and then each cell pushes its own style
 * on top. A cell is placed in the grid, and only placed cells have their content measured, one
 * depth deeper. The stack is wound back to its saved depth after every cell, every row and the
 * whole table, so tags left open inside a cell do not leak out. The placed cells' sizes then give
 * the column widths, row heights and table size. The record is written into the table slot
 * reserved before any nested table could take one.
 */
#include "tooltip/html_table_layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tooltip/html_measure.h"
#include "tooltip/scan.h"
#include "tooltip/table_grid.h"

namespace blanquet {
namespace {

// The values index kKeys in PushTableStyle, so their order must stay kTable, kRow, kCell to match
// "table", "tr", "td".
enum class TableLevel { kTable, kRow, kCell };

// Spans stay 1 and requestedWidth stays false unless a cell's own attributes set them.
struct CellAttributes {
  int rowSpan = 1;
  int columnSpan = 1;
  bool requestedWidth = false;
};

// One attribute of a table, row or cell tag, read into the style (spans and
// a requested width into `cell`).
void ReadTableAttribute(TableLevel level, const HtmlAttribute& a, const StyleValues& values,
                        TextStyle& style, CellAttributes& cell) {
  const std::string_view name = a.name;
  const std::string_view v = a.value;
  const bool table = level == TableLevel::kTable;
  // cellpadding is kept in margin, which MeasureCell counts on both sides of a cell. cellspacing
  // is kept in padding, which MeasureTable passes to TableSize.
  if (table && name == "cellpadding") {
    style.margin = values.ParseLength(v, style.margin, false);
  } else if (table && name == "cellspacing") {
    style.padding = values.ParseLength(v, style.padding, false);
  } else if (table && name == "background") {
    style.backgroundImage = std::string(v);
  } else if (name == "colspan") {
    // A span below 1 becomes 1 and one above kMaxTableSpan becomes kMaxTableSpan, so the grid
    // never sees a zero or runaway span.
    cell.columnSpan = std::clamp(ReadDecimal(v), 1, kMaxTableSpan);
  } else if (name == "rowspan") {
    cell.rowSpan = std::clamp(ReadDecimal(v), 1, kMaxTableSpan);
  } else if (name == "border") {
    // The border length is held to kMaxTableLength (4096) before it is stored.
    SetBorderWidth(style,
                   ClampLength(values.ParseLength(v, style.borderWidth, false), kMaxTableLength));
  } else if (name == "borderstyle") {
    SetBorderStyle(style, ParseBorderStyle(v, style.borderStyle));
  } else if (name == "bordercolor") {
    // One colour sets both the light and dark edges; the light one is the fallback when parsing
    // fails.
    style.borderColourLight = style.borderColourDark =
        values.ParseColour(v, style.borderColourLight);
  } else if (name == "bordercolorlight") {
    style.borderColourLight = values.ParseColour(v, style.borderColourLight);
  } else if (name == "bordercolordark") {
    style.borderColourDark = values.ParseColour(v, style.borderColourDark);
  } else if (name == "bgcolor") {
    style.backgroundColour = values.ParseColour(v, style.backgroundColour);
    // A transparent background turns solid so that the colour shows. Gradient effects set earlier
    // are kept as they are.
    if (style.backgroundEffect == kEffectTransparent) style.backgroundEffect = kEffectSolid;
  } else if (name == "bgmidcolor") {
    style.backgroundMiddleColour = values.ParseColour(v, style.backgroundMiddleColour);
  } else if (name == "bgendcolor") {
    style.backgroundEndColour = values.ParseColour(v, style.backgroundEndColour);
  } else if (name == "bgeffect") {
    style.backgroundEffect = ParseBackgroundEffect(v, style.backgroundEffect);
  } else if (name == "align") {
    style.horizontalAlign = ParseTextAlign(v, style.horizontalAlign);
  } else if (name == "valign") {
    style.verticalAlign = ParseVerticalAlign(v, style.verticalAlign);
  } else if (level == TableLevel::kCell && name == "width") {
    style.width = values.ParseLength(v, style.width, false);
    // The width is marked as requested even when parsing keeps the old value. MeasureCell turns
    // this flag into grid.fixed.
    cell.requestedWidth = true;
  } else if (level == TableLevel::kCell && name == "height") {
    style.height = values.ParseLength(v, style.height, false);
  }
}

// A border is all or nothing; only solid borders are wider than one pixel,
// and rows and cells frame with one pixel. Lengths are held to their bound.
void SettleTableStyle(TextStyle& style, bool table) {
  // For example, a table with border 3 in dotted style draws 1 pixel wide, and a row with a solid
  // border 3 also draws 1. A solid border of 0 ends up with no style and no width.
  style.borderWidth = ClampLength(style.borderWidth, kMaxTableLength);
  if (style.borderStyle == BorderStyle::kNone || style.borderWidth == 0) {
    style.borderStyle = BorderStyle::kNone;
    style.borderWidth = 0;
  } else if (style.borderStyle != BorderStyle::kSolid || !table) {
    style.borderWidth = 1;
  }
  style.margin = ClampLength(style.margin, kMaxTableLength);
  style.padding = ClampLength(style.padding, kMaxTableLength);
  style.width = ClampLength(style.width, kMaxTableLength);
  style.height = ClampLength(style.height, kMaxTableLength);
}

// Pushes the style of a table, row or cell: its rule, then its attributes.
CellAttributes PushTableStyle(HtmlMeasurePass& pass, TableLevel level,
                              std::string_view attributes) {
  // Indexed by TableLevel, which selects both the style key and the rule.
  static constexpr std::string_view kKeys[] = {"table", "tr", "td"};
  const std::string_view key = kKeys[static_cast<int>(level)];
  pass.Styles().Push(key);
  pass.ApplyRule(key);
  TextStyle& style = pass.Styles().Change();
  // Cleared after the rule is applied, so only the cell's own width and height attributes can set
  // them. MeasureCell treats 0 as no minimum.
  if (level == TableLevel::kCell) style.width = style.height = 0;

  CellAttributes cell;
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  while (reader.Next(&a)) ReadTableAttribute(level, a, pass.Values(), style, cell);
  // Settling after all attributes are read makes the result independent of whether border or
  // borderstyle comes first.
  SettleTableStyle(style, level == TableLevel::kTable);
  // The font follows the new style before any content of this level is measured.
  pass.UpdateFont();
  return cell;
}

// A placed cell's content, measured one level deeper, and its full size
// with margins and borders. The cell draws in the style it opened with;
// its size counts with the style its content leaves.
void MeasureCell(HtmlMeasurePass& pass, std::string_view content, bool requestedWidth, int depth,
                 TableCellRecord* cell) {
  cell->style = pass.RecordStyle();
  const Size size = pass.Content(content, depth + 1, &cell->blocks);
  const TextStyle& style = pass.Style();
  // Example: border 1 and margin 2 give a frame of 6. Content of 40x12 with width 0 and height 0
  // then gives a full size of 46x18.
  const int frame = 2 * (style.borderWidth + style.margin);
  cell->content = Size{std::max(size.cx, style.width), size.cy};
  // The sums are made in 64 bits and clamped, so very large content cannot overflow int.
  cell->grid.full = Size{ClampExtent(std::int64_t(cell->content.cx) + frame),
                         ClampExtent(std::int64_t(std::max(style.height, size.cy)) + frame)};
  cell->grid.fixed = requestedWidth;
}

// Every cell of the rows, each in its row's and its own style, into the
// record; returns the grid entries of the placed ones.
std::vector<GridCell> MeasureCells(HtmlMeasurePass& pass, const std::vector<TableRowText>& rows,
                                   int depth, GridPlacer& placer, TableRecord* record) {
  HtmlStyleStack& styles = pass.Styles();
  std::vector<GridCell> placed;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Saved before the row's style is pushed, so restoring drops both the row style and anything
    // its cells left open.
    const std::size_t rowSaved = styles.Depth();
    PushTableStyle(pass, TableLevel::kRow, rows[r].attributes);
    for (const TableCellText& text : rows[r].cells) {
      const std::size_t cellSaved = styles.Depth();
      const CellAttributes attributes = PushTableStyle(pass, TableLevel::kCell, text.attributes);
      TableCellRecord cell;
      // A cell the placer refuses is still recorded, so record->cells keeps one entry per cell
      // text in order. It is neither measured nor returned in the grid entries.
      cell.placed =
          placer.Place(static_cast<int>(r), attributes.rowSpan, attributes.columnSpan, &cell.grid);
      if (cell.placed) {
        MeasureCell(pass, text.content, attributes.requestedWidth, depth, &cell);
        placed.push_back(cell.grid);
      }
      record->cells.push_back(std::move(cell));
      styles.RestoreTo(cellSaved);
    }
    styles.RestoreTo(rowSaved);
  }
  return placed;
}

}  // namespace

// Texts of 5 characters or fewer get origin kNone. "file:a.bmp" becomes a file path "a.bmp". A
// text with neither prefix also stays kNone.
ImageSource ParseBackgroundImage(std::string_view text) {
  ImageSource source;
  if (text.size() <= 5) return source;
  if (text.substr(0, 6) == "idres:") {
    source.origin = ImageOrigin::kResource;
    source.id = ReadUnsigned(text.substr(6));
  } else if (text.substr(0, 5) == "file:") {
    source.origin = ImageOrigin::kFile;
    source.path = std::string(text.substr(5));
  }
  return source;
}

Size MeasureTable(HtmlMeasurePass& pass, const HtmlStretch& table, int depth) {
  // The record's place follows the tables' order of appearance; nested
  // tables are measured (and take later places) while this one is.
  HtmlDisplayList& list = pass.List();
  // The slot is reserved before the cells are measured, so nested tables append after it. The
  // record is written back by index because the vector may reallocate meanwhile.
  const std::size_t index = list.tables.size();
  list.tables.emplace_back();
  const std::size_t saved = pass.Styles().Depth();
  PushTableStyle(pass, TableLevel::kTable, table.attributes);
  TableRecord record;
  record.style = pass.RecordStyle();
  record.backgroundImage = ParseBackgroundImage(pass.Style().backgroundImage);

  const std::vector<TableRowText> rows = ReadTableRows(table.text);
  GridPlacer placer(static_cast<int>(rows.size()));
  const std::vector<GridCell> cells = MeasureCells(pass, rows, depth, placer, &record);
  // The cells' styles are restored by now, so the font is brought back to the table's own style.
  pass.UpdateFont();
  const TextStyle& style = pass.Style();
  // The widths come from the placed cells and the placer's column count; fixedColumns receives the
  // columns with a requested width.
  record.columnWidths = ColumnWidths(cells, placer.Columns(), &record.fixedColumns);
  record.rowHeights = RowHeights(cells, static_cast<int>(rows.size()));
  // The table size adds the spacing held in padding and the table's border around the columns and
  // rows.
  record.size = TableSize(record.columnWidths, record.rowHeights, style.padding, style.borderStyle,
                          style.borderWidth);
  const Size size = record.size;
  list.tables[index] = std::move(record);
  // Winding back to the depth saved before the table's style drops that style and anything left
  // open inside the table.
  pass.Styles().RestoreTo(saved);
  pass.UpdateFont();
  return size;
}

}  // namespace blanquet
