// The HTML layout on a device of fixed metrics: the style stack, lines and
// their cutting, alignment and justification, tabs, vertical placement,
// rules, images, strings, links, animations, and the bounds on bad input.
#include "tooltip/html_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_device.h"
#include "tooltip/html_markup.h"
#include "tooltip/html_text_flow.h"
#include "tooltip/pixels.h"

namespace blanquet {
namespace {

class HtmlLayoutTest : public ::testing::Test {
 protected:
  HtmlLayoutTest() {
    device_.AddImage({ImageKind::kBitmap, ImageOrigin::kResource, 5, "", 0}, {40, 20});
    device_.AddImage({ImageKind::kIcon, ImageOrigin::kResource, 7, "", 0}, {32, 32});
    device_.AddImage({ImageKind::kStrip, ImageOrigin::kFile, 0, "strip.bmp", 0}, {64, 16});
    device_.AddImage({ImageKind::kBitmap, ImageOrigin::kHandle, 0, "", 0x1234}, {10, 10});
    device_.AddImage({ImageKind::kBitmap, ImageOrigin::kLibrary, 3, "art.dll", 0}, {8, 8});
    device_.AddString(12, "from resources");
  }
  Size Draw(const std::string& text, int areaWidth = -1) {
    return MeasureAndDraw(layout_, device_, text, areaWidth);
  }
  const DrawnText& Text(const std::string& text) {
    const DrawnText* drawn = device_.Text(text);
    if (drawn == nullptr) {
      ADD_FAILURE() << "not drawn: " << text;
      static const DrawnText none{};
      return none;
    }
    return *drawn;
  }

