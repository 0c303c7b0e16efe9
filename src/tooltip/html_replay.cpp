/*
 * Draws a measured display list into an area without reading markup. Content stacks blocks from
 * top to bottom. A flow places each line by its alignment and draws its items, text, rules and
 * images, carrying along the line the extra width that justification and percent rules add. A
 * table is widened to the area, filled and framed, then each placed cell draws its own blocks
 * through Content again. Each drawn text or image in a link style adds its rectangle to the link
 * areas. Animation records give the frame an image draws.
 */
#include "tooltip/html_replay.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "tooltip/table_grid.h"

namespace blanquet {
namespace {

// Tables fill their backgrounds at this granularity, untinted.
constexpr int kTableGranularity = 5;

BackgroundFill TableBackgroundOf(const TextStyle& style) {
  return BackgroundFill{
      style.backgroundEffect,    style.backgroundColour, style.backgroundMiddleColour,
      style.backgroundEndColour, kTableGranularity,      0};
}

// A line as it is drawn: where it starts in the area, and what
// justification and the rules in percent have added along it so far.
struct LinePlace {
  const HtmlLine& line;
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t areaWidth = 0;
  std::int64_t justifyGap = 0;  // the pixels justification shares out
  std::int64_t offset = 0;
  int blankIndex = 0;  // the line's blanks drawn so far
};

// Percent rules count toward the width only here, because their size depends on the area. With an
// area of 200, line.width 120 and percentRules 10, the width is 140: centred lines move 30 right,
// right-aligned lines move 60.
LinePlace PlaceLine(const HtmlLine& line, Point origin, std::int64_t top, int areaWidth) {
  LinePlace place{line, origin.x, origin.y + top, areaWidth};
  const std::int64_t width = line.width + std::int64_t(line.percentRules) * areaWidth / 100;
  if (line.align == HorizontalAlign::kCentre) place.left += (areaWidth - width) / 2;
  if (line.align == HorizontalAlign::kRight) place.left += areaWidth - width;
  // Only wrapped lines with blanks are justified, so a paragraph's last line stays at its width. A
  // line wider than the area gets no gap.
  if (line.align == HorizontalAlign::kJustify && line.wrapped && line.blanks > 0) {
    place.justifyGap = std::max<std::int64_t>(0, std::int64_t(areaWidth) - line.width);
  }
  return place;
}

// The extra pixels of justification for the next `count` blanks of the
// line: the gap shared out, the first blanks one pixel more.
std::int64_t JustifyExtra(const LinePlace& place, int count) {
  // With a gap of 7 over 3 blanks, each blank gets 2 and the first gets 1 more. An item holding
  // blanks 0 and 1 gets 2*2+1 = 5, and the next item, holding blank 2, gets 2.
  const std::int64_t gap = place.justifyGap;
  if (gap == 0 || count == 0) return 0;
  const std::int64_t first = place.blankIndex;
  const std::int64_t blanks = place.line.blanks;
  const std::int64_t share = gap / blanks;
  const std::int64_t more = gap % blanks;
  const std::int64_t end = std::min<std::int64_t>(first + count, blanks);
  if (end <= first) return 0;
  return (end - first) * share + std::max<std::int64_t>(0, std::min(end, more) - first);
}

// The top of an item `height` high with `ascent` above its baseline.
int ItemTop(const LinePlace& place, VerticalAlign align, int height, int ascent, bool image) {
  const HtmlLine& line = place.line;
  // L is the line's height. Its baseline lies at line.ascent, which is L - line.descent, below the
  // top.
  const std::int64_t L = line.ascent + line.descent;
  std::int64_t top = place.top;
  switch (align) {
    case VerticalAlign::kTop:
      break;
    case VerticalAlign::kMiddle:
      top += (L - height) / 2;
      break;
    case VerticalAlign::kBottom:
      top += image ? L - height : L - ascent;
      break;
    case VerticalAlign::kBaseline:
      // On the baseline, a text's baseline meets the line's, and an image's bottom sits on it.
      // With ascent 12 and descent 4, a text whose ascent is 9 starts 16-4-9 = 3 below the line's
      // top.
      top += image ? L - line.descent - height : L - ascent - line.descent;
      break;
  }
  return ClampExtent(top);
}

// A table's rectangle: its measured size, in a wider area stretched by
// giving the spare width to its columns (into `widths`); what they cannot
// take places it by its alignment.
Rect PlaceTable(const TableRecord& record, HorizontalAlign align, Point origin, int areaWidth,
                std::vector<int>* widths) {
  Rect rect{origin.x, origin.y, ClampExtent(std::int64_t(origin.x) + record.size.cx),
            ClampExtent(std::int64_t(origin.y) + record.size.cy)};
  // A table only grows: one as wide as the area or wider keeps its measured size at the origin.
  if (record.size.cx < areaWidth) {
    const int spare = areaWidth - record.size.cx;
    const int given = StretchColumns(*widths, record.fixedColumns, spare);
    rect.right += given;
    int shift = 0;
    if (align == HorizontalAlign::kCentre) shift = (spare - given) / 2;
    if (align == HorizontalAlign::kRight) shift = spare - given;
    rect.left += shift;
    rect.right += shift;
  }
  return rect;
}

class Replay {
 public:
  Replay(const HtmlDisplayList& list, HtmlDevice& device,
         const std::vector<AnimationRecord>& animations, std::vector<LinkArea>& links)
      : list_(list), device_(device), animations_(animations), links_(links) {}

