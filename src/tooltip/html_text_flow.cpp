/*
 * Sets one stretch of text in lines. Run treats the text as if it were inside a body tag and
 * tokenizes it. Text between tags collects in run_ and is placed before each tag, so it takes the
 * style in force before that tag changes it. Placed text is cut at the maximum width by CutRun.
 * Style tags open and close on the pass's stack, and the other tags place rules, breaks, tabs,
 * images or program strings. BeginLine and EndLine bracket every line: the first adds the flow's
 * entry for the line, and the second appends the line record and adds its height. x_, line_ and
 * the trailing-blank counts are shared by every placing method.
 */
#include "tooltip/html_text_flow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "tooltip/html_inline_tags.h"
#include "tooltip/html_markup.h"
#include "tooltip/html_measure.h"
#include "tooltip/pixels.h"
#include "tooltip/scan.h"

namespace blanquet {
namespace {

// CutRun may cut right after any of these characters.
constexpr std::string_view kBreakCharacters = " -.,!:;)}]?";

// Example: "ab  " gives 2, "   " gives 3 and an empty text gives 0.
int TrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return static_cast<int>(last == std::string_view::npos ? text.size() : text.size() - last - 1);
}

// Only ASCII letters change; every other byte is left as it is.
void Transform(std::string& text, TextTransform transform) {
  switch (transform) {
    case TextTransform::kNone:
      return;
    case TextTransform::kUpperCase:
      for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      return;
    case TextTransform::kLowerCase:
    case TextTransform::kCapitalise:
      // Capitalise lowercases everything first, then raises a letter at the start or after a
      // space. "hELLO wORLD" becomes "Hello World", and a letter after '-' stays lower.
      text = ToLowerAscii(text);
      if (transform == TextTransform::kCapitalise) {
        for (std::size_t i = 0; i < text.size(); ++i) {
          const bool starts = i == 0 || text[i - 1] == ' ';
          if (starts && text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 32);
        }
      }
      return;
  }
}

class TextFlow {
 public:
  TextFlow(HtmlMeasurePass& pass, HtmlFlow& flow)
      : pass_(pass),
        device_(pass.Device()),
        maxWidth_(pass.Settings().maxWidth),
        flow_(flow),
        lines_(pass.List().lines) {}

  Size Run(std::string_view text) {
    // As if enclosed in "<body>" and "</body>".
    pass_.Styles().Push("body");
    pass_.ApplyRule("body");
    pass_.UpdateFont();
    // The first line is not counted as wrapped, so blanks at the start of the stretch are kept.
    BeginLine(false);
    HtmlTokenizer tokens(text);
    HtmlToken token;
    while (tokens.Next(&token)) {
      if (token.kind == HtmlToken::Kind::kText) {
        // Consecutive text tokens join into one run, so a run is cut for width as a whole.
        run_.append(token.text);
        continue;
      }
      FlushRun();
      Tag(token);
    }
    FlushRun();
    // The last line ends as kText, and EndLine gives it no height when it holds nothing.
    EndLine(LineEnd::kText, 1);
    // Tags the text left open stay open: what follows the stretch (a table,
    // the next stretch) goes on in their style, as inline markup does.
    pass_.Styles().Close("body");
    pass_.UpdateFont();
    flow_.size = Size{ClampExtent(widest_), ClampExtent(height_)};
    return flow_.size;
  }

 private:
  enum class LineEnd { kBreak, kWrap, kText };

  const TextStyle& Style() const { return pass_.Style(); }

  // Lines.
  void BeginLine(bool wrapped) {
    x_ = 0;
    hasContent_ = false;
    alignSet_ = false;
    afterWrap_ = wrapped;
    trailingBlanks_ = 0;
    trailingWidth_ = 0;
    line_ = HtmlLine{};
    // The flow's entry holds the index this line will take in the list's lines, its top y and its
    // first item. It is taken at the start because items are added after it.
    flow_.lines.push_back({lines_.size(), height_, flow_.items.size()});
  }