  HtmlLayout layout_;
  RecordingDevice device_;
};

TEST_F(HtmlLayoutTest, MeasuredSizes) {
  const struct {
    const char* text;
    int maxWidth;
    Size size;
  } cases[] = {
      {"", 0, {0, 0}},
      {"abc", 0, {3 * kChar + 1, kLine + 1}},
      {"ab\ncd", 0, {2 * kChar + 1, 2 * kLine + 1}},
      {"ab<br>", 0, {2 * kChar + 1, kLine + 1}},          // the empty last line takes nothing
      {"ab<br><br>", 0, {2 * kChar + 1, 2 * kLine + 1}},  // an empty line between
      {"ab<br=3>cd", 0, {2 * kChar + 1, 4 * kLine + 1}},
      {"aaaa bbbb cccc", 30, {4 * kChar + 1, 3 * kLine + 1}},  // wrapped at the blanks
      {"<bmp idres=5>", 10, {10 + 1, 20 + 1}},                 // held to the maximum width
  };
  for (const auto& c : cases) {
    layout_.SetMaxWidth(c.maxWidth);
    EXPECT_EQ(layout_.Measure(device_, c.text), c.size) << c.text;
  }
}

TEST_F(HtmlLayoutTest, WithoutMaximumWidthALongTextStaysOnOneLine) {
  const std::string text(300, 'x');
  EXPECT_EQ(layout_.Measure(device_, text + " " + text), (Size{601 * kChar + 1, kLine + 1}));
  EXPECT_EQ(layout_.Lines().size(), 1u);
}

TEST_F(HtmlLayoutTest, TextThatTakesNoSpaceIsEmptied) {
  EXPECT_EQ(layout_.Measure(device_, "<b></b><i>"), (Size{1, 1}));
  EXPECT_TRUE(layout_.Text().empty());
  device_.Clear();
  layout_.Draw(device_, Rect{0, 0, 50, 50});
  EXPECT_TRUE(device_.texts.empty());
}

TEST_F(HtmlLayoutTest, DoubledLessThanAndItsEntityDrawOneLessThan) {
  for (const char* text : {"a<<b", "a&lt;b", "a&amp;lt;b"}) {
    Draw(text);
    EXPECT_EQ(device_.TextsInOrder(), std::vector<std::string>{"a<b"}) << text;
  }
}

TEST_F(HtmlLayoutTest, StyleStackRestoresOnlyMatchingKeys) {
  Draw("<b><b>x</b>y</b>z");
  EXPECT_EQ(Text("x").style.fontWeight, 900);  // 400 doubled twice, held at 900
  EXPECT_EQ(Text("y").style.fontWeight, 800);
  EXPECT_EQ(Text("z").style.fontWeight, 400);

  Draw("<i>x</b>y</i>z");
  EXPECT_TRUE(Text("y").style.italic);  // the unmatched closing tag is ignored
  EXPECT_FALSE(Text("z").style.italic);

  Draw("<bottom>x</vcenter>y");  // "bottom" saves its style under "vcenter"
  EXPECT_EQ(Text("x").style.verticalAlign, VerticalAlign::kBottom);
  EXPECT_EQ(Text("y").style.verticalAlign, VerticalAlign::kBaseline);

  Draw("<u><s>x</u>y");  // "u" is not on top: nothing closes
  EXPECT_TRUE(Text("y").style.underline);
  EXPECT_TRUE(Text("y").style.strikeout);
}

TEST_F(HtmlLayoutTest, FontAttributesAndStyleLetters) {
  Draw("<font face=Arial size=3 color=#ff0000 weight=bold bkgnd=yellow style=ui-b>x</font>y");
  const DrawnText& x = Text("x");
  EXPECT_EQ(x.font.family, "Arial");
  EXPECT_EQ(x.font.size, 12);  // size step 3
  EXPECT_EQ(x.style.textColour, Rgb(255, 0, 0));
  EXPECT_EQ(x.font.weight, 400);  // "bold", then switched off by "-b"
  EXPECT_TRUE(x.font.underline);
  EXPECT_TRUE(x.font.italic);
  EXPECT_EQ(x.style.backgroundMode, BackgroundMode::kOpaque);
  EXPECT_EQ(x.style.backgroundColour, Rgb(255, 255, 0));
  EXPECT_EQ(Text("y").font.family, "verdana");  // declarations are read in lower case
  EXPECT_EQ(Text("y").style.backgroundMode, BackgroundMode::kTransparent);

  Draw("<font style=o>ab</font><font style=bo>cd</font>");
  ASSERT_EQ(device_.rects.size(), 2u);  // overlines along the runs' tops
  EXPECT_EQ(device_.rects[0].rect, (Rect{0, 0, 2 * kChar, 1}));
  EXPECT_EQ(device_.rects[1].rect.Height(), 2);  // bold: two pixels
}

TEST_F(HtmlLayoutTest, StyleSheetTagsSpansAndTransforms) {
  layout_.SetStyleSheet(
      "body {font-size: 10pt} h1 {font-size: 14pt; font-weight: bold}"
      ".up {text-transform: uppercase} .cap {text-transform: capitalize}");
  Draw("<h1>t</h1><span class=up>abc</span><span class=cap>hello wORLD</span>");
  EXPECT_EQ(Text("t").font.size, 18);
  EXPECT_EQ(Text("t").font.weight, 700);
  EXPECT_NE(device_.Text("ABC"), nullptr);
  EXPECT_NE(device_.Text("Hello World"), nullptr);
}

TEST_F(HtmlLayoutTest, BreaksMoveDownByTheLineHeight) {
  Draw("a\nb<br=3>c<br>d");
  EXPECT_EQ(Text("b").at, (Point{0, kLine}));
  EXPECT_EQ(Text("c").at, (Point{0, 4 * kLine}));
  EXPECT_EQ(Text("d").at, (Point{0, 5 * kLine}));
}

TEST(CutRun, LongestFittingPrefixAtABreakCharacter) {
  auto cut = [](const std::string& text, std::size_t from, int space, bool empty) {
    std::vector<int> extents;
    for (std::size_t i = 0; i < text.size(); ++i) extents.push_back(int(i + 1) * kChar);
    const RunCut c = CutRun(text, extents, from, space, empty);
    return std::make_pair(c.take, c.resume);
  };
  using P = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(cut("aaaa bbbb", 0, 30, false), (P{4, 5}));     // "aaaa " fits; its blank left out
  EXPECT_EQ(cut("ab-cd ef", 0, 36, false), (P{5, 6}));      // the longest: "ab-cd "
  EXPECT_EQ(cut("ab-cd ef", 0, 18, false), (P{3, 3}));      // "ab-" keeps its hyphen
  EXPECT_EQ(cut("f(x) y", 0, 24, false), (P{4, 4}));        // ")" breaks too
  EXPECT_EQ(cut("abcdef", 0, 20, true), (P{3, 3}));         // a word cut where it must be
  EXPECT_EQ(cut("abcdef", 0, 2, true), (P{1, 1}));          // at least one character
  EXPECT_EQ(cut("abcdef", 0, 20, false), (P{0, 0}));        // or moved to the next line
  EXPECT_EQ(cut("xx aaaa bbbb", 3, 30, false), (P{7, 8}));  // counted from `from`
  EXPECT_EQ(cut("a   b", 0, 24, false), (P{1, 4}));
}

TEST(BrowserCommand, CutAtThePlaceholderThenTheTarget) {
  const struct {
    const char* command;
    const char* target;
    const char* line;
  } cases[] = {
      {"\"C:\\b\\browser.exe\" -new \"%1\"", "http://x", "\"C:\\b\\browser.exe\" -new  http://x"},
      {"browser.exe %1 -x", "http://x", "browser.exe  http://x"},
      {"browser.exe", "http://x", "browser.exe http://x"},
      {"browser.exe \"%1\"", "C:\\my page.htm", "browser.exe  \"C:\\my page.htm\""},
      {"", "http://x", ""},               // nothing registered
      {"browser.exe", "a\" & b \"", ""},  // no target that breaks out of its quotes
  };
  for (const auto& c : cases)
    EXPECT_EQ(BrowserCommandLine(c.command, c.target), c.line) << c.command;
}

TEST_F(HtmlLayoutTest, WrappedLinesNeitherEndNorBeginWithBlanks) {
  layout_.SetMaxWidth(30);
  Draw("<b>aaaa</b> bbbb cc");
  EXPECT_EQ(device_.TextsInOrder(), (std::vector<std::string>{"aaaa", "bbbb", "cc"}));
  EXPECT_EQ(Text("bbbb").at, (Point{0, kLine}));
  EXPECT_EQ(Text("cc").at, (Point{0, 2 * kLine}));

  // "bb " ends its line: the blank neither widens it nor is justified.
  Draw("aa bb <b>ccc</b>");
  EXPECT_EQ(device_.TextsInOrder(), (std::vector<std::string>{"aa", "bb ", "ccc"}));
  EXPECT_EQ(layout_.Lines()[1].width, 2 * kChar);
  EXPECT_EQ(layout_.Lines()[1].blanks, 0);
}

TEST_F(HtmlLayoutTest, AlignmentIsTheOneInForceAtTheLinesFirstItem) {
  Draw("<center>ab</center><br>cd<br><right>ef</right>", 100);
  EXPECT_EQ(Text("ab").at.x, (100 - 2 * kChar) / 2);
  EXPECT_EQ(Text("cd").at.x, 0);
  EXPECT_EQ(Text("ef").at.x, 100 - 2 * kChar);
}

TEST_F(HtmlLayoutTest, JustifiedLinesSpreadTheGapOverTheirBlanks) {
  layout_.SetMaxWidth(60);
  Draw("<justify>aa <b>bb</b> cc dd ee</justify>", 60);
  // Line 1 "aa bb cc" is 48 wide with two blanks: 6 more pixels each.
  EXPECT_EQ(Text("aa ").justifyExtra, 6);
  EXPECT_EQ(Text("aa ").justifyBreaks, 1);
  EXPECT_EQ(Text("bb").at.x, 3 * kChar + 6);
  EXPECT_EQ(Text(" cc").at.x, 5 * kChar + 6);
  EXPECT_EQ(Text(" cc").justifyExtra, 6);
  // The last line of the paragraph is not justified.
  EXPECT_EQ(Text("dd ee").justifyExtra, 0);

  // An odd gap: the first blanks take one pixel more.
  Draw("<justify>a <i>b</i> c dddddddddd</justify>", 61);
  EXPECT_EQ(Text("a ").justifyExtra, 16);  // 31 pixels over two blanks
  EXPECT_EQ(Text(" c").justifyExtra, 15);

  // A line ended by a break is not justified.
  Draw("<justify>a b<br>c</justify>", 60);
  EXPECT_EQ(Text("a b").justifyExtra, 0);
}

TEST_F(HtmlLayoutTest, TabsMoveToTheNextStops) {
  Draw("a<t>b<br><t=2>c<br>d<t=2>e");
  EXPECT_EQ(Text("b").at.x, 32);
  EXPECT_EQ(Text("c").at.x, 64);  // on a stop: two stops on
  EXPECT_EQ(Text("e").at.x, 64);  // to the next stop, then one more
  layout_.SetTabWidth(10);
  Draw("abc\td");
  EXPECT_EQ(Text("d").at.x, 20);
}

TEST_F(HtmlLayoutTest, VerticalPlacementWithinTheLine) {
  // A 26-pixel font sets the line: ascent 19, descent 7, height 26.
  Draw("<font size=26px>B</font>x<top>t</top><vcenter>m</vcenter><bottom>o</bottom>");
  EXPECT_EQ(Text("B").at.y, 0);
  EXPECT_EQ(Text("x").at.y, 26 - 9 - 7);  // on the line's baseline
  EXPECT_EQ(Text("t").at.y, 0);
  EXPECT_EQ(Text("m").at.y, (26 - kLine) / 2);
  EXPECT_EQ(Text("o").at.y, 26 - 9);  // its baseline on the line's bottom

  // Images against their own height.
  Draw("x<bmp idres=5><top><bmp idres=5></top><middle><bmp handle=0x1234></middle>");
  ASSERT_EQ(device_.images.size(), 3u);
  EXPECT_EQ(device_.images[0].drawing.rect.top, 0);  // 24 - 4 - 20
  EXPECT_EQ(Text("x").at.y, 24 - 9 - 4);
  EXPECT_EQ(device_.images[1].drawing.rect.top, 0);
  EXPECT_EQ(device_.images[2].drawing.rect.top, (24 - 10) / 2);
}

TEST_F(HtmlLayoutTest, RulesSpanTheirWidthAtTheMiddleOfTheLine) {
  EXPECT_EQ(Draw("<hr>", 100), (Size{1, 9 + 1}));  // thickness 1: the line is 1 + 8 high
  ASSERT_EQ(device_.rules.size(), 1u);
  EXPECT_EQ(device_.rules[0].from, (Point{0, 4}));
  EXPECT_EQ(device_.rules[0].to, (Point{100, 4}));
  EXPECT_EQ(device_.rules[0].thickness, 1);
  EXPECT_EQ(device_.rules[0].colour, Rgb(0, 0, 0));

  EXPECT_EQ(Draw("<hr width=40 size=3 color=red>", 100), (Size{41, 12}));
  EXPECT_EQ(device_.rules[0].to.x - device_.rules[0].from.x, 40);
  EXPECT_EQ(device_.rules[0].thickness, 3);
  EXPECT_EQ(device_.rules[0].colour, Rgb(255, 0, 0));

  // A percentage rule counts in the line's width when it is placed.
  Draw("<center><hr width=50%></center>", 100);
  EXPECT_EQ(device_.rules[0].from.x, 25);
  EXPECT_EQ(device_.rules[0].to.x, 75);

  layout_.SetStyleSheet("hr {color: green; border-width: 2px}");
  Draw("<hr>", 10);
  EXPECT_EQ(device_.rules[0].thickness, 2);
  EXPECT_EQ(device_.rules[0].colour, Rgb(0, 128, 0));
}

TEST_F(HtmlLayoutTest, ImageSizesSourcesAndStyles) {
  const struct {
    const char* text;
    Rect rect;
  } cases[] = {
      {"<bmp idres=5>", {0, 0, 40, 20}},
      {"<bmp idres=5 width=50% height=10>", {0, 0, 20, 10}},
      {"<icon idres=7 width=50%>", {0, 0, 16, 32}},       // of the system's icon size
      {"<ilst file=strip.bmp index=2>", {0, 0, 16, 16}},  // cells: the strip's height
      {"<ilst file=strip.bmp cx=32 height=50%>", {0, 0, 32, 16}},
      {"<bmp iddll=3 srcdll=art.dll>", {0, 0, 8, 8}},
      {"<bmp handle=4660>", {0, 0, 10, 10}},
      {"<bmp idres=5 handle=0x1234>", {0, 0, 40, 20}},  // idres comes first
      {"<bmp idres=5 width=99999999>", {0, 0, kMaxImageSide, 20}},
  };
  for (const auto& c : cases) {
    Draw(c.text);
    ASSERT_EQ(device_.images.size(), 1u) << c.text;
    EXPECT_EQ(device_.images[0].drawing.rect, c.rect) << c.text;
  }
  Draw("<ilst file=strip.bmp index=2 cx=16 cy=16>");
  EXPECT_EQ(device_.images[0].drawing.cell, 2);
  EXPECT_EQ(device_.images[0].drawing.cellSize, (Size{16, 16}));

  // Transparency, and the styles; a shadow takes 4 more pixels each way.
  EXPECT_EQ(Draw("<bmp idres=5 mask style=gs>"), (Size{45, 25}));
  const ImageDrawing& d = device_.images[0].drawing;
  EXPECT_TRUE(d.useMask);
  EXPECT_EQ(d.mask, Rgb(255, 0, 255));
  EXPECT_EQ(d.flags, unsigned{kImageGrey | kImageSoftShadow});
  EXPECT_EQ(d.shadowDx, 4);
  Draw("<bmp idres=5 mask=#010203>");
  EXPECT_EQ(device_.images[0].drawing.mask, Rgb(1, 2, 3));
}

TEST_F(HtmlLayoutTest, ImagesThatCannotBeLoadedTakeNoSpace) {
  EXPECT_EQ(Draw("a<bmp idres=99><icon file=none.ico><ilst>b"), (Size{2 * kChar + 1, kLine + 1}));
  EXPECT_EQ(Text("b").at.x, kChar);
  EXPECT_TRUE(device_.images.empty());
}

TEST_F(HtmlLayoutTest, ImageStartsANewLineWhenItDoesNotFit) {
  layout_.SetMaxWidth(50);
  Draw("abc<bmp idres=5>");
  EXPECT_EQ(device_.images[0].drawing.rect.left, 0);
  EXPECT_EQ(device_.images[0].drawing.rect.top, kLine);
}

TEST_F(HtmlLayoutTest, StripsAnimateFromTheirRecords) {
  Draw("<ilst file=strip.bmp speed=2>");
  ASSERT_EQ(layout_.Animations().size(), 1u);
  EXPECT_EQ(layout_.Animations()[0].frames, 4);  // 4 cells of 16 x 16
  EXPECT_FALSE(layout_.AdvanceAnimations());
  EXPECT_TRUE(layout_.AdvanceAnimations());
  device_.Clear();
  layout_.Draw(device_, Rect{0, 0, 16, 16});
  EXPECT_EQ(device_.images[0].drawing.cell, 1);
  for (int i = 0; i < 6; ++i) layout_.AdvanceAnimations();
  EXPECT_EQ(layout_.Animations()[0].frame, 0);  // wrapped at the frame count

  Draw("<ilst file=strip.bmp speed=1 cx=0>");  // no cells: nothing moves
  EXPECT_FALSE(layout_.AdvanceAnimations());
}

// A draw replays what measuring recorded: each strip in its own frame
// wherever it lies, nothing moved but the frames, and the text after a
// table in the style in force before it (the cell's open "i" gone).
TEST_F(HtmlLayoutTest, DrawReplaysEachStripsFrameAndTheStylesAroundATable) {
  Draw(
      "<b>x<ilst file=strip.bmp speed=1><table><tr><td><i>y<ilst file=strip.bmp speed=2>"
      "</td></tr></table>z");
  ASSERT_EQ(device_.images.size(), 2u);
  const Rect outside = device_.images[0].drawing.rect;
  const Rect inCell = device_.images[1].drawing.rect;
  EXPECT_TRUE(Text("y").style.italic);
  EXPECT_EQ(Text("z").style.fontWeight, 800);
  EXPECT_FALSE(Text("z").style.italic);

  layout_.AdvanceAnimations();
  layout_.AdvanceAnimations();
  device_.Clear();
  layout_.Draw(device_, Rect{0, 0, outside.right, 100});
  ASSERT_EQ(device_.images.size(), 2u);
  EXPECT_EQ(device_.images[0].drawing.cell, 2);  // speed 1: two frames on
  EXPECT_EQ(device_.images[1].drawing.cell, 1);  // speed 2: one
  EXPECT_EQ(device_.images[0].drawing.rect, outside);
  EXPECT_EQ(device_.images[1].drawing.rect, inCell);
}

// A draw with a link hovered is walked for that link of the text measured
// last: a link in a table cell takes "a:hover" alone and keeps its place,
// and a new text is never drawn with an earlier text's hovered walk.
TEST_F(HtmlLayoutTest, HoveredDrawIsWalkedForTheLinkOfTheMeasuredText) {
  const Size size = Draw("<table><tr><td><a href=x>in</a></td></tr></table><a msg=m>out</a>");
  const Rect area{0, 0, size.cx - 1, size.cy - 1};
  ASSERT_EQ(layout_.Links().size(), 2u);
  const Rect in = layout_.Links()[0].rect;
  layout_.HoverAt(Point{in.left + 1, in.top + 1});
  device_.Clear();
  layout_.Draw(device_, area);
  EXPECT_TRUE(Text("in").style.underline);
  EXPECT_FALSE(Text("out").style.underline);
  ASSERT_EQ(layout_.Links().size(), 2u);
  EXPECT_EQ(layout_.Links()[0].rect, in);

  Draw("<a href=y>new</a>");
  const Rect link = layout_.Links()[0].rect;
  layout_.HoverAt(Point{link.left + 1, link.top + 1});
  device_.Clear();
  layout_.Draw(device_, area);
  EXPECT_EQ(device_.TextsInOrder(), std::vector<std::string>{"new"});
  EXPECT_TRUE(Text("new").style.underline);
}

TEST_F(HtmlLayoutTest, StringsFromTheProgram) {
  Draw("<string idres=12>, <string iddll=12><string idres=0><string idres=77>!");
  EXPECT_EQ(device_.TextsInOrder(),
            (std::vector<std::string>{"from resources", ", ", "from resources", "!"}));
}

TEST_F(HtmlLayoutTest, LinksCollectAreasAndFollowTheHover) {
  Draw("<a href=\"http://x\">go</a> <a msg=hi>me</a> <a>no</a><a href=y><bmp idres=5></a>");
  const std::vector<LinkArea>& links = layout_.Links();
  ASSERT_EQ(links.size(), 4u);
  // The image makes the line 24 high: text runs lie 11 below its top.
  EXPECT_EQ(links[0].rect, (Rect{0, 11, 12, 24}));
  EXPECT_EQ(links[0].kind, LinkKind::kHyperlink);
  EXPECT_EQ(links[0].target, "http://x");
  EXPECT_EQ(links[1].kind, LinkKind::kMessage);
  EXPECT_EQ(links[1].target, "hi");
  EXPECT_EQ(links[2].kind, LinkKind::kMessage);  // neither href nor msg
  EXPECT_EQ(links[2].target, "");
  EXPECT_EQ(links[3].number, 3);
  EXPECT_EQ(links[3].rect, (Rect{48, 0, 88, 20}));
  EXPECT_FALSE(Text("go").style.underline);  // "a:link"
  EXPECT_EQ(Text("go").style.textColour, Rgb(0, 0, 255));

  LinkHover hover = layout_.HoverAt(Point{3, 15});
  EXPECT_TRUE(hover.changed);
  EXPECT_EQ(hover.hovered, 0);
  EXPECT_TRUE(hover.overTarget);
  EXPECT_FALSE(layout_.HoverAt(Point{5, 15}).changed);
  hover = layout_.HoverAt(Point{38, 15});
  EXPECT_EQ(hover.hovered, 2);
  EXPECT_FALSE(hover.overTarget);
  hover = layout_.HoverAt(Point{300, 300});
  EXPECT_TRUE(hover.changed);
  EXPECT_EQ(hover.hovered, HtmlLayout::kNoLink);
  EXPECT_FALSE(layout_.HoverAt(Point{300, 300}).changed);

  // Drawn again with the first link hovered: "a:hover" for it alone, and
  // the areas of this draw only.
  layout_.HoverAt(Point{3, 15});
  device_.Clear();
  layout_.Draw(device_, Rect{0, 0, 100, 30});
  EXPECT_TRUE(Text("go").style.underline);
  EXPECT_FALSE(Text("me").style.underline);
  EXPECT_EQ(layout_.Links().size(), 4u);
}

TEST_F(HtmlLayoutTest, HotStyleWhileTheImagesLinkIsHovered) {
  Draw("<a href=x><bmp idres=5 style=g hotstyle=l></a>");
  EXPECT_EQ(device_.images[0].drawing.flags, unsigned{kImageGrey});
  layout_.HoverAt(Point{1, 1});
  device_.Clear();
  layout_.Draw(device_, Rect{0, 0, 40, 20});
  EXPECT_EQ(device_.images[0].drawing.flags, unsigned{kImageLight});
}

// The draw pass cuts lines where the measure pass did, and every run lies
// within the measured size.
TEST_F(HtmlLayoutTest, DrawingStaysWithinTheMeasuredSize) {
  const char* texts[] = {
      "Erase <b>the whole</b> disk, <i>chunk by chunk</i>, with progress.",
      "<justify>one two three four five six seven eight nine ten</justify>",
      "<center>a<br>bb bb bb bb bb<br><right>c</right></center>",
      "x<t>y z<bmp idres=5> w-w-w-w-w-w-w-w",
  };
  for (int maxWidth : {0, 40, 100}) {
    layout_.SetMaxWidth(maxWidth);
    for (const char* text : texts) {
      const Size size = Draw(text);
      for (const DrawnText& t : device_.texts) {
        EXPECT_LE(t.at.x + int(t.text.size()) * kChar + t.justifyExtra, size.cx - 1)
            << text << " / " << t.text << " at " << maxWidth;
        EXPECT_LE(t.at.y + kLine, size.cy - 1) << text << " / " << t.text;
      }
    }
  }
}

TEST_F(HtmlLayoutTest, BadInputStaysBounded) {
  // Far too long: cut.
  const std::string longText(200000, 'w');
  const Size size = layout_.Measure(device_, longText);
  EXPECT_EQ(size.cx, int(kMaxHtmlText) * kChar + 1);

  // Far too many breaks, far too large a font.
  EXPECT_EQ(layout_.Measure(device_, "<br=99999999>x").cy, (kMaxTagCount + 1) * kLine + 1);
  Draw("<font size=99999999px>x");
  EXPECT_EQ(Text("x").font.size, kMaxFontSize);

  // Tables nested far too deep: the deepest ones are text.
  std::string nested;
  for (int i = 0; i < 500; ++i) nested += "<table border=1><tr><td>";
  nested += "core";
  layout_.Measure(device_, nested);
  EXPECT_EQ(layout_.Tables().size(), std::size_t(kMaxTableDepth));

  // Thousands of unclosed tags and a huge span.
  std::string tags;
  for (int i = 0; i < 3000; ++i) tags += "<b><i><a href=x>";
  layout_.Measure(device_, tags + "x");
  layout_.Measure(device_, "<table><tr><td colspan=999999 rowspan=-5>x</td></tr></table>");
  EXPECT_EQ(layout_.Tables()[0].columnWidths.size(), std::size_t(kMaxTableSpan));
}

}  // namespace
}  // namespace blanquet