  // Content at `origin` in an area `areaWidth` wide: its blocks one below
  // the other.
  void Content(const std::vector<HtmlBlock>& blocks, Point origin, int areaWidth) {
    // Heights are summed in 64 bits and clamped for each block, as in measuring.
    std::int64_t height = 0;
    for (const HtmlBlock& block : blocks) {
      const Point at{origin.x, ClampExtent(origin.y + height)};
      if (block.table) {
        const TableRecord& table = list_.tables[block.index];
        Table(table, at, areaWidth);
        height += table.size.cy;
      } else {
        const HtmlFlow& flow = list_.flows[block.index];
        // A negative area width is drawn as 0 wide.
        Flow(flow, at, std::max(areaWidth, 0));
        height += flow.size.cy;
      }
    }
  }

 private:
  const TextStyle& StyleOf(std::size_t index) const { return list_.styles[index]; }

  void Flow(const HtmlFlow& flow, Point origin, int areaWidth) {
    for (std::size_t i = 0; i < flow.lines.size(); ++i) {
      const HtmlFlowLine& line = flow.lines[i];
      // A line's items run from its firstItem up to the next line's, and the last line's run to
      // the end of the flow's items.
      const std::size_t end =
          i + 1 < flow.lines.size() ? flow.lines[i + 1].firstItem : flow.items.size();
      // Each line starts a fresh place, so justification and percent-rule offsets never carry into
      // the next line.
      LinePlace place = PlaceLine(list_.lines[line.record], origin, line.top, areaWidth);
      for (std::size_t k = line.firstItem; k < end; ++k) Item(flow.items[k], place);
    }
  }

  void Item(const HtmlItem& item, LinePlace& place) {
    if (const auto* text = std::get_if<HtmlTextItem>(&item.what)) {
      Text(item, *text, place);
    } else if (const auto* rule = std::get_if<HtmlRuleItem>(&item.what)) {
      Rule(item, *rule, place);
    } else if (const auto* image = std::get_if<HtmlImageItem>(&item.what)) {
      Image(item, *image, place);
    }
  }

  void Text(const HtmlItem& item, const HtmlTextItem& text, LinePlace& place) {
    const TextStyle& style = StyleOf(item.style);
    // The blanks in this run take their share of the gap. The run is drawn that much wider, and
    // every later item on the line is pushed right by it.
    const std::int64_t extra = JustifyExtra(place, text.blanks);
    const FontMetrics& metrics = text.metrics;
    const int top = ItemTop(place, style.verticalAlign, metrics.height, metrics.ascent, false);
    const std::int64_t x = place.left + item.x + place.offset;
    const int left = ClampExtent(x);
    const int right = ClampExtent(x + text.width + extra);
    device_.SelectFont(FontDescriptionOf(style));
    device_.DrawTextRun(Point{left, top}, text.text, style, static_cast<int>(extra), text.blanks);
    if (style.overline) {
      // A bold weight, 700 or more, gets a two-pixel overline.
      const int thickness = style.fontWeight >= 700 ? 2 : 1;
      device_.FillRect(Rect{left, top, right, top + thickness}, style.textColour);
    }
    AddLink(item, style, Rect{left, top, right, top + metrics.height});
    place.offset += extra;
    place.blankIndex += text.blanks;
  }

  void Rule(const HtmlItem& item, const HtmlRuleItem& rule, LinePlace& place) {
    const std::int64_t width =
        rule.percent > 0 ? std::int64_t(rule.percent) * place.areaWidth / 100 : rule.pixels;
    const int lineHeight = place.line.ascent + place.line.descent;
    const int y = ClampExtent(place.top + lineHeight / 2);
    const int left = ClampExtent(place.left + item.x + place.offset);
    if (rule.thickness > 0 && width > 0) {
      device_.DrawRule(Point{left, y}, Point{ClampExtent(left + width), y}, rule.colour,
                       rule.thickness);
    }
    // Only a rule in percent moves the items after it, by the width it took in this area.
    if (rule.percent > 0) place.offset += width;
  }