  void EndLine(LineEnd end, int count) {
    if (end == LineEnd::kWrap && trailingBlanks_ > 0) {
      // Blanks ending a wrapped line are not seen: they neither widen the
      // line nor take a share of its justification.
      line_.width = ClampExtent(line_.width - trailingWidth_);
      line_.blanks -= trailingBlanks_;
    }
    if (!alignSet_) line_.align = Style().horizontalAlign;
    // A line with no content still takes the font's height, so that repeated breaks each move down
    // one line.
    if (line_.ascent == 0 && line_.descent == 0) line_.ascent = device_.Metrics().height;
    line_.wrapped = end == LineEnd::kWrap;
    lines_.push_back(line_);
    // The line after the last break takes no height while it is empty.
    const bool lastAndEmpty = end == LineEnd::kText && !hasContent_;
    if (!lastAndEmpty) {
      // A break with a count advances that many line heights. For example, count 3 with ascent 12
      // and descent 4 gives 48.
      height_ += std::int64_t(count) * (std::int64_t(line_.ascent) + line_.descent);
      widest_ = std::max<std::int64_t>(widest_, line_.width);
    }
  }

  void NewLine(LineEnd end, int count) {
    EndLine(end, count);
    // A line begun by a wrap strips its leading blanks in PlaceText.
    BeginLine(end == LineEnd::kWrap);
  }

  // Something takes space on the line: the line takes the alignment in
  // force at its first item.
  void Content() {
    if (!alignSet_) {
      line_.align = Style().horizontalAlign;
      alignSet_ = true;
    }
    hasContent_ = true;
    afterWrap_ = false;
  }

  // Records an item at the current place, in the current style.
  template <typename Item>
  void AddItem(Item item) {
    // The item remembers where it starts on the line, its style and the open link's number.
    flow_.items.push_back(HtmlItem{x_, pass_.RecordStyle(), pass_.LinkNumber(), std::move(item)});
  }

  // Text.
  void FlushRun() {
    if (run_.empty()) return;
    std::string run;
    // Swapping leaves run_ empty for the next text before this run is placed.
    run.swap(run_);
    PlaceText(std::move(run));
  }

  void PlaceText(std::string text) {
    Transform(text, Style().textTransform);
    // With no positive maximum width nothing is cut; the whole text becomes one item.
    if (maxWidth_ <= 0) {
      Emit(text);
      return;
    }
    std::vector<int> extents;
    device_.TextExtents(text, &extents);
    // If the device does not give one extent per byte, the text is not placed.
    if (extents.size() != text.size()) return;
    std::size_t from = 0;
    while (from < text.size()) {
      // A line begun by wrapping does not begin with blanks.
      if (afterWrap_ && !hasContent_) {
        while (from < text.size() && text[from] == ' ') ++from;
        // A wrapped line that would begin with nothing but blanks takes nothing from this text.
        if (from == text.size()) return;
      }
      // extents are cumulative, so extents[i] - base is the width of text[from..i]. With extents
      // {5,10,15,20} and from 2, base is 10 and the rest is 10 wide.
      const std::int64_t base = from > 0 ? extents[from - 1] : 0;
      const std::int64_t space = maxWidth_ - x_;
      if (extents.back() - base <= space) {
        Emit(std::string_view(text).substr(from));
        return;
      }
      // An empty line passes lineEmpty, so at least one character is always taken and the loop
      // always moves on.
      const RunCut cut = CutRun(text, extents, from, space, !hasContent_);
      // When take equals from, nothing fits on a line that already has content. The line wraps and
      // the same text is tried again on the fresh line.
      if (cut.take > from) Emit(std::string_view(text).substr(from, cut.take - from));
      NewLine(LineEnd::kWrap, 1);
      from = cut.resume;
    }
  }

  void Emit(std::string_view piece) {
    if (piece.empty()) return;
    const int width = device_.TextWidth(piece);
    const FontMetrics metrics = device_.Metrics();
    const int blanks = static_cast<int>(std::count(piece.begin(), piece.end(), ' '));
    Content();
    line_.width = ClampExtent(x_ + width);
    line_.blanks += blanks;
    line_.ascent = std::max(line_.ascent, metrics.ascent);
    // The descent is the part of the font's height below its ascent; the line keeps the largest of
    // each.
    line_.descent = std::max(line_.descent, metrics.height - metrics.ascent);
    const int trailing = TrailingBlanks(piece);
    // A piece that is all blanks adds to the blanks ending earlier pieces. "foo " followed by " "
    // gives 2 trailing blanks.
    if (trailing == static_cast<int>(piece.size())) {
      trailingBlanks_ += trailing;
      trailingWidth_ += width;
    } else {
      trailingBlanks_ = trailing;
      // The width of just the trailing blanks is measured, so that a wrap can take it off the
      // line's width.
      trailingWidth_ = trailing > 0 ? device_.TextWidth(piece.substr(piece.size() - trailing)) : 0;
    }
    AddItem(HtmlTextItem{std::string(piece), width, metrics, blanks});
    x_ += width;
  }

