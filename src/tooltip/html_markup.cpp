/*
 * Turns a tip's text into what the layout reads. Entities are replaced, line feeds and tabs become
 * tags, and the tokenizer cuts the prepared text into text and tag tokens. Tags are looked up in a
 * fixed table, and their attribute text is read by the attribute reader or as a "=n" count.
 * SplitStretches and ReadTableRows split a text into text stretches and tables, and a table into
 * rows and cells, as views into that text. The text must outlive the tokens, stretches and cells
 * built from it.
 */
#include "tooltip/html_markup.h"

#include <algorithm>

#include "tooltip/scan.h"

namespace blanquet {
namespace {

struct Entity {
  std::string_view name;
  std::string_view bytes;
};

// In the order they are replaced; the bytes are those of the ANSI code page
// (1252), where the euro sign is 0x80 (0x88 is the circumflex accent).
constexpr Entity kEntities[] = {
    {"&amp;", "&"},      {"&bull;", "\x95"},   {"&copy;", "\xA9"}, {"&euro;", "\x80"},
    {"&gt;", ">"},       {"&iquest;", "\xBF"}, {"&lt;", "<<"},     {"&nbsp;", " "},
    {"&para;", "\xB6"},  {"&pound;", "\xA3"},  {"&quot;", "\""},   {"&reg;", "\xAE"},
    {"&trade;", "\x99"},
};

// Builds the result in a second string, and only when `from` occurs at all. The search resumes
// after each inserted replacement, so the new bytes are never searched again: "&amp;amp;" loses
// one "&amp;" and ends as "&amp;", not "&".
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t found = text.find(from);
  if (found == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (; found != std::string::npos; found = text.find(from, start)) {
    out.append(text, start, found - start);
    out.append(to);
    start = found + from.size();
  }
  out.append(text, start, std::string::npos);
  text.swap(out);
}

// Looked up by exact, case-sensitive name, first match winning. The key is what an opening tag
// saves with the style and what its closing tag must find on top. The tags with an empty key are
// objects with no content.
constexpr HtmlTag kTags[] = {
    {"b", TagAction::kBold, "bold"},
    {"i", TagAction::kItalic, "italic"},
    {"em", TagAction::kItalic, "italic"},
    {"u", TagAction::kUnderline, "underline"},
    {"s", TagAction::kStrikeout, "strikeout"},
    {"strike", TagAction::kStrikeout, "strikeout"},
    {"font", TagAction::kFont, "font"},
    {"hr", TagAction::kRule, ""},
    {"br", TagAction::kBreak, ""},
    {"t", TagAction::kTab, ""},
    {"left", TagAction::kAlignLeft, "left"},
    {"center", TagAction::kAlignCentre, "center"},
    {"right", TagAction::kAlignRight, "right"},
    {"justify", TagAction::kAlignJustify, "justify"},
    {"baseline", TagAction::kBaseline, "baseline"},
    {"top", TagAction::kTop, "top"},
    {"vcenter", TagAction::kMiddle, "vcenter"},
    {"middle", TagAction::kMiddle, "vcenter"},
    {"bottom", TagAction::kBottom, "vcenter"},
    {"bmp", TagAction::kBitmap, ""},
    {"icon", TagAction::kIcon, ""},
    {"ilst", TagAction::kImageCell, ""},
    {"string", TagAction::kString, ""},
    {"body", TagAction::kStyleRule, "body"},
    {"h1", TagAction::kStyleRule, "h1"},
    {"h2", TagAction::kStyleRule, "h2"},
    {"h3", TagAction::kStyleRule, "h3"},
    {"h4", TagAction::kStyleRule, "h4"},
    {"h5", TagAction::kStyleRule, "h5"},
    {"h6", TagAction::kStyleRule, "h6"},
    {"code", TagAction::kStyleRule, "code"},
    {"pre", TagAction::kStyleRule, "pre"},
    {"big", TagAction::kStyleRule, "big"},
    {"small", TagAction::kStyleRule, "small"},
    {"sub", TagAction::kStyleRule, "sub"},
    {"sup", TagAction::kStyleRule, "sup"},
    {"span", TagAction::kSpan, "span"},
    {"a", TagAction::kLink, "link"},
};

}  // namespace

std::string ReplaceEntities(std::string_view text) {
  std::string out(text);
  // Without an "&" no entity can match, so the copy is returned without any replacement pass.
  if (out.find('&') == std::string::npos) return out;
  for (const Entity& entity : kEntities) ReplaceAll(out, entity.name, entity.bytes);
  return out;
}

// Entities go first, so "&lt;" has already become "<<" and stays a literal "<" for the tokenizer.
// The "<br>" and "<t>" inserted here are then read as tags like any written in the text.
std::string PrepareHtml(std::string_view text) {
  const std::string replaced = ReplaceEntities(text);
  std::string out;
  out.reserve(replaced.size());
  for (char c : replaced) {
    switch (c) {
      case '\r':
        break;
      case '\n':
        out += "<br>";
        break;
      case '\t':
        out += "<t>";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlPlainText(std::string_view text) {
  const std::string prepared = PrepareHtml(text);
  HtmlTokenizer tokens(prepared);
  HtmlToken token;
  std::string plain;
  while (tokens.Next(&token)) {
    // Literal "<" tokens are text tokens of one "<", so they come through as a single "<".
    if (token.kind == HtmlToken::Kind::kText) {
      plain += token.text;
    } else if (!token.closing && token.name == "br") {
      plain += '\n';
    } else if (!token.closing && token.name == "t") {
      plain += '\t';
    }
  }
  return plain;
}

bool HtmlTokenizer::Next(HtmlToken* token) {
  while (pos_ < text_.size()) {
    const std::size_t begin = pos_;
    // A text token runs to the next "<" or to the end of the text; find returns npos there, and
    // min turns that into the text's size.
    if (text_[pos_] != '<') {
      const std::size_t next = std::min(text_.find('<', pos_), text_.size());
      pos_ = next;
      *token = HtmlToken{};
      token->kind = HtmlToken::Kind::kText;
      token->text = text_.substr(begin, next - begin);
      token->begin = begin;
      token->end = next;
      return true;
    }
    // "<<" or a final "<" is a literal "<": both characters are consumed, or only the one at the
    // end. The token's text is always that one "<".
    if (pos_ + 1 == text_.size() || text_[pos_ + 1] == '<') {
      pos_ = std::min(pos_ + 2, text_.size());
      *token = HtmlToken{};
      token->kind = HtmlToken::Kind::kText;
      token->text = text_.substr(begin, 1);
      token->begin = begin;
      token->end = pos_;
      return true;
    }
    const std::size_t close = text_.find('>', pos_ + 1);
    if (close == std::string_view::npos) {
      ++pos_;  // an unclosed tag loses its "<"; the rest is text
      continue;
    }
    std::string_view inside = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    *token = HtmlToken{};
    token->kind = HtmlToken::Kind::kTag;
    token->begin = begin;
    token->end = pos_;
    // A tag is closing only when "/" comes right after the "<", so "< /b>" gives an opening tag
    // whose name is empty.
    if (!inside.empty() && inside.front() == '/') {
      token->closing = true;
      inside.remove_prefix(1);
    }
    Scanner scan(inside);
    // For "br=3" the name is "br" and the attribute text is "=3", which ReadTagCount reads.
    token->name = scan.ReadUpTo(" \t\r\n=");
    scan.SkipBlanks();
    token->attributes = scan.Rest();
    return true;
  }
  return false;
}

bool HtmlAttributeReader::Next(HtmlAttribute* attribute) {
  // The scanner works on the rest of the text from pos_, so its positions are relative to that
  // rest, and base is added back to them.
  Scanner scan(text_.substr(std::min(pos_, text_.size())));
  const std::size_t base = pos_;
  // With no further name the reader moves to the end, so every later call also returns false.
  if (!scan.SkipToWord()) {
    pos_ = text_.size();
    return false;
  }
  *attribute = HtmlAttribute{};
  attribute->name = scan.ReadUpTo(" \t\r\n=");
  scan.SkipBlanks();
  if (scan.Peek() == '=') {
    scan.Advance();
    scan.SkipBlanks();
    const char quote = scan.Peek();
    if (quote == '"' || quote == '\'') {
      scan.Advance();
      attribute->value = scan.ReadUpTo(std::string_view(&quote, 1));
      // When the value runs to the end without its closing quote, this advance is at the end of
      // the text.
      scan.Advance();  // the closing quote, when there is one
    } else {
      attribute->value = scan.ReadUpTo(" \t\r\n");
    }
  }
  pos_ = base + scan.Position();
  return true;
}

int ReadTagCount(std::string_view attributes) {
  Scanner scan(attributes);
  scan.SkipBlanks();
  // Only "=" with a digit after it gives a count. "br=3" gives 3, "br" or "br=x" gives 1, and
  // "t=500" is held to kMaxTagCount, 100.
  if (scan.Peek() != '=') return 1;
  scan.Advance();
  scan.SkipBlanks();
  const std::string_view rest = scan.Rest();
  if (rest.empty() || !IsDigit(rest.front())) return 1;
  return std::clamp(ReadDecimal(rest), 1, kMaxTagCount);
}

const HtmlTag* FindHtmlTag(std::string_view name) {
  // A linear search of a few dozen names, done for each tag met in a pass.
  for (const HtmlTag& tag : kTags) {
    if (tag.name == name) return &tag;
  }
  return nullptr;
}

namespace {

bool IsTag(const HtmlToken& token, std::string_view name) {
  return token.kind == HtmlToken::Kind::kTag && token.name == name;
}

}  // namespace

std::vector<HtmlStretch> SplitStretches(std::string_view text, bool tables) {
  std::vector<HtmlStretch> stretches;
  HtmlTokenizer tokens(text);
  HtmlToken token;
  std::size_t textStart = 0;
  // Without tables the loop is never entered, and the text becomes a single text stretch. An empty
  // text gives no stretch at all.
  while (tables && tokens.Next(&token)) {
    // A stray closing "/table" stays inside the surrounding text stretch.
    if (!IsTag(token, "table") || token.closing) continue;
    // The text before the table is kept only when it is not empty, so a table at the start adds no
    // empty stretch.
    if (token.begin > textStart) {
      stretches.push_back({false, text.substr(textStart, token.begin - textStart), {}});
    }
    HtmlStretch table{true, {}, token.attributes};
    const std::size_t contentBegin = token.end;
    std::size_t contentEnd = text.size();
    std::size_t after = text.size();
    HtmlToken inner;
    // The same tokenizer goes on inside the table, so the outer loop resumes after the matching
    // "/table". For "a<table>x<table>y</table></table>b" this gives "a", a table holding
    // "x<table>y</table>", and "b".
    for (int depth = 1; tokens.Next(&inner);) {
      if (!IsTag(inner, "table")) continue;
      depth += inner.closing ? -1 : 1;
      // With no matching close, contentEnd and after stay at the text's end: the table takes the
      // rest of the text, and no text stretch follows.
      if (depth == 0) {
        contentEnd = inner.begin;
        after = inner.end;
        break;
      }
    }
    table.text = text.substr(contentBegin, contentEnd - contentBegin);
    stretches.push_back(table);
    textStart = after;
  }
  if (textStart < text.size()) stretches.push_back({false, text.substr(textStart), {}});
  return stretches;
}

std::vector<TableRowText> ReadTableRows(std::string_view content) {
  std::vector<TableRowText> rows;
  bool inRow = false;
  bool inCell = false;
  TableCellText cell;
  std::size_t cellBegin = 0;
  // rows.back() is safe here: inCell becomes true only inside a row, and each row is pushed when
  // it opens. A cell's content ends where the tag that closes it begins.
  auto endCell = [&](std::size_t end) {
    if (!inCell) return;
    cell.content = content.substr(cellBegin, end - cellBegin);
    rows.back().cells.push_back(cell);
    inCell = false;
  };

  HtmlTokenizer tokens(content);
  HtmlToken token;
  int nested = 0;
  while (tokens.Next(&token)) {
    if (token.kind != HtmlToken::Kind::kTag) continue;
    // A closing "/table" with no nested table open is ignored, so the count never goes below zero.
    if (token.name == "table") {
      if (!token.closing) {
        ++nested;
      } else if (nested > 0) {
        --nested;
      }
      continue;
    }
    // Tags inside a nested table stay in their cell's content:
    // "<tr><td>a<table><tr><td>b</table><td>c" gives one row with the cells
    // "a<table><tr><td>b</table>" and "c".
    if (nested > 0) continue;
    if (token.name == "tr") {
      endCell(token.begin);
      inRow = !token.closing;
      // A closing "/tr" ends the row, and a "td" after it starts no cell until the next "tr".
      if (inRow) rows.push_back({token.attributes, {}});
    } else if (token.name == "td") {
      endCell(token.begin);
      if (!token.closing && inRow) {
        inCell = true;
        cell = TableCellText{token.attributes, {}};
        cellBegin = token.end;
      }
    }
  }
  // A cell still open at the end takes the rest of the content.
  endCell(content.size());
  return rows;
}

}  // namespace blanquet
