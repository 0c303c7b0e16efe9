#include "tooltip/html_layout.h"

#include <algorithm>

#include "tooltip/html_markup.h"
#include "tooltip/pixels.h"
#include "tooltip/scan.h"

namespace blanquet {
namespace {

constexpr std::string_view kBreakCharacters = " -.,!:;)}]?";
constexpr Colour kMagenta = Rgb(255, 0, 255);

// Tables fill their backgrounds at this granularity, untinted.
constexpr int kTableGranularity = 5;

int ClampLength(int value, int limit) { return std::clamp(value, 0, limit); }

int TrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return static_cast<int>(last == std::string_view::npos ? text.size() : text.size() - last - 1);
}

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

}  // namespace

FontDescription FontDescriptionOf(const TextStyle& style) {
  FontDescription font;
  font.size = std::clamp(style.fontSize, 1, kMaxFontSize);
  font.weight = std::clamp(style.fontWeight, 0, 1000);
  font.italic = style.italic;
  font.underline = style.underline;
  font.strikeout = style.strikeout;
  font.family = style.fontFamily;
  return font;
}

RunCut CutRun(std::string_view text, const std::vector<int>& extents, std::size_t from,
              std::int64_t space, bool lineEmpty) {
  const std::size_t size = std::min(text.size(), extents.size());
  const std::int64_t base = from > 0 && from <= size ? extents[from - 1] : 0;
  std::size_t best = std::string_view::npos;
  std::size_t fitting = from;  // end of the longest prefix that fits
  for (std::size_t i = from; i < size && extents[i] - base <= space; ++i) {
    fitting = i + 1;
    if (kBreakCharacters.find(text[i]) != std::string_view::npos) best = i;
  }
  if (best != std::string_view::npos) {
    std::size_t take = best + 1;
    while (take > from && text[take - 1] == ' ') --take;
    return RunCut{take, best + 1};
  }
  if (lineEmpty) {
    const std::size_t take = std::min(size, std::max(fitting, from + 1));
    return RunCut{take, take};
  }
  return RunCut{from, from};
}

std::string BrowserCommandLine(std::string_view command, std::string_view target) {
  if (command.empty() || target.find('"') != std::string_view::npos) return std::string();
  std::size_t cut = command.find("%1");
  if (cut != std::string_view::npos && cut > 0 && command[cut - 1] == '"') --cut;
  std::string line(command.substr(0, cut));
  line += ' ';
  const bool quote = target.find_first_of(" \t") != std::string_view::npos;
  if (quote) line += '"';
  line += target;
  if (quote) line += '"';
  return line;
}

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

// One pass over the text: the style stack, the counters that tie the draw
// pass to the records of the measure pass, and the layout of content and
// tables. Text stretches are laid out by TextFlow.
class HtmlLayout::Pass {
 public:
  Pass(HtmlLayout& layout, HtmlDevice& device, bool drawing)
      : layout_(layout), device_(device), drawing_(drawing), values_(device, layout.colours_) {}

  Size Run(const Rect& area) {
    device_.BeginPass();
    style_ = TextStyle{};
    stack_.clear();
    ApplyRule("body");
    UpdateFont();
    const Size size = LayoutContent(layout_.text_, Point{area.left, area.top}, area.Width(), 0);
    device_.EndPass();
    return size;
  }

  // Text stretches and tables one below the other: the widest by the sum
  // of their heights.
  Size LayoutContent(std::string_view text, Point origin, int areaWidth, int depth);

 private:
  friend class HtmlLayout::TextFlow;

  Size LayoutText(std::string_view text, Point origin, int areaWidth);
  Size MeasureTable(const HtmlStretch& table, int depth);
  Size DrawTable(const HtmlStretch& table, Point origin, int areaWidth, int depth);
  // A cell's background, frame and content, in the cell's style.
  void DrawCell(const Rect& box, const TableCellRecord& cell, std::string_view content, int depth);

  // The style stack. An opening tag with a key saves the current style
  // under its key; its closing tag restores it only when it is on top.
  void Push(std::string_view key) {
    stack_.push_back(style_);
    stack_.back().key = std::string(key);
  }
  void Close(std::string_view key) {
    if (stack_.empty() || stack_.back().key != key) return;
    style_ = std::move(stack_.back());
    stack_.pop_back();
  }
  // Back to the style saved at a depth of the stack, whatever the text
  // left open above it (a table, row or cell ends with its own style gone).
  void RestoreTo(std::size_t depth) {
    if (depth >= stack_.size()) return;
    style_ = std::move(stack_[depth]);
    stack_.resize(depth);
  }
  void ApplyRule(std::string_view selector) {
    layout_.sheet_.ApplyStyle(selector, style_, values_);
  }
  void UpdateFont() { device_.SelectFont(FontDescriptionOf(style_)); }

  enum class TableLevel { kTable, kRow, kCell };
  struct CellAttributes {
    int rowSpan = 1;
    int columnSpan = 1;
    bool requestedWidth = false;
  };
  // Pushes the style of a table, row or cell: its rule, then its attributes.
  CellAttributes PushTableStyle(TableLevel level, std::string_view attributes);

  HtmlLayout& layout_;
  HtmlDevice& device_;
  const bool drawing_;
  const StyleValues values_;
  TextStyle style_;
  std::vector<TextStyle> stack_;
  std::size_t lineIndex_ = 0;
  std::size_t tableIndex_ = 0;
  std::size_t animationIndex_ = 0;
  int linkCounter_ = -1;
};

