// The tables of the tooltips' HTML, measured: the styles of table, row and
// cell from their rules and attributes, each cell's content measured as
// content of its own, and the grid worked out from the cells' sizes
// (tooltip/table_grid.h). The table's record keeps the grid, the styles and
// the cells' content for drawing; where the table lands and how far it
// stretches is decided when it is drawn, in the area it is given.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/html_markup.h"

namespace blanquet {

class HtmlMeasurePass;

constexpr int kMaxTableLength = 4096;  // padding, spacing, borders, requested cell sizes

// A table's background image text: "idres:N" or "file:path", more than 5
// characters; origin kNone for anything else.
ImageSource ParseBackgroundImage(std::string_view text);

// Measures a table stretch at a nesting depth (its cells' content one
// deeper) in the pass's style, which it leaves as it found it; its record
// goes to the pass's list, in the place of its opening tag among the tables.
Size MeasureTable(HtmlMeasurePass& pass, const HtmlStretch& table, int depth);

}  // namespace blanquet
