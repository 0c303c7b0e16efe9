// The tip's placement and outline: the direction chosen to keep a tip on
// the screen (at every edge, for every code, and on a monitor left of the
// primary one), the anchor point, the triangle, the anchor strip and the
// shadow's grey; and the tool registry.
#include "tooltip/tip_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "tooltip/tool_registry.h"

namespace blanquet {
namespace {

// The balloon shape; the expected numbers below take its anchor strip as 16 pixels deep and its
// text as inset 12 pixels from the body on every side.
const TipShape kBalloon = ShapeDefaults(true);
// The primary screen alone, 1024 by 768 from the origin, the bounds most cases pass as the screen.
const Rect kPrimary{0, 0, 1024, 768};
// A 1280-pixel monitor left of the primary one.
const Rect kTwoMonitors{-1280, 0, 1024, 768};

// A body of 200 x 60 (text 176 x 36 inside the balloon's margins).
const Rect kBody{0, 0, 200, 60};
// The text rectangle inside kBody: 12 in from each side, so 200 - 12 = 188 and 60 - 12 = 48.
const Rect kText{12, 12, 188, 48};

// Fixes the text rectangle and the balloon shape, so each case varies only the requested code, the
// cursor, the screen and the body size.
TipPlacement Place(TipDirection d, Point cursor, const Rect& screen = kPrimary,
                   const Rect& body = kBody) {
  return ChooseDirection(d, cursor, body, kText, kBalloon, screen);
}

// Prints a code as two hex digits after 0x, the form the case tables use, so a failing comparison
// names both codes the way they are written there.
std::string Hex(unsigned code) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", code);
  return text;
}

// The window where the anchor touches the cursor lies on the screen, and
// the anchor is on the edge its code names.
void ExpectFits(const TipPlacement& p, Point cursor, const Rect& screen, const std::string& what) {
  // Rebuilds the tip's window on the screen from the placement: it is shifted so that its anchor
  // point lands on the cursor, e.g. cursor x 1014 and anchor x 190 give left 824 and, with width
  // 200, right 1024.
  const Rect window{cursor.x - p.anchor.x, cursor.y - p.anchor.y,
                    cursor.x - p.anchor.x + p.window.cx, cursor.y - p.anchor.y + p.window.cy};
  EXPECT_TRUE(window.left >= screen.left && window.top >= screen.top &&
              window.right <= screen.right && window.bottom <= screen.bottom)
      << what << ": window " << window.left << "," << window.top << " - " << window.right << ","
      << window.bottom;
  // The anchor must lie on the window's outer edge for its code: y 0 for a top anchor, the full
  // height for a bottom one, x 0 or the full width for left and right.
  switch (EdgeOf(p.direction)) {
    case AnchorEdge::kTop:
      EXPECT_EQ(p.anchor.y, 0) << what;
      break;
    case AnchorEdge::kBottom:
      EXPECT_EQ(p.anchor.y, p.window.cy) << what;
      break;
    case AnchorEdge::kLeft:
      EXPECT_EQ(p.anchor.x, 0) << what;
      break;
    case AnchorEdge::kRight:
      EXPECT_EQ(p.anchor.x, p.window.cx) << what;
      break;
  }
}

// At x 1014 a tip 200 wide cannot reach right of the cursor, so 0x10 turns into 0x11; the window
// ends at 1024, which puts the anchor at 1014 - 824 = 190.
TEST(ChooseDirection, TenPixelsFromTheRightEdgeTheAnchorGoesToTheRightEnd) {
  const Point cursor{1014, 400};
  const TipPlacement p = Place(0x10, cursor);
  EXPECT_EQ(p.direction, 0x11u);
  EXPECT_EQ(p.window.cx, 200);
  EXPECT_EQ(p.window.cy, 76);  // the body and the anchor's 16
  // Moved left until it ends at the screen's edge.
  EXPECT_EQ(cursor.x - p.anchor.x + p.window.cx, 1024);
  EXPECT_EQ(p.anchor.y, 76);
}

// Twenty pixels from the top there is no room for 60 + 16 pixels above the cursor, so the tip
// flips below it; body and text both move down by the 16-pixel strip (text 12 + 16 = 28 to 48 + 16
// = 64).
TEST(ChooseDirection, NearTheTopTheTipGoesBelowTheCursor) {
  const TipPlacement p = Place(0x10, Point{500, 20});
  EXPECT_EQ(p.direction, 0x00u);
  EXPECT_EQ(p.anchor, (Point{16, 0}));
  // The anchor strip is above the body now.
  EXPECT_EQ(p.body, (Rect{0, 16, 200, 76}));
  EXPECT_EQ(p.text, (Rect{12, 28, 188, 64}));
}

// Each row gives the request and the code expected 5 pixels from the left, right, top and bottom
// edge; a code changes only when the tip it names would cross that edge.
TEST(ChooseDirection, EveryCodeAtEveryScreenEdge) {
  // The code each request becomes with the cursor 5 pixels from the left,
  // right, top and bottom edge (in the middle of the other axis).
  const struct {
    TipDirection requested;
    TipDirection left, right, top, bottom;
  } cases[] = {
      {0x00, 0x00, 0x01, 0x00, 0x10}, {0x01, 0x00, 0x01, 0x01, 0x11},
      {0x02, 0x00, 0x01, 0x02, 0x12}, {0x10, 0x10, 0x11, 0x00, 0x10},
      {0x11, 0x10, 0x11, 0x01, 0x11}, {0x12, 0x10, 0x11, 0x02, 0x12},
      {0x20, 0x20, 0x30, 0x20, 0x21}, {0x21, 0x21, 0x31, 0x20, 0x21},
      {0x22, 0x22, 0x32, 0x20, 0x21}, {0x30, 0x20, 0x30, 0x30, 0x31},
      {0x31, 0x21, 0x31, 0x30, 0x31}, {0x32, 0x22, 0x32, 0x30, 0x31},
  };
  // Both screens run every row, so a choice that assumed a left bound of 0 would fail on the one
  // starting at -1280, whose middle x is (-1280 + 1024) / 2 = -128.
  for (const Rect& screen : {kPrimary, kTwoMonitors}) {
    const int midX = (screen.left + screen.right) / 2;
    const int midY = (screen.top + screen.bottom) / 2;
    for (const auto& c : cases) {
      const struct {
        const char* edge;
        Point cursor;
        TipDirection expected;
      } edges[] = {
          {"left", {screen.left + 5, midY}, c.left},
          {"right", {screen.right - 5, midY}, c.right},
          {"top", {midX, screen.top + 5}, c.top},
          {"bottom", {midX, screen.bottom - 5}, c.bottom},
      };
      for (const auto& e : edges) {
        const std::string what = Hex(c.requested) + " at the " + e.edge +
                                 " edge of a screen from " + std::to_string(screen.left);
        const TipPlacement p = Place(c.requested, e.cursor, screen);
        EXPECT_EQ(Hex(p.direction), Hex(e.expected)) << what;
        ExpectFits(p, e.cursor, screen, what);
      }
    }
  }
}

// Each of these codes keeps part of the tip left of the cursor; at x 5 the primary alone has no
// room for it, while a screen reaching to -1280 does.
TEST(ChooseDirection, AMonitorLeftOfThePrimaryKeepsTipsThatReachOntoIt) {
  // 5 pixels right of the primary's left edge: alone, the primary flips a
  // tip that lies left of the cursor; with a monitor on the left it stays.
  for (TipDirection d : {0x01u, 0x11u, 0x30u, 0x31u, 0x32u}) {
    EXPECT_NE(Place(d, Point{5, 400}, kPrimary).direction, d) << Hex(d);
    const TipPlacement p = Place(d, Point{5, 400}, kTwoMonitors);
    EXPECT_EQ(Hex(p.direction), Hex(d));
    ExpectFits(p, Point{5, 400}, kTwoMonitors, Hex(d));
  }
}

// For a centred code the anchor is not fixed; it slides so the window stays on the screen, e.g. a
// 200-wide tip at x 1000 must start at 824, so the anchor sits at 176 (177 for width 201); at y
// 740 a 60-high tip ends at 768, so the anchor's y is 740 - 708 = 32.
TEST(ChooseDirection, ACentredAnchorMovesToKeepTheTipOnTheScreen) {
  const struct {
    const char* what;
    TipDirection d;
    Point cursor;
    Rect body;
    Point anchor;
  } cases[] = {
      {"in the middle", 0x02, {500, 400}, kBody, {100, 0}},
      {"near the left edge: the tip starts at it", 0x02, {50, 400}, kBody, {50, 0}},
      {"near the right edge: the tip ends at it", 0x12, {1000, 400}, kBody, {176, 76}},
      {"an odd width ends at the edge too", 0x12, {1000, 400}, Rect{0, 0, 201, 60}, {177, 76}},
      {"near the top edge: the tip starts at it", 0x22, {500, 20}, kBody, {0, 20}},
      {"near the bottom edge: the tip ends at it", 0x32, {500, 740}, kBody, {216, 32}},
  };
  for (const auto& c : cases) {
    const TipPlacement p = Place(c.d, c.cursor, kPrimary, c.body);
    EXPECT_EQ(p.direction, c.d) << c.what;
    EXPECT_EQ(p.anchor, c.anchor) << c.what << ": " << p.anchor.x << "," << p.anchor.y;
    ExpectFits(p, c.cursor, kPrimary, c.what);
  }
}

// Any code outside the twelve of the table above, large values included, is replaced by 0x10.
TEST(ChooseDirection, ACodeOutsideTheTwelveIsTheDefault) {
  for (TipDirection d : {0x03u, 0x40u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Place(d, Point{500, 400}).direction, 0x10u) << Hex(d);
  }
}

// The triangle's tip is the anchor point and its base lies on the body's edge facing the anchor,
// 12 pixels wide; a centred anchor at 90 gets the base 84 to 96. When the anchor moves toward the
// window's end its base stays at 184 to 172, so only the tip follows.
TEST(TipOutline, TheTriangleStandsOnTheAnchoredEdge) {
  const Size window{200, 76};
  const Size sideways{216, 60};
  const struct {
    const char* what;
    TipDirection d;
    Point anchor;
    Size window;
    Rect box;
    Point base1, base2;
  } cases[] = {
      {"bottom, near the left", 0x10, {16, 76}, window, {0, 0, 200, 60}, {16, 60}, {28, 60}},
      {"bottom, near the right", 0x11, {184, 76}, window, {0, 0, 200, 60}, {184, 60}, {172, 60}},
      {"bottom, moved toward the edge",
       0x11,
       {195, 76},
       window,
       {0, 0, 200, 60},
       {184, 60},
       {172, 60}},
      {"top, centred", 0x02, {90, 0}, window, {0, 16, 200, 76}, {84, 16}, {96, 16}},
      {"left, near the top", 0x20, {0, 16}, sideways, {16, 0, 216, 60}, {16, 16}, {16, 28}},
      {"right, near the bottom", 0x31, {216, 44}, sideways, {0, 0, 200, 60}, {200, 44}, {200, 32}},
  };
  for (const auto& c : cases) {
    const TipOutline o = OutlineOf(c.d, c.anchor, c.window, kBalloon);
    EXPECT_EQ(o.bodyBox, c.box) << c.what;
    ASSERT_TRUE(o.triangle) << c.what;
    EXPECT_EQ(o.points[0], c.anchor) << c.what;
    EXPECT_EQ(o.points[1], c.base1) << c.what;
    EXPECT_EQ(o.points[2], c.base2) << c.what;
  }
  // The plain box has no anchor.
  const TipOutline plain = OutlineOf(0x10, Point{0, 40}, Size{200, 40}, ShapeDefaults(false));
  EXPECT_FALSE(plain.triangle);
  EXPECT_EQ(plain.bodyBox, (Rect{0, 0, 200, 40}));
}

// The strip is the 16-pixel band on the anchored side; the line is a single body row or column
// beside it: the body's second row or column when the strip is on top or left (17 for a body from
// 16), its last one when the strip is on the bottom or right.
TEST(AnchorStrip, RepeatsTheBodyLineNextToIt) {
  const struct {
    TipDirection d;
    Size window;
    Rect body;
    Rect strip;
    Rect line;
  } cases[] = {
      {0x00, {200, 76}, {0, 16, 200, 76}, {0, 0, 200, 16}, {0, 17, 200, 18}},
      {0x12, {200, 76}, {0, 0, 200, 60}, {0, 60, 200, 76}, {0, 59, 200, 60}},
      {0x21, {216, 60}, {16, 0, 216, 60}, {0, 0, 16, 60}, {17, 0, 18, 60}},
      {0x30, {216, 60}, {0, 0, 200, 60}, {200, 0, 216, 60}, {199, 0, 200, 60}},
  };
  for (const auto& c : cases) {
    const AnchorStrip s = AnchorStripOf(c.d, c.window, c.body, 16);
    EXPECT_EQ(s.strip, c.strip) << Hex(c.d);
    EXPECT_EQ(s.line, c.line) << Hex(c.d);
  }
}

// The first argument darkens the grey, the second lightens it; with a transparency of 100 or more,
// or a first argument of 0, the mask is white and shows no shadow.
TEST(ShadowMaskGrey, LighterTheMoreTransparentTheTip) {
  EXPECT_EQ(ShadowMaskGrey(50, 0), 128);
  EXPECT_EQ(ShadowMaskGrey(50, 32), 168);   // the dialogs' tips
  EXPECT_EQ(ShadowMaskGrey(50, 100), 255);  // no shadow at all
  EXPECT_EQ(ShadowMaskGrey(50, 250), 255);
  EXPECT_EQ(ShadowMaskGrey(0, 0), 255);
  EXPECT_EQ(ShadowMaskGrey(100, 32), 81);
}

// Leaving the area empty makes a record for the whole control, as PickTool below shows with a
// point far outside any rectangle.
ToolInfo Tool(const char* text, Rect area = {}) {
  ToolInfo t;
  t.text = text;
  t.area = area;
  return t;
}

// Records are kept per key; a record whose area equals an earlier one replaces it where it stands,
// so order of first registration is kept, and two records without an area count as the same area.
TEST(ToolRegistry, ASecondTextForTheSameAreaReplacesTheFirst) {
  ToolRegistry tools;
  tools.Register(7, Tool("first"));
  tools.Register(7, Tool("second"));
  tools.Register(7, Tool("top", Rect{0, 0, 10, 5}));
  tools.Register(7, Tool("bottom", Rect{0, 5, 10, 10}));
  tools.Register(7, Tool("top again", Rect{0, 0, 10, 5}));
  tools.Register(8, Tool("other"));
  const std::vector<ToolInfo>* records = tools.RecordsOf(7);
  ASSERT_NE(records, nullptr);
  ASSERT_EQ(records->size(), 3u);
  EXPECT_EQ((*records)[0].text, "second");
  EXPECT_EQ((*records)[1].text, "top again");  // in its place
  EXPECT_EQ((*records)[2].text, "bottom");
  EXPECT_EQ(tools.RecordsOf(9), nullptr);
  tools.Clear();
  EXPECT_EQ(tools.RecordsOf(8), nullptr);
}

// Areas include their left and top edges but not their right ones, and where two overlap the one
// registered first is picked.
TEST(ToolRegistry, PickTheRecordWhoseAreaHoldsThePoint) {
  const std::vector<ToolInfo> whole = {Tool("whole")};
  EXPECT_EQ(PickTool(whole, Point{-50, 900})->text, "whole");

  const std::vector<ToolInfo> areas = {Tool("left", Rect{0, 0, 50, 20}),
                                       Tool("overlapping", Rect{40, 0, 100, 20})};
  EXPECT_EQ(PickTool(areas, Point{10, 10})->text, "left");
  EXPECT_EQ(PickTool(areas, Point{45, 10})->text, "left");  // the first registered
  EXPECT_EQ(PickTool(areas, Point{60, 10})->text, "overlapping");
  EXPECT_EQ(PickTool(areas, Point{100, 10}), nullptr);  // right edges are outside
}

// Each mask bit keeps one group of the tool's own fields; every cleared group is taken from the
// defaults, while text, id and area always stay the tool's own.
TEST(ToolInfo, DefaultsFillWhatTheMaskLeavesClear) {
  ToolInfo defaults;
  defaults.styles = 1;
  defaults.direction = 0x10;
  defaults.effect = 7;
  defaults.granularity = 9;
  defaults.transparency = 32;
  defaults.colourBegin = defaults.colourMiddle = defaults.colourEnd = 0xDADADA;

  ToolInfo own = Tool("own", Rect{1, 2, 3, 4});
  own.id = 5;
  own.direction = 0x31;
  own.transparency = 80;
  own.effect = 2;
  own.colourBegin = 0xFF;

  // With no bit set, every styled field comes from the defaults.
  own.mask = 0;
  ToolInfo done = CompleteFromDefaults(own, defaults);
  EXPECT_EQ(done.direction, 0x10u);
  EXPECT_EQ(done.transparency, 32);
  EXPECT_EQ(done.effect, 7u);
  EXPECT_EQ(done.granularity, 9);
  EXPECT_EQ(done.colourBegin, 0xDADADAu);
  EXPECT_EQ(done.styles, 1u);
  EXPECT_EQ(done.text, "own");
  EXPECT_EQ(done.id, 5u);
  EXPECT_EQ(done.area, (Rect{1, 2, 3, 4}));

  own.mask = kToolDirection | kToolTransparency;
  done = CompleteFromDefaults(own, defaults);
  EXPECT_EQ(done.direction, 0x31u);
  EXPECT_EQ(done.transparency, 80);
  EXPECT_EQ(done.effect, 7u);
  EXPECT_EQ(done.colourBegin, 0xDADADAu);

  // Granularity 0 and colourEnd 0 come from the tool's own unset fields: the effect bit carries
  // the granularity with it, and the colour bit carries all three colours.
  own.mask = kToolEffect | kToolColours;
  done = CompleteFromDefaults(own, defaults);
  EXPECT_EQ(done.effect, 2u);
  EXPECT_EQ(done.granularity, 0);
  EXPECT_EQ(done.colourBegin, 0xFFu);
  EXPECT_EQ(done.colourEnd, 0u);
  EXPECT_EQ(done.direction, 0x10u);
}

}  // namespace
}  // namespace blanquet