// One text stretch, read chunk by chunk and set in lines.
class HtmlLayout::TextFlow {
 public:
  TextFlow(Pass& pass, Point origin, int areaWidth)
      : pass_(pass),
        layout_(pass.layout_),
        device_(pass.device_),
        drawing_(pass.drawing_),
        origin_(origin),
        areaWidth_(std::max(areaWidth, 0)),
        lineTop_(origin.y) {}

  Size Run(std::string_view text) {
    // As if enclosed in "<body>" and "</body>".
    pass_.Push("body");
    pass_.ApplyRule("body");
    pass_.UpdateFont();
    BeginLine(false);
    HtmlTokenizer tokens(text);
    HtmlToken token;
    while (tokens.Next(&token)) {
      if (token.kind == HtmlToken::Kind::kText) {
        run_.append(token.text);
        continue;
      }
      FlushRun();
      Tag(token);
    }
    FlushRun();
    EndLine(LineEnd::kText, 1);
    // Tags the text left open stay open: what follows the stretch (a table,
    // the next stretch) goes on in their style, as inline markup does.
    pass_.Close("body");
    pass_.UpdateFont();
    return Size{ClampExtent(widest_), ClampExtent(height_)};
  }

 private:
  enum class LineEnd { kBreak, kWrap, kText };

  TextStyle& Style() { return pass_.style_; }
  FontMetrics Metrics() { return device_.Metrics(); }

  // Lines.
  void BeginLine(bool wrapped) {
    x_ = 0;
    offset_ = 0;
    hasContent_ = false;
    alignSet_ = false;
    afterWrap_ = wrapped;
    blankIndex_ = 0;
    trailingBlanks_ = 0;
    trailingWidth_ = 0;
    if (!drawing_) {
      line_ = HtmlLine{};
      return;
    }
    const std::vector<HtmlLine>& lines = layout_.lines_;
    line_ = pass_.lineIndex_ < lines.size() ? lines[pass_.lineIndex_] : HtmlLine{};
    const std::int64_t width = line_.width + std::int64_t(line_.percentRules) * areaWidth_ / 100;
    std::int64_t left = origin_.x;
    if (line_.align == HorizontalAlign::kCentre) left += (areaWidth_ - width) / 2;
    if (line_.align == HorizontalAlign::kRight) left += areaWidth_ - width;
    lineLeft_ = left;
    justifyGap_ = line_.align == HorizontalAlign::kJustify && line_.wrapped && line_.blanks > 0
                      ? std::max<std::int64_t>(0, areaWidth_ - line_.width)
                      : 0;
  }

  void EndLine(LineEnd end, int count) {
    if (!drawing_) {
      if (end == LineEnd::kWrap && trailingBlanks_ > 0) {
        // Blanks ending a wrapped line are not seen: they neither widen the
        // line nor take a share of its justification.
        line_.width = ClampExtent(line_.width - trailingWidth_);
        line_.blanks -= trailingBlanks_;
      }
      if (!alignSet_) line_.align = Style().horizontalAlign;
      if (line_.ascent == 0 && line_.descent == 0) line_.ascent = Metrics().height;
      line_.wrapped = end == LineEnd::kWrap;
      layout_.lines_.push_back(line_);
    }
    // The line after the last break takes no height while it is empty.
    const bool lastAndEmpty = end == LineEnd::kText && !hasContent_;
    if (!lastAndEmpty) {
      height_ += std::int64_t(count) * (std::int64_t(line_.ascent) + line_.descent);
      widest_ = std::max<std::int64_t>(widest_, line_.width);
    }
    lineTop_ = origin_.y + height_;
    ++pass_.lineIndex_;
  }