  void Image(const HtmlItem& item, const HtmlImageItem& image, LinePlace& place) {
    const TextStyle& style = StyleOf(item.style);
    // The image's height serves as its ascent, so its placing follows the image branch of ItemTop.
    const int top = ItemTop(place, style.verticalAlign, image.take.cy, image.take.cy, true);
    const int left = ClampExtent(place.left + item.x + place.offset);
    ImageDrawing drawing = image.drawing;
    drawing.rect =
        Rect{left, top, left + image.drawing.rect.Width(), top + image.drawing.rect.Height()};
    // An animated image draws the frame its record holds now; an index outside the records keeps
    // the measured cell.
    if (image.animation >= 0 && static_cast<std::size_t>(image.animation) < animations_.size()) {
      drawing.cell = animations_[static_cast<std::size_t>(image.animation)].frame;
    }
    device_.DrawImage(image.source, drawing);
    AddLink(item, style, drawing.rect);
  }

  void AddLink(const HtmlItem& item, const TextStyle& style, const Rect& rect) {
    if (style.linkKind == LinkKind::kNone) return;
    links_.push_back({rect, style.linkKind, item.link, style.linkTarget});
  }

  void Table(const TableRecord& record, Point origin, int areaWidth) {
    const TextStyle& style = StyleOf(record.style);
    // A copy, because PlaceTable stretches the widths for this area only.
    std::vector<int> widths = record.columnWidths;
    const Rect rect = PlaceTable(record, style.horizontalAlign, origin, areaWidth, &widths);
    const ImageSource& image = record.backgroundImage;
    // A transparent table draws its background image, tiled, when it has one. Any other effect
    // fills, and a transparent table with no image draws no background.
    if (style.backgroundEffect == kEffectTransparent && image.origin != ImageOrigin::kNone) {
      device_.TileImage(rect, image);
    } else if (style.backgroundEffect != kEffectTransparent) {
      device_.FillEffect(rect, TableBackgroundOf(style));
    }
    if (style.borderWidth > 0) {
      device_.DrawFrame(rect, style.borderColourLight, style.borderColourDark, style.borderStyle,
                        style.borderWidth);
    }
    const int inset = TableBorderInset(style.borderStyle, style.borderWidth);
    const int spacing = style.padding;
    const std::vector<int> xs = GridLines(rect.left + inset, spacing, widths);
    const std::vector<int> ys = GridLines(rect.top + inset, spacing, record.rowHeights);
    for (const TableCellRecord& cell : record.cells) {
      if (!cell.placed) continue;
      const GridCell& g = cell.grid;
      const std::size_t c = static_cast<std::size_t>(g.column);
      const std::size_t r = static_cast<std::size_t>(g.row);
      // A cell is drawn only when the grid lines reach past its span. Its box ends one pixel
      // before the spacing that precedes the next line.
      if (c + g.columnSpan < xs.size() && r + g.rowSpan < ys.size()) {
        Cell(
            Rect{xs[c], ys[r], xs[c + g.columnSpan] - spacing - 1, ys[r + g.rowSpan] - spacing - 1},
            cell);
      }
    }
  }

  // A cell's background, frame and content, in the cell's style.
  void Cell(const Rect& box, const TableCellRecord& cell) {
    const TextStyle& style = StyleOf(cell.style);
    if (style.backgroundEffect != kEffectTransparent) {
      device_.FillEffect(box, TableBackgroundOf(style));
    }
    // Sunken: dark above and left, light below and right.
    if (style.borderStyle != BorderStyle::kNone) {
      device_.DrawFrame(box, style.borderColourDark, style.borderColourLight, style.borderStyle, 1);
    }
    // The margin and border width are taken off all four sides, and the rest is the area of the
    // cell's blocks.
    const int in = style.margin + style.borderWidth;
    const Rect inner{box.left + in, box.top + in, box.right - in, box.bottom - in};
    // The free height places middle and bottom aligned content. It is negative when the content is
    // taller than the box.
    const int free = inner.Height() - cell.content.cy;
    int top = inner.top;
    if (style.verticalAlign == VerticalAlign::kMiddle) top += free / 2;
    if (style.verticalAlign == VerticalAlign::kBottom) top += free;
    Content(cell.blocks, Point{inner.left, top}, inner.Width());
  }

  const HtmlDisplayList& list_;
  HtmlDevice& device_;
  const std::vector<AnimationRecord>& animations_;
  std::vector<LinkArea>& links_;
};

}  // namespace

void ReplayHtml(const HtmlDisplayList& list, HtmlDevice& device, const Rect& area,
                const std::vector<AnimationRecord>& animations, std::vector<LinkArea>* links) {
  // The walk draws between the device's pass calls. It appends to `links` and does not empty it
  // first.
  device.BeginPass();
  Replay(list, device, animations, *links)
      .Content(list.blocks, Point{area.left, area.top}, area.Width());
  device.EndPass();
}

}  // namespace blanquet
