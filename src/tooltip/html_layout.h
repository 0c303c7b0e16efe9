// The HTML drawer's layout, apart from any device: it prepares a tip's text,
// runs the measure pass once (line records, table geometry, animation
// records, the size) and the draw pass as often as the tip is painted
// (positions, drawing through the device, hyperlink areas). Both passes run
// the same walk over the text, so the draw pass cuts lines exactly where
// the measure pass did.
//
// CTipHtmlDrawer (tooltip/win/html_drawer.h) is this layout on a device
// context; tests and the fuzzer run it on a FixedHtmlDevice.
//
// Bounds (a tip's text is written by the program, but a fault in one must
// not hang or exhaust the dialog that shows it): the text is cut at
// kMaxHtmlText bytes; tables nest at most kMaxTableDepth deep (deeper table
// tags are ignored and their cells' text flows as text); spans, columns,
// counts, lengths and image sizes are held to the bounds named beside them;
// every size is held to kMaxLayoutExtent. Each pass then does work in
// proportion to the text times the table depth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "tooltip/html_device.h"
#include "tooltip/style_sheet.h"
#include "tooltip/style_values.h"
#include "tooltip/table_grid.h"
#include "tooltip/text_style.h"

namespace blanquet {

constexpr std::size_t kMaxHtmlText = 16384;
constexpr int kMaxTableDepth = 8;
constexpr int kMaxImageSide = 2048;    // drawn width or height of an image
constexpr int kMaxTableLength = 4096;  // padding, spacing, borders, requested cell sizes
constexpr int kMaxRuleThickness = 256;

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

struct LinkArea {
  Rect rect;
  LinkKind kind = LinkKind::kNone;
  int number = 0;
  std::string target;
};

struct AnimationRecord {
  int frame = 0;
  int frames = 0;
  int tick = 0;
  int speed = 0;
};

// The shadow of images with the "s" style letter.
struct ImageShadowSettings {
  int dx = 4;
  int dy = 4;
  int depthX = 7;
  int depthY = 7;
  int darkness = 50;
  Colour colour = Rgb(128, 128, 128);
  bool blurred = true;
};

struct TableCellRecord {
  bool placed = false;  // false: beyond the last column a table may have
  GridCell grid;
  Size content;  // at least the requested width
};

// A table's geometry from the measure pass, read back by the draw pass.
struct TableRecord {
  std::vector<int> columnWidths;
  std::vector<int> rowHeights;
  std::vector<bool> fixedColumns;
  std::vector<TableCellRecord> cells;  // every cell of the text, in order
  Size size;
};

// What moving the cursor over the drawn tip changed.
struct LinkHover {
  bool changed = false;     // the hovered link is another one now
  int hovered = -2;         // the link now hovered, -2 for none
  bool overTarget = false;  // the cursor is on a link with a target
};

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

// The command line that opens a hyperlink's target with a browser, from the
// browser's registered command: cut at its "%1" placeholder (or at the
// double quote before it when it stands in double quotes; the whole command
// when it has none), then a blank and the target, quoted when it holds
// blanks. Empty (nothing to run) for an empty command, or a target that
// holds a double quote and so could not be passed as one argument.
std::string BrowserCommandLine(std::string_view command, std::string_view target);

// A table's background image text: "idres:N" or "file:path", more than 5
// characters; origin kNone for anything else.
ImageSource ParseBackgroundImage(std::string_view text);

class HtmlLayout {
 public:
  static constexpr int kNoLink = -2;

  explicit HtmlLayout(ColourNames colours = ColourNames()) : colours_(std::move(colours)) {}

  void SetStyleSheet(const char* text) { sheet_.SetStyleSheet(text); }
  const StyleSheet& Sheet() const { return sheet_; }
  const ColourNames& Colours() const { return colours_; }

  // 0: no limit, lines break only where the text says.
  void SetMaxWidth(int width) { maxWidth_ = width > 0 ? width : 0; }
  int MaxWidth() const { return maxWidth_; }
  void SetTabWidth(int width) { tabWidth_ = width > 0 ? width : 1; }
  int TabWidth() const { return tabWidth_; }
  ImageShadowSettings& ImageShadow() { return shadow_; }

  // Prepares the text and measures it: (widest line + 1, height + 1), the
  // widest line held to the maximum width; (0, 0) for an empty text; a text
  // that takes no space is emptied and measures (1, 1).
  Size Measure(HtmlDevice& device, std::string_view text);
  // Draws the measured text into the area, and collects the link areas.
  void Draw(HtmlDevice& device, const Rect& area);
  const std::string& Text() const { return text_; }

  const std::vector<HtmlLine>& Lines() const { return lines_; }
  const std::vector<TableRecord>& Tables() const { return tables_; }
  const std::vector<AnimationRecord>& Animations() const { return animations_; }
  const std::vector<LinkArea>& Links() const { return links_; }

  // The first link area of the last draw that holds the point.
  const LinkArea* LinkAt(Point point) const;
  // Follows the cursor: the hovered link becomes the one under it, or none.
  LinkHover HoverAt(Point point);
  int HoveredLink() const { return hovered_; }
  // Every animation ticks; true when one moved to another frame.
  bool AdvanceAnimations();

 private:
  class Pass;
  class TextFlow;

  ColourNames colours_;
  StyleSheet sheet_;
  int maxWidth_ = 0;
  int tabWidth_ = 32;
  ImageShadowSettings shadow_;

  std::string text_;
  std::vector<HtmlLine> lines_;
  std::vector<TableRecord> tables_;
  std::vector<AnimationRecord> animations_;
  std::vector<LinkArea> links_;
  int hovered_ = kNoLink;
};

}  // namespace blanquet
