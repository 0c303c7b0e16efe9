// The markup: entities, preparation, tokens, attributes, the tag table, and
// the stretches and rows the table layout reads.
#include "tooltip/html_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blanquet {
namespace {

// Each case pairs raw text with what PrepareHtml returns. Unknown names and an entity without its
// semicolon pass through unchanged. CR LF and a lone LF both become a break tag, and a tab becomes
// "<t>".
TEST(Entities, ReplacedInOrderEachEverywhere) {
  const struct {
    const char* text;
    const char* prepared;
  } cases[] = {
      {"a &amp; b", "a & b"},
      {"&lt;b&gt;", "<<b>"},  // the escape of a literal "<", then ">"
      {"&amp;lt;", "<<"},     // "&amp;" goes first: "&lt;", then a literal "<"
      {"&bull;&copy;&euro;&iquest;&para;&pound;&reg;&trade;",
       "\x95\xA9\x80\xBF\xB6\xA3\xAE\x99"},  // the euro sign: 0x80 in code page 1252
      {"&quot;x&quot;&nbsp;y", "\"x\" y"},
      {"&foo; & &amp", "&foo; & &amp"},  // not entities
      {"one\r\ntwo\tthree\n", "one<br>two<t>three<br>"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrepareHtml(c.text), c.prepared) << c.text;
}

// Tags are dropped and entities decoded, a break tag becomes a newline and "<t>" a tab. Text
// without markup comes back as it was.
TEST(PlainText, WordsWithoutMarkupBreaksAndTabsKept) {
  EXPECT_EQ(HtmlPlainText("<b>Click</b> to<br>Erase &amp; <font color=red>go</font>"),
            "Click to\nErase & go");
  EXPECT_EQ(HtmlPlainText("a&lt;b<t>c\nd"), "a<b\tc\nd");
  EXPECT_EQ(HtmlPlainText("Help"), "Help");
}

// Tokens written as "text" or "<name|attributes>", "</name>".
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  HtmlTokenizer tokens(text);
  HtmlToken token;
  // Next fills the token and returns false once the input is used up. The "|" keeps an empty
  // attribute string visible in the flattened form.
  while (tokens.Next(&token)) {
    if (token.kind == HtmlToken::Kind::kText) {
      out.push_back(std::string(token.text));
    } else {
      out.push_back((token.closing ? "</" : "<") + std::string(token.name) + "|" +
                    std::string(token.attributes) + ">");
    }
  }
  return out;
}

// A doubled "<" gives a text token of one "<", and so does a "<" that ends the input. A blank
// straight after "<" leaves the name empty and puts the rest in the attributes, as "< b>" shows.
TEST(Tokenizer, TextTagsAndLiteralLessThan) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Tokens("a<<b"), (V{"a", "<", "b"}));
  EXPECT_EQ(Tokens("x<"), (V{"x", "<"}));   // the last character
  EXPECT_EQ(Tokens("a<b"), (V{"a", "b"}));  // unclosed: the "<" is dropped
  EXPECT_EQ(Tokens("<b>bold</b>"), (V{"<b|>", "bold", "</b|>"}));
  EXPECT_EQ(Tokens("<font  face='A B' size=3>"), (V{"<font|face='A B' size=3>"}));
  EXPECT_EQ(Tokens("<br=3>"), (V{"<br|=3>"}));
  // The doubled "<" is consumed first, so the ">" after "b" has no tag to close and stays in the
  // text.
  EXPECT_EQ(Tokens("<<b>"), (V{"<", "b>"}));
  EXPECT_EQ(Tokens("< b>"), (V{"<|b>"}));
  EXPECT_EQ(Tokens(""), V{});
}

TEST(Tokenizer, TokensKnowWhereTheyLie) {
  HtmlTokenizer tokens("ab<i>c");
  HtmlToken token;
  ASSERT_TRUE(tokens.Next(&token));
  ASSERT_TRUE(tokens.Next(&token));
  // begin and end are byte offsets into the input, end one past the ">": "<i>" lies from 2 to 5.
  EXPECT_EQ(token.begin, 2u);
  EXPECT_EQ(token.end, 5u);
}

std::vector<std::string> Attributes(const std::string& text) {
  std::vector<std::string> out;
  HtmlAttributeReader reader(text);
  HtmlAttribute a;
  while (reader.Next(&a)) out.push_back(std::string(a.name) + "=" + std::string(a.value));
  return out;
}

// Quotes are removed and blanks around "=" are allowed. An unterminated quote runs to the end of
// the input, and a bare name gets an empty value. A stray "=" with no name yields nothing, so "
// =5 =" reads one bare name, "5".
TEST(Attributes, QuotedUnquotedAndBare) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Attributes("face=\"Times New Roman\" size=3"), (V{"face=Times New Roman", "size=3"}));
  EXPECT_EQ(Attributes("a='x y' b = 2 c"), (V{"a=x y", "b=2", "c="}));
  EXPECT_EQ(Attributes("href=\"http://x/?a=1\""), (V{"href=http://x/?a=1"}));
  EXPECT_EQ(Attributes("msg='unterminated"), (V{"msg=unterminated"}));
  EXPECT_EQ(Attributes("  =5 ="), (V{"5="}));
}

