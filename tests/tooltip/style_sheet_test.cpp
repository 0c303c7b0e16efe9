/*
 * Tests StyleSheet, which keeps selector rules in order and applies them to a TextStyle through
 * StyleValues. A fresh sheet holds seventeen default rules. `Text()` gives them back as "selector
 * {declarations}" with "\r\n" after each rule. `SetStyleSheet` swaps the rules for parsed text,
 * and a null argument brings the defaults back. Each test gets a new fixture, so changes from one
 * test never reach another.
 */
#include "tooltip/style_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace blanquet {
namespace {

class StyleSheetTest : public ::testing::Test {
 protected:
  FixedStyleMetrics metrics_{16, 7, 96};
  ColourNames colours_;
  // Members are built in the order they are declared, so `metrics_` and `colours_` must stay above
  // `values_`, which is built from them.
  StyleValues values_{metrics_, colours_};
  StyleSheet sheet_;
};

struct Rule {
  const char* selector;
  const char* declarations;
};

// The default sheet, rule by rule, as the drawer's documentation gives it.
const Rule kDefaultRules[] = {
    {"body", "font-size: 10pt; color:black; font-family:Verdana"},
    {"p", "font-size: 10pt; color:black; font-family:Verdana; font-weight:bold"},
    {"h1", "font-size: 14pt; color:black; font-family:Verdana; font-weight:bold"},
    {"h2", "font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold"},
    {"h3", "font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold"},
    {"h4", "font-size: 10pt; color:black; font-family:Verdana; font-weight:bold"},
    {"h5", "font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold"},
    {"h6", "font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal"},
    {"pre", "font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb"},
    {"code", "color:#990000; font-family:Arial"},
    {"a:link", "text-decoration:none; color:blue"},
    {"a:hover", "text-decoration:underline; color:blue"},
    {"sub", "font-size:65%; vertical-align:bottom"},
    {"sup", "font-size:65%; vertical-align:top"},
    {"big", "font-size:125%"},
    {"small", "font-size:75%"},
    {".cpp-comment", "color:green; font-style:italic"},
};

TEST_F(StyleSheetTest, DefaultSheetIsTheSeventeenRulesInOrder) {
  std::string text;
  for (const Rule& rule : kDefaultRules) {
    // The expected text has each rule followed by "\r\n", including the last one, so `Text()` must
    // end with that pair.
    text += std::string(rule.selector) + " {" + rule.declarations + "}\r\n";
    const std::string* found = sheet_.Find(rule.selector);
    ASSERT_NE(found, nullptr) << rule.selector;
    EXPECT_EQ(*found, rule.declarations);
  }
  EXPECT_EQ(sheet_.RuleCount(), 17u);
  EXPECT_EQ(sheet_.Text(), text);
}

TEST_F(StyleSheetTest, DefaultRulesResolveToStyles) {
  TextStyle body;
  ASSERT_TRUE(sheet_.ApplyStyle("body", body, values_));
  // 10pt at 96 pixels per inch is 10 * 96 / 72 = 13.3, which gives 13.
  EXPECT_EQ(body.fontSize, 13);  // 10pt at 96 pixels per inch
  EXPECT_EQ(body.fontFamily, "verdana");

  TextStyle h6;
  // The percentage in "h6" is taken of the style's current size, so the test sets that first: 65%
  // of 20 is 13.
  h6.fontSize = 20;
  h6.fontWeight = 700;
  sheet_.ApplyStyle("h6", h6, values_);
  EXPECT_EQ(h6.fontSize, 13);
  EXPECT_EQ(h6.fontWeight, 400);
  EXPECT_EQ(h6.textColour, Rgb(0x62, 0x62, 0x62));

  TextStyle pre;
  sheet_.ApplyStyle("pre", pre, values_);
  // 9pt is 9 * 96 / 72 = 12.
  EXPECT_EQ(pre.fontSize, 12);
  EXPECT_EQ(pre.fontFamily, "courier");
  EXPECT_EQ(pre.backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(pre.backgroundColour, Rgb(0xFB, 0xED, 0xBB));

  TextStyle hover;
  sheet_.ApplyStyle("A:Hover", hover, values_);  // selectors in any case
  EXPECT_TRUE(hover.underline);
  EXPECT_EQ(hover.textColour, Rgb(0, 0, 255));

  TextStyle sub;
  sub.fontSize = 20;
  sheet_.ApplyStyle("sub", sub, values_);
  EXPECT_EQ(sub.fontSize, 13);
  EXPECT_EQ(sub.verticalAlign, VerticalAlign::kBottom);

  TextStyle comment;
  sheet_.ApplyStyle(".cpp-comment", comment, values_);
  EXPECT_TRUE(comment.italic);
  // The name "green" is 0x80 in the green byte, not 255.
  EXPECT_EQ(comment.textColour, Rgb(0, 0x80, 0));
}

TEST_F(StyleSheetTest, UnknownSelectorChangesNothing) {
  TextStyle style;
  style.fontSize = 21;
  EXPECT_FALSE(sheet_.ApplyStyle("table", style, values_));
  EXPECT_EQ(style.fontSize, 21);
}

TEST_F(StyleSheetTest, LaterRuleReplacesEarlierOneWhateverTheCase) {
  // "H1" and "h1" are the same selector, so there are only two rules, and the later "h1" replaces
  // the earlier declarations.
  sheet_.SetStyleSheet("H1 {color:red} p {color:green}\r\nh1 {color:blue}");
  EXPECT_EQ(sheet_.RuleCount(), 2u);
  ASSERT_NE(sheet_.Find("h1"), nullptr);
  EXPECT_EQ(*sheet_.Find("h1"), "color:blue");
  EXPECT_EQ(sheet_.Find("body"), nullptr);  // a sheet replaces the default one

  // A null sheet brings back the seventeen defaults. An empty string leaves no rules at all.
  sheet_.SetStyleSheet(nullptr);
  EXPECT_EQ(sheet_.RuleCount(), 17u);
}

TEST_F(StyleSheetTest, RulesMayRunOverSeveralLines) {
  // Line breaks and blanks between a selector, its braces and its declarations are skipped.
  sheet_.SetStyleSheet("td\r\n{\r\n  color: red;\r\n  margin: 4px\r\n}\r\n.note{color:teal}");
  TextStyle td;
  ASSERT_TRUE(sheet_.ApplyStyle("td", td, values_));
  EXPECT_EQ(td.textColour, Rgb(255, 0, 0));
  EXPECT_EQ(td.margin, 4);
  TextStyle note;
  ASSERT_TRUE(sheet_.ApplyStyle(".note", note, values_));
  EXPECT_EQ(note.textColour, Rgb(0, 0x80, 0x80));
}

TEST_F(StyleSheetTest, UnfinishedRulesAreIgnored) {
  // Stray semicolons before a rule are skipped. A rule with no closing brace is dropped.
  sheet_.SetStyleSheet(";; h2 {color:red} h3 {color:blue");
  ASSERT_NE(sheet_.Find("h2"), nullptr);
  EXPECT_EQ(*sheet_.Find("h2"), "color:red");
  EXPECT_EQ(sheet_.Find("h3"), nullptr);
  sheet_.SetStyleSheet("");
  EXPECT_EQ(sheet_.RuleCount(), 0u);
}

}  // namespace
}  // namespace blanquet
