// The markup of the tooltip texts: the entities, the preparation of a text
// for layout, its tokens (text and tags with their attribute text), the
// attribute pairs, and the table of tags the text layout knows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace blanquet {

// Replaces the entities one after another, each everywhere in the text:
// "&amp;" first, so that "&amp;lt;" ends as "&lt;" and then as a literal "<".
// "&lt;" becomes "<<", the markup's own escape for a literal "<".
std::string ReplaceEntities(std::string_view text);

// A text made ready for the passes: entities replaced, carriage returns
// removed, every line feed turned into "<br>" and every tab into "<t>".
std::string PrepareHtml(std::string_view text);

// What a text says without its markup: its words, a line feed for every
// "br" and a tab for every "t" (the name a screen reader gives a tip).
std::string HtmlPlainText(std::string_view text);

struct HtmlToken {
  enum class Kind { kText, kTag };
  Kind kind = Kind::kText;
  // kText: characters to output as they are (a literal "<" is a token of
  // its own, one "<" long).
  std::string_view text;
  // kTag: the name (exact, without the "/" of a closing tag) and the
  // attribute text after it, leading blanks removed.
  bool closing = false;
  std::string_view name;
  std::string_view attributes;
  // Where the token lies in the text: [begin, end).
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Reads a prepared text token by token. A "<" followed by another "<", or
// as the last character, is a literal "<" (both characters consumed); any
// other "<" opens a tag that runs to the next ">", and is dropped when there
// is none. A tag's name ends at the first blank or "=".
class HtmlTokenizer {
 public:
  explicit HtmlTokenizer(std::string_view text) : text_(text) {}
  // The next token; false at the end of the text.
  bool Next(HtmlToken* token);
  std::size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

struct HtmlAttribute {
  std::string_view name;
  std::string_view value;  // empty when the attribute has no "=" value
};

// Reads attribute text as name=value pairs: a name starts at a letter, a
// digit or "." and ends at a blank or "="; a value in single or double
// quotes runs to the same quote (or the end), any other value to the next
// blank. Blanks around the "=" are allowed.
class HtmlAttributeReader {
 public:
  explicit HtmlAttributeReader(std::string_view text) : text_(text) {}
  bool Next(HtmlAttribute* attribute);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The count written after a tag name as "=n" ("br=3", "t=2"): 1 without it,
// and kept within 1..kMaxTagCount so that a stray large number cannot move
// a tip's layout into the millions of pixels.
constexpr int kMaxTagCount = 100;
int ReadTagCount(std::string_view attributes);

// What a tag of the text layout does. The numbers are the tag table's
// action codes.
enum class TagAction : int {
  kBold = 1,
  kItalic = 2,
  kUnderline = 3,
  kStrikeout = 4,
  kFont = 5,
  kRule = 6,
  kBreak = 7,
  kTab = 8,
  kAlignLeft = 9,
  kAlignCentre = 10,
  kAlignRight = 11,
  kAlignJustify = 12,
  kBaseline = 13,
  kTop = 14,
  kMiddle = 15,
  kBottom = 16,
  kBitmap = 17,
  kIcon = 18,
  kImageCell = 19,
  kString = 20,
  kStyleRule = 21,
  kSpan = 22,
  kLink = 23,
};

struct HtmlTag {
  std::string_view name;
  TagAction action;
  // What an opening tag stores with the style it saves, and what a closing
  // tag must find on top of the stack. Empty for objects without content,
  // which never touch the stack.
  std::string_view key;
};

// The tag of that exact (lower-case) name; null for a name the text layout
// does not know (including "table", "tr" and "td", which the table layout
// reads).
const HtmlTag* FindHtmlTag(std::string_view name);

// A stretch of a text: text up to the next table, or a table from its
// opening tag to the closing tag that matches it (nested tables counted),
// or to the end of the text when none does.
struct HtmlStretch {
  bool table = false;
  std::string_view text;        // the text, or the table's content
  std::string_view attributes;  // the table's attribute text
};
// The stretches of a text; without `tables` the whole text is one text
// stretch.
std::vector<HtmlStretch> SplitStretches(std::string_view text, bool tables);

struct TableCellText {
  std::string_view attributes;
  std::string_view content;
};
struct TableRowText {
  std::string_view attributes;
  std::vector<TableCellText> cells;
};
// The rows of a table's content and the cells of each, skipping nested
// tables (they stay in their cell's content). A row ends at its "/tr", at
// the next "tr" or at the end; a cell at its "/td", at the next "td" or
// "tr", at its row's "/tr" or at the end. Cells outside any row and text
// between cells are ignored.
std::vector<TableRowText> ReadTableRows(std::string_view content);

}  // namespace blanquet