  // Tags.
  void Tag(const HtmlToken& token) {
    // Tags that are not found do nothing at all.
    const HtmlTag* tag = FindHtmlTag(token.name);
    if (tag == nullptr) return;
    // Tags with a key only change the style; both their opening and closing forms are handled.
    if (!tag->key.empty()) {
      StyleTag(*tag, token);
      return;
    }
    // The closing form of a placing tag has no effect.
    if (token.closing) return;
    switch (tag->action) {
      case TagAction::kRule:
        Rule(token.attributes);
        break;
      case TagAction::kBreak:
        NewLine(LineEnd::kBreak, ReadTagCount(token.attributes));
        break;
      case TagAction::kTab:
        Tab(ReadTagCount(token.attributes));
        break;
      case TagAction::kBitmap:
        Image(ImageKind::kBitmap, token.attributes);
        break;
      case TagAction::kIcon:
        Image(ImageKind::kIcon, token.attributes);
        break;
      case TagAction::kImageCell:
        Image(ImageKind::kStrip, token.attributes);
        break;
      case TagAction::kString:
        String(token.attributes);
        break;
      default:
        break;
    }
  }

  void StyleTag(const HtmlTag& tag, const HtmlToken& token) {
    HtmlStyleStack& styles = pass_.Styles();
    if (token.closing) {
      styles.Close(tag.key);
    } else {
      styles.Push(tag.key);
      ApplyStyleTag(tag, token.attributes, styles.Change(), pass_.TagContext());
      if (tag.action == TagAction::kLink) pass_.OpenLink();
    }
    pass_.UpdateFont();
  }

  void Tab(int count) {
    Content();
    const std::int64_t tab = pass_.Settings().tabWidth;
    std::int64_t x = x_;
    // Moves to the count-th tab stop past x. With tab 32: x 0 and count 1 give 32, x 40 gives 64,
    // and x 64 with count 2 gives 128.
    x = x % tab == 0 ? x + count * tab : (x / tab + count) * tab;
    x_ = ClampExtent(x);
    // A tab ends any trailing blanks, so a later wrap takes no blanks off before it.
    trailingBlanks_ = 0;
    line_.width = static_cast<int>(x_);
  }

  void Rule(std::string_view attributes) {
    const RuleTag rule = ReadRuleTag(attributes, Style(), pass_.TagContext());
    // A rule too wide for the rest of the line wraps only when the line already holds something;
    // on an empty line it stays.
    if (maxWidth_ > 0 && hasContent_ && x_ + rule.pixels > maxWidth_) NewLine(LineEnd::kWrap, 1);
    Content();
    trailingBlanks_ = 0;
    // Percent values add up over the line, held to at most 100 * 1000, for the drawing walk to
    // share out.
    line_.percentRules = std::min(line_.percentRules + rule.percent, 100 * 1000);
    line_.width = ClampExtent(x_ + rule.pixels);
    // A rule needs at least its thickness plus 8 pixels above the baseline.
    line_.ascent = std::max(line_.ascent, rule.thickness + 8);
    AddItem(HtmlRuleItem{rule.percent, rule.pixels, rule.thickness, rule.colour});
    x_ += rule.pixels;
  }

  void Image(ImageKind kind, std::string_view attributes) {
    const ImageTag tag = ReadImageTag(kind, attributes, pass_.Values(), pass_.Settings().shadow);
    Size natural;
    // An image with no source, or whose size the device cannot give, places nothing and leaves the
    // line unchanged.
    if (tag.source.origin == ImageOrigin::kNone || !device_.ImageSize(tag.source, &natural)) return;
    HtmlImageItem image = ImageItem(tag, natural);
    if (maxWidth_ > 0 && hasContent_ && x_ + image.take.cx > maxWidth_) {
      NewLine(LineEnd::kWrap, 1);
    }
    Content();
    trailingBlanks_ = 0;
    line_.width = ClampExtent(x_ + image.take.cx);
    line_.ascent = std::max(line_.ascent, image.take.cy);
    // The advance is read before the item is moved into the list.
    const int advance = image.take.cx;
    AddItem(std::move(image));
    x_ += advance;
  }