  void NewLine(LineEnd end, int count) {
    EndLine(end, count);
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

  std::int64_t DrawX() const { return lineLeft_ + x_ + offset_; }
  int LineHeight() const { return line_.ascent + line_.descent; }

  // The top of an item `height` high with `ascent` above its baseline.
  int ItemTop(int height, int ascent, bool image) {
    const std::int64_t L = LineHeight();
    std::int64_t top = lineTop_;
    switch (Style().verticalAlign) {
      case VerticalAlign::kTop:
        break;
      case VerticalAlign::kMiddle:
        top += (L - height) / 2;
        break;
      case VerticalAlign::kBottom:
        top += image ? L - height : L - ascent;
        break;
      case VerticalAlign::kBaseline:
        top += image ? L - line_.descent - height : L - ascent - line_.descent;
        break;
    }
    return ClampExtent(top);
  }

  // The extra pixels of justification for `count` blanks from the line's
  // blank `first` on: the gap shared out, the first blanks one pixel more.
  std::int64_t JustifyExtra(int first, int count) const {
    if (justifyGap_ == 0 || count == 0) return 0;
    const std::int64_t blanks = line_.blanks;
    const std::int64_t share = justifyGap_ / blanks;
    const std::int64_t more = justifyGap_ % blanks;
    const std::int64_t end = std::min<std::int64_t>(first + count, blanks);
    if (end <= first) return 0;
    return (end - first) * share + std::max<std::int64_t>(0, std::min(end, more) - first);
  }

  void AddLink(const Rect& rect) {
    if (!drawing_ || Style().linkKind == LinkKind::kNone) return;
    layout_.links_.push_back({rect, Style().linkKind, pass_.linkCounter_, Style().linkTarget});
  }

  bool LinkHovered() {
    return Style().linkKind != LinkKind::kNone && pass_.linkCounter_ == layout_.hovered_;
  }

  // Text.
  void FlushRun() {
    if (run_.empty()) return;
    std::string run;
    run.swap(run_);
    PlaceText(std::move(run));
  }

  void PlaceText(std::string text) {
    Transform(text, Style().textTransform);
    const int maxWidth = layout_.maxWidth_;
    if (maxWidth <= 0) {
      Emit(text);
      return;
    }
    std::vector<int> extents;
    device_.TextExtents(text, &extents);
    if (extents.size() != text.size()) return;
    std::size_t from = 0;
    while (from < text.size()) {
      // A line begun by wrapping does not begin with blanks.
      if (afterWrap_ && !hasContent_) {
        while (from < text.size() && text[from] == ' ') ++from;
        if (from == text.size()) return;
      }
      const std::int64_t base = from > 0 ? extents[from - 1] : 0;
      const std::int64_t space = maxWidth - x_;
      if (extents.back() - base <= space) {
        Emit(std::string_view(text).substr(from));
        return;
      }
      const RunCut cut = CutRun(text, extents, from, space, !hasContent_);
      if (cut.take > from) Emit(std::string_view(text).substr(from, cut.take - from));
      NewLine(LineEnd::kWrap, 1);
      from = cut.resume;
    }
  }

  void Emit(std::string_view piece) {
    if (piece.empty()) return;
    const int width = device_.TextWidth(piece);
    const FontMetrics metrics = Metrics();
    const int blanks = static_cast<int>(std::count(piece.begin(), piece.end(), ' '));
    Content();
    if (!drawing_) {
      line_.width = ClampExtent(x_ + width);
      line_.blanks += blanks;
      line_.ascent = std::max(line_.ascent, metrics.ascent);
      line_.descent = std::max(line_.descent, metrics.height - metrics.ascent);
      const int trailing = TrailingBlanks(piece);
      if (trailing == static_cast<int>(piece.size())) {
        trailingBlanks_ += trailing;
        trailingWidth_ += width;
      } else {
        trailingBlanks_ = trailing;
        trailingWidth_ =
            trailing > 0 ? device_.TextWidth(piece.substr(piece.size() - trailing)) : 0;
      }
    } else {
      const std::int64_t extra = JustifyExtra(blankIndex_, blanks);
      const int top = ItemTop(metrics.height, metrics.ascent, false);
      const int left = ClampExtent(DrawX());
      const int right = ClampExtent(DrawX() + width + extra);
      device_.DrawTextRun(Point{left, top}, piece, Style(), static_cast<int>(extra), blanks);
      if (Style().overline) {
        const int thickness = Style().fontWeight >= 700 ? 2 : 1;
        device_.FillRect(Rect{left, top, right, top + thickness}, Style().textColour);
      }
      AddLink(Rect{left, top, right, top + metrics.height});
      offset_ += extra;
      blankIndex_ += blanks;
    }
    x_ += width;
  }

  // Tags.
  void Tag(const HtmlToken& token) {
    const HtmlTag* tag = FindHtmlTag(token.name);
    if (tag == nullptr) return;
    if (!tag->key.empty()) {
      if (token.closing) {
        pass_.Close(tag->key);
      } else {
        pass_.Push(tag->key);
        StyleTag(*tag, token.attributes);
      }
      pass_.UpdateFont();
      return;
    }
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

  void StyleTag(const HtmlTag& tag, std::string_view attributes) {
    TextStyle& style = Style();
    switch (tag.action) {
      case TagAction::kBold:
        style.fontWeight = std::min(style.fontWeight * 2, 900);
        break;
      case TagAction::kItalic:
        style.italic = !style.italic;
        break;
      case TagAction::kUnderline:
        style.underline = !style.underline;
        break;
      case TagAction::kStrikeout:
        style.strikeout = !style.strikeout;
        break;
      case TagAction::kFont:
        Font(attributes);
        break;
      case TagAction::kAlignLeft:
        style.horizontalAlign = HorizontalAlign::kLeft;
        break;
      case TagAction::kAlignCentre:
        style.horizontalAlign = HorizontalAlign::kCentre;
        break;
      case TagAction::kAlignRight:
        style.horizontalAlign = HorizontalAlign::kRight;
        break;
      case TagAction::kAlignJustify:
        style.horizontalAlign = HorizontalAlign::kJustify;
        break;
      case TagAction::kBaseline:
        style.verticalAlign = VerticalAlign::kBaseline;
        break;
      case TagAction::kTop:
        style.verticalAlign = VerticalAlign::kTop;
        break;
      case TagAction::kMiddle:
        style.verticalAlign = VerticalAlign::kMiddle;
        break;
      case TagAction::kBottom:
        style.verticalAlign = VerticalAlign::kBottom;
        break;
      case TagAction::kStyleRule:
        pass_.ApplyRule(tag.name);
        break;
      case TagAction::kSpan:
        Span(attributes);
        break;
      case TagAction::kLink:
        Link(attributes);
        break;
      default:
        break;
    }
  }

  void Font(std::string_view attributes) {
    TextStyle& style = Style();
    const StyleValues& values = pass_.values_;
    HtmlAttributeReader reader(attributes);
    HtmlAttribute a;
    while (reader.Next(&a)) {
      if (a.name == "face") {
        if (!a.value.empty()) style.fontFamily = std::string(a.value);
      } else if (a.name == "size") {
        style.fontSize = values.ParseLength(a.value, style.fontSize, true);
      } else if (a.name == "color") {
        style.textColour = values.ParseColour(a.value, style.textColour);
      } else if (a.name == "weight") {
        style.fontWeight = ParseFontWeight(a.value);
      } else if (a.name == "bkgnd") {
        if (a.value.empty() || a.value == "transparent") {
          style.backgroundMode = BackgroundMode::kTransparent;
        } else {
          style.backgroundMode = BackgroundMode::kOpaque;
          style.backgroundColour = values.ParseColour(a.value, style.backgroundColour);
        }
      } else if (a.name == "style") {
        FontStyleLetters(a.value, style);
      }
    }
  }

  static void FontStyleLetters(std::string_view letters, TextStyle& style) {
    bool on = true;
    for (char c : letters) {
      switch (c) {
        case '-':
          on = false;
          continue;
        case 'b':
          style.fontWeight = on ? 700 : 400;
          break;
        case 'i':
          style.italic = on;
          break;
        case 'u':
          style.underline = on;
          break;
        case 's':
          style.strikeout = on;
          break;
        case 'o':
          style.overline = on;
          break;
        default:  // "+" and anything else only separate
          break;
      }
      on = true;
    }
  }

  void Span(std::string_view attributes) {
    HtmlAttributeReader reader(attributes);
    HtmlAttribute a;
    while (reader.Next(&a)) {
      if (a.name == "class") pass_.ApplyRule("." + std::string(a.value));
    }
  }

  void Link(std::string_view attributes) {
    TextStyle& style = Style();
    style.linkKind = LinkKind::kMessage;
    style.linkTarget.clear();
    HtmlAttributeReader reader(attributes);
    HtmlAttribute a;
    while (reader.Next(&a)) {
      if (a.name == "href" || a.name == "msg") {
        style.linkKind = a.name == "href" ? LinkKind::kHyperlink : LinkKind::kMessage;
        style.linkTarget = std::string(a.value);
      }
    }
    ++pass_.linkCounter_;
    pass_.ApplyRule(pass_.linkCounter_ == layout_.hovered_ ? "a:hover" : "a:link");
  }

  void Tab(int count) {
    Content();
    const std::int64_t tab = layout_.tabWidth_;
    std::int64_t x = x_;
    x = x % tab == 0 ? x + count * tab : (x / tab + count) * tab;
    x_ = ClampExtent(x);
    trailingBlanks_ = 0;
    if (!drawing_) line_.width = static_cast<int>(x_);
  }

  void Rule(std::string_view attributes) {
    TextStyle rule = Style();
    rule.borderWidth = 1;
    layout_.sheet_.ApplyStyle("hr", rule, pass_.values_);
    int thickness = rule.borderWidth;
    Colour colour = rule.textColour;
    int percent = 100;
    int pixels = 0;
    HtmlAttributeReader reader(attributes);
    HtmlAttribute a;
    while (reader.Next(&a)) {
      if (a.name == "width") {
        if (!a.value.empty() && a.value.back() == '%') {
          percent = std::clamp(ReadDecimal(a.value), 0, 100);
          pixels = 0;
        } else {
          percent = 0;
          pixels = ClampLength(pass_.values_.ParseLength(a.value, 0, false), kMaxLayoutExtent);
        }
      } else if (a.name == "size") {
        thickness = pass_.values_.ParseLength(a.value, thickness, false);
      } else if (a.name == "color") {
        colour = pass_.values_.ParseColour(a.value, colour);
      }
    }
    thickness = ClampLength(thickness, kMaxRuleThickness);
    if (layout_.maxWidth_ > 0 && hasContent_ && x_ + pixels > layout_.maxWidth_) {
      NewLine(LineEnd::kWrap, 1);
    }
    Content();
    trailingBlanks_ = 0;
    if (!drawing_) {
      line_.percentRules = std::min(line_.percentRules + percent, 100 * 1000);
      line_.width = ClampExtent(x_ + pixels);
      line_.ascent = std::max(line_.ascent, thickness + 8);
    } else {
      const std::int64_t width = percent > 0 ? std::int64_t(percent) * areaWidth_ / 100 : pixels;
      const int y = ClampExtent(lineTop_ + LineHeight() / 2);
      const int left = ClampExtent(DrawX());
      if (thickness > 0 && width > 0) {
        device_.DrawRule(Point{left, y}, Point{ClampExtent(left + width), y}, colour, thickness);
      }
      if (percent > 0) offset_ += width;
    }
    x_ += pixels;
  }

  struct ImageTag {
    ImageSource source;
    bool haveResource = false, haveFile = false, haveLibrary = false, haveHandle = false;
    unsigned resource = 0, library = 0;
    std::uint32_t handle = 0;
    std::string file, libraryPath;
    std::string_view width, height;
    bool useMask = false;
    Colour mask = kMagenta;
    unsigned flags = 0, hotFlags = 0;
    int cx = 0, cy = 0, index = 0, speed = 0;
    bool haveCx = false, haveCy = false;
  };

  unsigned StyleLetters(std::string_view letters) const {
    const ImageShadowSettings& shadow = layout_.shadow_;
    unsigned flags = 0;
    for (char c : letters) {
      if (c == 'g') flags |= kImageGrey;
      if (c == 'd') flags |= kImageDark;
      if (c == 'l') flags |= kImageLight;
      if (c == 's' && (shadow.dx != 0 || shadow.dy != 0)) {
        flags |= shadow.blurred ? kImageSoftShadow : kImageShadow;
      }
    }
    return flags;
  }

  ImageTag ReadImageTag(ImageKind kind, std::string_view attributes) {
    ImageTag tag;
    tag.source.kind = kind;
    HtmlAttributeReader reader(attributes);
    HtmlAttribute a;
    while (reader.Next(&a)) {
      if (a.name == "idres") {
        tag.haveResource = true;
        tag.resource = ReadUnsigned(a.value);
      } else if (a.name == "file") {
        tag.haveFile = true;
        tag.file = std::string(a.value);
      } else if (a.name == "iddll") {
        tag.haveLibrary = true;
        tag.library = ReadUnsigned(a.value);
      } else if (a.name == "srcdll") {
        tag.libraryPath = std::string(a.value);
      } else if (a.name == "handle") {
        tag.haveHandle = true;
        tag.handle = ReadUnsigned(a.value);
      } else if (a.name == "mask") {
        tag.useMask = true;
        tag.mask = pass_.values_.ParseColour(a.value, kMagenta);
      } else if (a.name == "style") {
        tag.flags = tag.hotFlags = StyleLetters(a.value);
      } else if (a.name == "hotstyle") {
        tag.hotFlags = StyleLetters(a.value);
      } else if (a.name == "width") {
        tag.width = a.value;
      } else if (a.name == "height") {
        tag.height = a.value;
      } else if (a.name == "cx") {
        tag.haveCx = true;
        tag.cx = ClampLength(ReadDecimal(a.value), kMaxLayoutExtent);
      } else if (a.name == "cy") {
        tag.haveCy = true;
        tag.cy = ClampLength(ReadDecimal(a.value), kMaxLayoutExtent);
      } else if (a.name == "index") {
        tag.index = ReadDecimal(a.value);
      } else if (a.name == "speed") {
        tag.speed = ReadDecimal(a.value);
      }
    }
    // The first present of idres, file, iddll and handle.
    ImageSource& source = tag.source;
    if (tag.haveResource) {
      source.origin = ImageOrigin::kResource;
      source.id = tag.resource;
    } else if (tag.haveFile) {
      source.origin = ImageOrigin::kFile;
      source.path = tag.file;
    } else if (tag.haveLibrary) {
      source.origin = ImageOrigin::kLibrary;
      source.id = tag.library;
      source.path = tag.libraryPath;
    } else if (tag.haveHandle) {
      source.origin = ImageOrigin::kHandle;
      source.handle = tag.handle;
    }
    return tag;
  }

  // The size an image is drawn at: "width" and "height" in pixels or in
  // percent of the bitmap's own size, the system's icon size, or a strip's
  // cell (a missing cx or cy takes the other; with neither, the strip's
  // shorter side).
  Size DrawnImageSize(ImageKind kind, const ImageTag& tag, Size natural, Size* cell) const {
    Size base = natural;
    if (kind == ImageKind::kStrip) {
      if (!tag.haveCx && !tag.haveCy) {
        cell->cx = cell->cy = std::min(natural.cx, natural.cy);
      } else {
        cell->cx = tag.haveCx ? tag.cx : tag.cy;
        cell->cy = tag.haveCy ? tag.cy : tag.cx;
      }
      base = *cell;
    }
    const StyleValues& values = pass_.values_;
    auto side = [&](std::string_view length, int of) {
      return ClampLength(values.ParseLength(length.empty() ? "100%" : length, of, false),
                         kMaxImageSide);
    };
    return Size{side(tag.width, base.cx), side(tag.height, base.cy)};
  }

  void Image(ImageKind kind, std::string_view attributes) {
    const ImageTag tag = ReadImageTag(kind, attributes);
    Size natural;
    if (tag.source.origin == ImageOrigin::kNone || !device_.ImageSize(tag.source, &natural)) return;
    Size cell;
    const Size size = DrawnImageSize(kind, tag, natural, &cell);
    const int width = size.cx;
    const int height = size.cy;

    int frame = tag.index;
    if (kind == ImageKind::kStrip && tag.speed > 0) {
      const int columns = cell.cx > 0 ? natural.cx / cell.cx : 0;
      const int rows = cell.cy > 0 ? natural.cy / cell.cy : 0;
      std::vector<AnimationRecord>& animations = layout_.animations_;
      if (!drawing_) {
        animations.push_back({0, columns * rows, 0, tag.speed});
      } else if (pass_.animationIndex_ < animations.size()) {
        frame = animations[pass_.animationIndex_].frame;
      }
      ++pass_.animationIndex_;
    }

    const ImageShadowSettings& shadow = layout_.shadow_;
    const bool shadowed = ((tag.flags | tag.hotFlags) & (kImageShadow | kImageSoftShadow)) != 0;
    const int takeWidth = width + (shadowed ? std::abs(shadow.dx) : 0);
    const int takeHeight = height + (shadowed ? std::abs(shadow.dy) : 0);
    if (layout_.maxWidth_ > 0 && hasContent_ && x_ + takeWidth > layout_.maxWidth_) {
      NewLine(LineEnd::kWrap, 1);
    }
    Content();
    trailingBlanks_ = 0;
    if (!drawing_) {
      line_.width = ClampExtent(x_ + takeWidth);
      line_.ascent = std::max(line_.ascent, takeHeight);
    } else {
      const int top = ItemTop(takeHeight, takeHeight, true);
      const int left = ClampExtent(DrawX());
      ImageDrawing drawing;
      drawing.rect = Rect{left, top, left + width, top + height};
      drawing.flags = LinkHovered() ? tag.hotFlags : tag.flags;
      drawing.useMask = tag.useMask;
      drawing.mask = tag.mask;
      drawing.cell = frame;
      drawing.cellSize = cell;
      drawing.shadowDx = shadow.dx;
      drawing.shadowDy = shadow.dy;
      drawing.depthX = shadow.depthX;
      drawing.depthY = shadow.depthY;
      drawing.shadowColour = shadow.colour;
      device_.DrawImage(tag.source, drawing);
      AddLink(drawing.rect);
    }
    x_ += takeWidth;
  }

  void String(std::string_view attributes) {
    unsigned id = 0;
    HtmlAttributeReader reader(attributes);
    HtmlAttribute a;
    while (reader.Next(&a)) {
      if (a.name == "idres" || a.name == "iddll") id = ReadUnsigned(a.value);
    }
    if (id == 0) return;
    std::string text = device_.ProgramString(id);
    if (text.size() > kMaxHtmlText) text.resize(kMaxHtmlText);
    PlaceText(std::move(text));
  }

  Pass& pass_;
  HtmlLayout& layout_;
  HtmlDevice& device_;
  const bool drawing_;
  const Point origin_;
  const int areaWidth_;

  std::string run_;          // text read since the last tag
  HtmlLine line_;            // measure: being built; draw: the measured record
  std::int64_t x_ = 0;       // from the line's start, as measured
  std::int64_t offset_ = 0;  // draw: justification and percentage rules so far
  std::int64_t lineLeft_ = 0;
  std::int64_t lineTop_ = 0;
  std::int64_t justifyGap_ = 0;
  bool hasContent_ = false;
  bool alignSet_ = false;
  bool afterWrap_ = false;
  int blankIndex_ = 0;
  int trailingBlanks_ = 0;
  std::int64_t trailingWidth_ = 0;
  std::int64_t widest_ = 0;
  std::int64_t height_ = 0;
};

Size HtmlLayout::Pass::LayoutContent(std::string_view text, Point origin, int areaWidth,
                                     int depth) {
  std::int64_t width = 0;
  std::int64_t height = 0;
  for (const HtmlStretch& stretch : SplitStretches(text, depth < kMaxTableDepth)) {
    const Point at{origin.x, ClampExtent(origin.y + height)};
    Size size;
    if (!stretch.table) {
      size = LayoutText(stretch.text, at, areaWidth);
    } else if (drawing_) {
      size = DrawTable(stretch, at, areaWidth, depth);
    } else {
      size = MeasureTable(stretch, depth);
    }
    width = std::max<std::int64_t>(width, size.cx);
    height += size.cy;
  }
  return Size{ClampExtent(width), ClampExtent(height)};
}

Size HtmlLayout::Pass::LayoutText(std::string_view text, Point origin, int areaWidth) {
  return TextFlow(*this, origin, areaWidth).Run(text);
}

HtmlLayout::Pass::CellAttributes HtmlLayout::Pass::PushTableStyle(TableLevel level,
                                                                  std::string_view attributes) {
  static constexpr std::string_view kKeys[] = {"table", "tr", "td"};
  const std::string_view key = kKeys[static_cast<int>(level)];
  Push(key);
  ApplyRule(key);
  TextStyle& style = style_;
  if (level == TableLevel::kCell) style.width = style.height = 0;

  CellAttributes cell;
  HtmlAttributeReader reader(attributes);
  HtmlAttribute a;
  const bool table = level == TableLevel::kTable;
  while (reader.Next(&a)) {
    const std::string_view name = a.name;
    const std::string_view v = a.value;
    if (table && name == "cellpadding") {
      style.margin = values_.ParseLength(v, style.margin, false);
    } else if (table && name == "cellspacing") {
      style.padding = values_.ParseLength(v, style.padding, false);
    } else if (table && name == "background") {
      style.backgroundImage = std::string(v);
    } else if (name == "colspan") {
      cell.columnSpan = std::clamp(ReadDecimal(v), 1, kMaxTableSpan);
    } else if (name == "rowspan") {
      cell.rowSpan = std::clamp(ReadDecimal(v), 1, kMaxTableSpan);
    } else if (name == "border") {
      SetBorderWidth(
          style, ClampLength(values_.ParseLength(v, style.borderWidth, false), kMaxTableLength));
    } else if (name == "borderstyle") {
      SetBorderStyle(style, ParseBorderStyle(v, style.borderStyle));
    } else if (name == "bordercolor") {
      style.borderColourLight = style.borderColourDark =
          values_.ParseColour(v, style.borderColourLight);
    } else if (name == "bordercolorlight") {
      style.borderColourLight = values_.ParseColour(v, style.borderColourLight);
    } else if (name == "bordercolordark") {
      style.borderColourDark = values_.ParseColour(v, style.borderColourDark);
    } else if (name == "bgcolor") {
      style.backgroundColour = values_.ParseColour(v, style.backgroundColour);
      if (style.backgroundEffect == kEffectTransparent) style.backgroundEffect = kEffectSolid;
    } else if (name == "bgmidcolor") {
      style.backgroundMiddleColour = values_.ParseColour(v, style.backgroundMiddleColour);
    } else if (name == "bgendcolor") {
      style.backgroundEndColour = values_.ParseColour(v, style.backgroundEndColour);
    } else if (name == "bgeffect") {
      style.backgroundEffect = ParseBackgroundEffect(v, style.backgroundEffect);
    } else if (name == "align") {
      style.horizontalAlign = ParseTextAlign(v, style.horizontalAlign);
    } else if (name == "valign") {
      style.verticalAlign = ParseVerticalAlign(v, style.verticalAlign);
    } else if (level == TableLevel::kCell && name == "width") {
      style.width = values_.ParseLength(v, style.width, false);
      cell.requestedWidth = true;
    } else if (level == TableLevel::kCell && name == "height") {
      style.height = values_.ParseLength(v, style.height, false);
    }
  }

  // A border is all or nothing; only solid borders are wider than one
  // pixel, and rows and cells frame with one pixel.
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
  UpdateFont();
  return cell;
}

Size HtmlLayout::Pass::MeasureTable(const HtmlStretch& table, int depth) {
  // The record's place follows the tables' order of appearance; nested
  // tables are measured (and take later places) while this one is.
  const std::size_t index = layout_.tables_.size();
  layout_.tables_.emplace_back();
  const std::size_t saved = stack_.size();
  PushTableStyle(TableLevel::kTable, table.attributes);

  const std::vector<TableRowText> rows = ReadTableRows(table.text);
  TableRecord record;
  GridPlacer placer(static_cast<int>(rows.size()));
  std::vector<GridCell> cells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::size_t rowSaved = stack_.size();
    PushTableStyle(TableLevel::kRow, rows[r].attributes);
    for (const TableCellText& text : rows[r].cells) {
      const std::size_t cellSaved = stack_.size();
      const CellAttributes attributes = PushTableStyle(TableLevel::kCell, text.attributes);
      TableCellRecord cell;
      cell.placed =
          placer.Place(static_cast<int>(r), attributes.rowSpan, attributes.columnSpan, &cell.grid);
      if (cell.placed) {
        const Size content = LayoutContent(text.content, Point{}, 0, depth + 1);
        const int frame = 2 * (style_.borderWidth + style_.margin);
        cell.content = Size{std::max(content.cx, style_.width), content.cy};
        cell.grid.full =
            Size{ClampExtent(std::int64_t(cell.content.cx) + frame),
                 ClampExtent(std::int64_t(std::max(style_.height, content.cy)) + frame)};
        cell.grid.fixed = attributes.requestedWidth;
        cells.push_back(cell.grid);
      }
      record.cells.push_back(cell);
      RestoreTo(cellSaved);
    }
    RestoreTo(rowSaved);
  }
  UpdateFont();
  record.columnWidths = ColumnWidths(cells, placer.Columns(), &record.fixedColumns);
  record.rowHeights = RowHeights(cells, static_cast<int>(rows.size()));
  record.size = TableSize(record.columnWidths, record.rowHeights, style_.padding,
                          style_.borderStyle, style_.borderWidth);
  const Size size = record.size;
  layout_.tables_[index] = std::move(record);
  RestoreTo(saved);
  UpdateFont();
  return size;
}

Size HtmlLayout::Pass::DrawTable(const HtmlStretch& table, Point origin, int areaWidth, int depth) {
  const std::size_t index = tableIndex_++;
  if (index >= layout_.tables_.size()) return Size{};
  const TableRecord& record = layout_.tables_[index];
  const std::size_t saved = stack_.size();
  PushTableStyle(TableLevel::kTable, table.attributes);
  const TextStyle tableStyle = style_;

  // Spare width goes to the columns without a requested width; a table
  // that cannot take it is placed by its alignment.
  std::vector<int> widths = record.columnWidths;
  Rect rect{origin.x, origin.y, ClampExtent(std::int64_t(origin.x) + record.size.cx),
            ClampExtent(std::int64_t(origin.y) + record.size.cy)};
  if (record.size.cx < areaWidth) {
    const int spare = areaWidth - record.size.cx;
    const int given = StretchColumns(widths, record.fixedColumns, spare);
    rect.right += given;
    int shift = 0;
    if (tableStyle.horizontalAlign == HorizontalAlign::kCentre) shift = (spare - given) / 2;
    if (tableStyle.horizontalAlign == HorizontalAlign::kRight) shift = spare - given;
    rect.left += shift;
    rect.right += shift;
  }

  const ImageSource image = ParseBackgroundImage(tableStyle.backgroundImage);
  if (tableStyle.backgroundEffect == kEffectTransparent && image.origin != ImageOrigin::kNone) {
    device_.TileImage(rect, image);
  } else if (tableStyle.backgroundEffect != kEffectTransparent) {
    device_.FillEffect(
        rect, BackgroundFill{tableStyle.backgroundEffect, tableStyle.backgroundColour,
                             tableStyle.backgroundMiddleColour, tableStyle.backgroundEndColour,
                             kTableGranularity, 0});
  }
  if (tableStyle.borderWidth > 0) {
    device_.DrawFrame(rect, tableStyle.borderColourLight, tableStyle.borderColourDark,
                      tableStyle.borderStyle, tableStyle.borderWidth);
  }
  const int inset = TableBorderInset(tableStyle.borderStyle, tableStyle.borderWidth);
  const int spacing = tableStyle.padding;
  const std::vector<int> xs = GridLines(rect.left + inset, spacing, widths);
  const std::vector<int> ys = GridLines(rect.top + inset, spacing, record.rowHeights);

  const std::vector<TableRowText> rows = ReadTableRows(table.text);
  std::size_t cellIndex = 0;
  for (const TableRowText& row : rows) {
    const std::size_t rowSaved = stack_.size();
    PushTableStyle(TableLevel::kRow, row.attributes);
    for (const TableCellText& text : row.cells) {
      const std::size_t cellSaved = stack_.size();
      PushTableStyle(TableLevel::kCell, text.attributes);
      if (cellIndex < record.cells.size() && record.cells[cellIndex].placed) {
        const TableCellRecord& cell = record.cells[cellIndex];
        const GridCell& g = cell.grid;
        const std::size_t c = static_cast<std::size_t>(g.column);
        const std::size_t r = static_cast<std::size_t>(g.row);
        if (c + g.columnSpan < xs.size() && r + g.rowSpan < ys.size()) {
          const Rect box{xs[c], ys[r], xs[c + g.columnSpan] - spacing - 1,
                         ys[r + g.rowSpan] - spacing - 1};
          DrawCell(box, cell, text.content, depth);
        }
      }
      ++cellIndex;
      RestoreTo(cellSaved);
    }
    RestoreTo(rowSaved);
  }
  RestoreTo(saved);
  UpdateFont();
  return Size{rect.Width(), record.size.cy};
}

void HtmlLayout::Pass::DrawCell(const Rect& box, const TableCellRecord& cell,
                                std::string_view content, int depth) {
  if (style_.backgroundEffect != kEffectTransparent) {
    device_.FillEffect(box, BackgroundFill{style_.backgroundEffect, style_.backgroundColour,
                                           style_.backgroundMiddleColour,
                                           style_.backgroundEndColour, kTableGranularity, 0});
  }
  // Sunken: dark above and left, light below and right.
  if (style_.borderStyle != BorderStyle::kNone) {
    device_.DrawFrame(box, style_.borderColourDark, style_.borderColourLight, style_.borderStyle,
                      1);
  }
  const int in = style_.margin + style_.borderWidth;
  const Rect inner{box.left + in, box.top + in, box.right - in, box.bottom - in};
  const int free = inner.Height() - cell.content.cy;
  int top = inner.top;
  if (style_.verticalAlign == VerticalAlign::kMiddle) top += free / 2;
  if (style_.verticalAlign == VerticalAlign::kBottom) top += free;
  LayoutContent(content, Point{inner.left, top}, inner.Width(), depth + 1);
}

Size HtmlLayout::Measure(HtmlDevice& device, std::string_view text) {
  text_ = PrepareHtml(text.substr(0, std::min(text.size(), kMaxHtmlText)));
  lines_.clear();
  tables_.clear();
  animations_.clear();
  links_.clear();
  hovered_ = kNoLink;
  if (text_.empty()) return Size{0, 0};
  const Size size = Pass(*this, device, false).Run(Rect{});
  const int widest = maxWidth_ > 0 ? std::min(size.cx, maxWidth_) : size.cx;
  if (widest == 0 && size.cy == 0) {
    text_.clear();
    lines_.clear();
    tables_.clear();
    animations_.clear();
    return Size{1, 1};
  }
  return Size{widest + 1, size.cy + 1};
}

void HtmlLayout::Draw(HtmlDevice& device, const Rect& area) {
  // The areas are those of the last draw: a tip painted again collects
  // them again.
  links_.clear();
  if (text_.empty()) return;
  Pass(*this, device, true).Run(area);
}

const LinkArea* HtmlLayout::LinkAt(Point point) const {
  for (const LinkArea& area : links_) {
    if (area.rect.Contains(point)) return &area;
  }
  return nullptr;
}

LinkHover HtmlLayout::HoverAt(Point point) {
  LinkHover hover;
  if (const LinkArea* area = LinkAt(point)) {
    hover.changed = area->number != hovered_;
    hovered_ = area->number;
    hover.overTarget = !area->target.empty();
  } else if (hovered_ != kNoLink) {
    hover.changed = true;
    hovered_ = kNoLink;
  }
  hover.hovered = hovered_;
  return hover;
}

bool HtmlLayout::AdvanceAnimations() {
  bool advanced = false;
  for (AnimationRecord& animation : animations_) {
    if (animation.frames <= 0) continue;
    if (++animation.tick >= animation.speed) {
      animation.tick = 0;
      animation.frame = (animation.frame + 1) % animation.frames;
      advanced = true;
    }
  }
  return advanced;
}

}  // namespace blanquet