// A missing, zero or non-numeric count gives 1, blanks after "=" are allowed, and a count too
// large is held at kMaxTagCount.
TEST(Tags, CountsAfterTheName) {
  EXPECT_EQ(ReadTagCount(""), 1);
  EXPECT_EQ(ReadTagCount("=3"), 3);
  EXPECT_EQ(ReadTagCount("= 2"), 2);
  EXPECT_EQ(ReadTagCount("=0"), 1);
  EXPECT_EQ(ReadTagCount("=x"), 1);
  EXPECT_EQ(ReadTagCount("=99999999999"), kMaxTagCount);
}

// The lookup is case-sensitive and knows neither table nor td, which SplitStretches and
// ReadTableRows handle instead. middle and bottom share the key "vcenter", and br and ilst have an
// empty key.
TEST(Tags, TableOfActionsAndKeys) {
  const struct {
    const char* name;
    TagAction action;
    const char* key;
  } cases[] = {
      {"b", TagAction::kBold, "bold"},
      {"em", TagAction::kItalic, "italic"},
      {"strike", TagAction::kStrikeout, "strikeout"},
      {"middle", TagAction::kMiddle, "vcenter"},
      {"bottom", TagAction::kBottom, "vcenter"},
      {"br", TagAction::kBreak, ""},
      {"ilst", TagAction::kImageCell, ""},
      {"h3", TagAction::kStyleRule, "h3"},
      {"a", TagAction::kLink, "link"},
      {"span", TagAction::kSpan, "span"},
  };
  for (const auto& c : cases) {
    const HtmlTag* tag = FindHtmlTag(c.name);
    ASSERT_NE(tag, nullptr) << c.name;
    EXPECT_EQ(tag->action, c.action) << c.name;
    EXPECT_EQ(tag->key, c.key) << c.name;
  }
  for (const char* unknown : {"B", "p", "table", "td", "", "bold"}) {
    EXPECT_EQ(FindHtmlTag(unknown), nullptr) << unknown;
  }
}

// Stretches written as "text" or "[attributes|content]".
std::vector<std::string> Stretches(const std::string& text, bool tables = true) {
  std::vector<std::string> out;
  // With tables off, the whole text comes back as one plain stretch.
  for (const HtmlStretch& s : SplitStretches(text, tables)) {
    out.push_back(s.table ? "[" + std::string(s.attributes) + "|" + std::string(s.text) + "]"
                          : std::string(s.text));
  }
  return out;
}

// Nested tables are matched by depth and stay as text inside the outer content. An unclosed table
// runs to the end, a stray "</table>" stays text, and "<<table>" is a literal "<" followed by
// text.
TEST(Stretches, TextAndTablesWithTheirMatchingEnds) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Stretches("a<table border=1>x</table>b"), (V{"a", "[border=1|x]", "b"}));
  EXPECT_EQ(Stretches("<table><table>in</table>out</table>"), (V{"[|<table>in</table>out]"}));
  EXPECT_EQ(Stretches("<table>unclosed<table>"), (V{"[|unclosed<table>]"}));
  EXPECT_EQ(Stretches("</table>a"), (V{"</table>a"}));
  EXPECT_EQ(Stretches("<<table>"), (V{"<<table>"}));  // a literal "<", no table
  EXPECT_EQ(Stretches("<table></table><table></table>"), (V{"[|]", "[|]"}));
  EXPECT_EQ(Stretches("a<table>x</table>", false), (V{"a<table>x</table>"}));
}

// A row ends at "</tr>" or at the next "<tr>", and a cell at "</td>" or the next "<td>". Cells
// outside any row, such as "outside" after "junk", belong to no row. A nested table stays whole in
// its cell, its own "</td>" included.
TEST(TableRows, RowsAndCellsEndAtTheirTagsOrTheNextOne) {
  const std::vector<TableRowText> rows = ReadTableRows(
      "<tr a=1><td>one</td><td c=2>two<tr><td>three<td>four</tr>"
      "junk<td>outside</td><tr><td><table><tr><td>in</td></tr></table>!</td></tr>");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].attributes, "a=1");
  ASSERT_EQ(rows[0].cells.size(), 2u);
  EXPECT_EQ(rows[0].cells[0].content, "one");
  EXPECT_EQ(rows[0].cells[1].attributes, "c=2");
  EXPECT_EQ(rows[0].cells[1].content, "two");
  ASSERT_EQ(rows[1].cells.size(), 2u);
  EXPECT_EQ(rows[1].cells[0].content, "three");
  EXPECT_EQ(rows[1].cells[1].content, "four");
  ASSERT_EQ(rows[2].cells.size(), 1u);
  EXPECT_EQ(rows[2].cells[0].content, "<table><tr><td>in</td></tr></table>!");
}

}  // namespace
}  // namespace blanquet