  // How an image of that natural size is drawn and the space it takes; a
  // strip with a speed gets its animation record.
  HtmlImageItem ImageItem(const ImageTag& tag, Size natural) {
    HtmlImageItem image;
    image.source = tag.source;
    ImageDrawing& drawing = image.drawing;
    const Size size = DrawnImageSize(tag, natural, pass_.Values(), &drawing.cellSize);
    drawing.rect = Rect{0, 0, size.cx, size.cy};
    // The hover flags are chosen at measure time from whether the open link is hovered.
    drawing.flags = pass_.LinkHovered() ? tag.hotFlags : tag.flags;
    drawing.useMask = tag.useMask;
    drawing.mask = tag.mask;
    drawing.cell = tag.index;
    const ImageShadowSettings& shadow = pass_.Settings().shadow;
    drawing.shadowDx = shadow.dx;
    drawing.shadowDy = shadow.dy;
    drawing.depthX = shadow.depthX;
    drawing.depthY = shadow.depthY;
    drawing.shadowColour = shadow.colour;
    if (tag.source.kind == ImageKind::kStrip && tag.speed > 0) {
      const Size cell = drawing.cellSize;
      // The frame count is the number of whole cells in the strip. A 64x16 strip with 16x16 cells
      // gives 4 frames.
      const int columns = cell.cx > 0 ? natural.cx / cell.cx : 0;
      const int rows = cell.cy > 0 ? natural.cy / cell.cy : 0;
      std::vector<AnimationRecord>& animations = pass_.List().animations;
      image.animation = static_cast<int>(animations.size());
      animations.push_back({0, columns * rows, 0, tag.speed});
    }
    // Room for the shadow is kept when either the normal or the hover flags ask for one, so the
    // space taken does not change on hover.
    const bool shadowed = ((tag.flags | tag.hotFlags) & (kImageShadow | kImageSoftShadow)) != 0;
    image.take = Size{size.cx + (shadowed ? std::abs(shadow.dx) : 0),
                      size.cy + (shadowed ? std::abs(shadow.dy) : 0)};
    return image;
  }

  void String(std::string_view attributes) {
    const unsigned id = ReadStringTag(attributes);
    // Id 0 means no string and places nothing.
    if (id == 0) return;
    std::string text = device_.ProgramString(id);
    // A program string is cut to kMaxHtmlText bytes before it is set like any other text.
    if (text.size() > kMaxHtmlText) text.resize(kMaxHtmlText);
    PlaceText(std::move(text));
  }

  HtmlMeasurePass& pass_;
  HtmlDevice& device_;
  const int maxWidth_;
  HtmlFlow& flow_;
  std::vector<HtmlLine>& lines_;

  std::string run_;     // text read since the last tag
  HtmlLine line_;       // the line being set
  std::int64_t x_ = 0;  // from the line's start
  bool hasContent_ = false;
  bool alignSet_ = false;
  bool afterWrap_ = false;
  int trailingBlanks_ = 0;
  std::int64_t trailingWidth_ = 0;
  std::int64_t widest_ = 0;
  std::int64_t height_ = 0;
};

}  // namespace

RunCut CutRun(std::string_view text, const std::vector<int>& extents, std::size_t from,
              std::int64_t space, bool lineEmpty) {
  // Only as many characters as there are extents are considered. base falls back to 0 when from
  // lies past them.
  const std::size_t size = std::min(text.size(), extents.size());
  const std::int64_t base = from > 0 && from <= size ? extents[from - 1] : 0;
  std::size_t best = std::string_view::npos;
  std::size_t fitting = from;  // end of the longest prefix that fits
  // The scan stops at the first character whose end passes space. For "ab cd" with extents
  // {5,10,13,18,23} and space 15, the blank at 2 is best and 'c' at 18 stops it.
  for (std::size_t i = from; i < size && extents[i] - base <= space; ++i) {
    fitting = i + 1;
    if (kBreakCharacters.find(text[i]) != std::string_view::npos) best = i;
  }
  if (best != std::string_view::npos) {
    // In that example take is trimmed from 3 to 2 and resume is 3, so "ab" is taken and "cd"
    // starts the next line.
    std::size_t take = best + 1;
    while (take > from && text[take - 1] == ' ') --take;
    return RunCut{take, best + 1};
  }
  if (lineEmpty) {
    // With no break character, an empty line takes what fits but at least one character. If even
    // 'a' is wider than space, take is 1.
    const std::size_t take = std::min(size, std::max(fitting, from + 1));
    return RunCut{take, take};
  }
  // Nothing is taken; the caller wraps and retries on a fresh line.
  return RunCut{from, from};
}

Size MeasureTextFlow(HtmlMeasurePass& pass, std::string_view text, HtmlFlow* flow) {
  return TextFlow(pass, *flow).Run(text);
}

}  // namespace blanquet
