/*
 * Checks the non-client geometry of skinned windows. Styles and metrics give border sizes, client
 * and scroll-bar rects, and the caption, side and client-edge strips. Caption buttons are chosen,
 * laid out, hit-tested and given a state, and caption icon and text are placed. Caption shapes are
 * measured from key-coloured pixels and cached. Most layout calls take the same FrameMetrics, and
 * the caption button rects must be laid out before LayoutCaption and CaptionButtonAt use them.
 */
#include "skin/frame_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "skin/frame_shape.h"

namespace blanquet {
namespace {

using namespace style;

// The metrics of Voravaz at 96 pixels per inch: caption bars of 24 and 18
// pixels (one more as used for frames), one-pixel borders, two-pixel edges.
FrameMetrics Voravaz() {
  // The caption heights already include the one extra pixel, so a dialog top border is 25 plus its
  // frame of 3.
  FrameMetrics m;
  m.caption_height = 25;
  m.small_caption_height = 19;
  m.border_multiplier = 1;
  m.cx_vscroll = 17;
  m.cy_hscroll = 17;
  return m;
}

// A modal dialog as the dialog manager makes it.
constexpr WindowStyle kDialog{kPopup | kCaption | kSysMenu, kExDlgModalFrame | kExWindowEdge};

// Worked borders: a modal dialog has window edge 2 plus modal frame 1, giving 3, with a top of 25
// + 3 = 28. A client edge adds 2, and a border plus a static edge adds 1 + 1. A window edge
// replaces the static edge, giving 2 + 2 = 4 with the client edge.
TEST(FrameBorders, FollowTheStyle) {
  struct Case {
    const char* what;
    WindowStyle style;
    Rect borders;
  };
  const Case cases[] = {
      {"modal dialog: window edge 2, modal frame 1", kDialog, {3, 28, 3, 3}},
      {"sizing tool window: edge 2, border 1, multiplier 1",
       {kPopup | kCaption | kThickFrame, kExToolWindow | kExWindowEdge},
       {4, 23, 4, 4}},
      {"child with a client edge only", {kChild, kExClientEdge}, {2, 2, 2, 2}},
      {"bordered child with a static edge", {kChild | kBorder, kExStaticEdge}, {2, 2, 2, 2}},
      {"window edge wins over static edge",
       {kChild, kExWindowEdge | kExStaticEdge | kExClientEdge},
       {4, 4, 4, 4}},
      {"no frame at all", {kChild, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameBorders(c.style, Voravaz()), c.borders) << c.what;
  }
  // A thick frame's border count follows the multiplier, so 3 gives 3.
  FrameMetrics wide = Voravaz();
  wide.border_multiplier = 3;
  EXPECT_EQ(FrameBorderCount({kPopup | kThickFrame, 0}, wide), 3);
}

// The rect {10, 20, 210, 120} inset by the client edge of 2 and minus 17-pixel scroll bars gives
// right 208 - 17 = 191 and bottom 118 - 17 = 101. A left scroll bar takes its 17 from the left
// instead. A 10 by 10 rect must clamp rather than invert.
TEST(FrameBorders, ClientAreaLosesFrameAndScrollBarsButNeverTurnsInsideOut) {
  const WindowStyle list{kChild | kVScroll | kHScroll, kExClientEdge};
  EXPECT_EQ(ClientAreaOf(Rect{10, 20, 210, 120}, list, Voravaz()), (Rect{12, 22, 191, 101}));
  const WindowStyle left{kChild | kVScroll, kExLeftScrollBar};
  EXPECT_EQ(ClientAreaOf(Rect{0, 0, 100, 50}, left, Voravaz()), (Rect{17, 0, 100, 50}));
  const Rect tiny = ClientAreaOf(Rect{0, 0, 10, 10}, list, Voravaz());
  EXPECT_GE(tiny.right, tiny.left);
  EXPECT_GE(tiny.bottom, tiny.top);
}

// Inside the client edge of 2, the vertical bar runs from 198 - 17 = 181 to 198 and stops above
// the horizontal bar. The size box fills the square where they cross. Without a horizontal bar the
// vertical one runs the full height and there is no size box.
TEST(FrameBorders, ScrollBarsMeetAtTheSizeBox) {
  const WindowStyle list{kChild | kVScroll | kHScroll, kExClientEdge};
  const WindowScrollBars bars = WindowScrollBarRects(Size{200, 100}, list, Voravaz());
  EXPECT_EQ(bars.vertical, (Rect{181, 2, 198, 81}));
  EXPECT_EQ(bars.horizontal, (Rect{2, 81, 181, 98}));
  EXPECT_EQ(bars.size_box, (Rect{181, 81, 198, 98}));
  const WindowScrollBars only =
      WindowScrollBarRects(Size{200, 100}, {kChild | kVScroll, 0}, Voravaz());
  EXPECT_EQ(only.vertical, (Rect{183, 0, 200, 100}));
  EXPECT_TRUE(only.horizontal.IsEmpty());
  EXPECT_TRUE(only.size_box.IsEmpty());
}

// The caption strip is the whole top border of 28. Side strips span from the caption down to the
// bottom border of 3, at 197. A child with a one-pixel border gets its client edge inset by that
// 1.
TEST(FrameBorders, LayoutPutsCaptionSidesAndClientEdge) {
  const FrameLayout dialog = LayoutFrame(Size{300, 200}, kDialog, Voravaz());
  EXPECT_EQ(dialog.caption, (Rect{0, 0, 300, 28}));
  EXPECT_EQ(dialog.left, (Rect{0, 28, 3, 197}));
  EXPECT_EQ(dialog.right, (Rect{297, 28, 300, 197}));
  EXPECT_EQ(dialog.bottom, (Rect{0, 197, 300, 200}));
  EXPECT_TRUE(dialog.client_edge.IsEmpty());
  const FrameLayout edit = LayoutFrame(Size{80, 20}, {kChild | kBorder, kExClientEdge}, Voravaz());
  EXPECT_TRUE(edit.caption.IsEmpty());
  EXPECT_EQ(edit.client_edge, (Rect{1, 1, 79, 19}));
}

// Reduces buttons to their commands so whole orderings compare in one assertion.
std::vector<std::uint32_t> Commands(const std::vector<CaptionButton>& buttons) {
  std::vector<std::uint32_t> commands;
  for (const CaptionButton& b : buttons) commands.push_back(b.command);
  return commands;
}

// Buttons are listed from the right edge inward: close, maximize or restore, minimize, then help.
// A tool window keeps only a small close button. Without both a caption and a system menu there
// are no buttons at all.
TEST(CaptionButtons, FollowTheStyleFromTheRight) {
  using namespace caption_command;
  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(Commands(CaptionButtonsFor(kDialog)), (V{kClose}));
  WindowStyle s = kDialog;
  s.style |= kMinimizeBox;
  EXPECT_EQ(Commands(CaptionButtonsFor(s)), (V{kClose, kMinimize}));
  s.style |= kMaximizeBox;
  EXPECT_EQ(Commands(CaptionButtonsFor(s)), (V{kClose, kMaximize, kMinimize}));
  s.style |= style::kMaximized;
  EXPECT_EQ(Commands(CaptionButtonsFor(s)), (V{kClose, kRestore, kMinimize}));
  s.ex_style |= kExContextHelp;
  EXPECT_EQ(Commands(CaptionButtonsFor(s)), (V{kClose, kRestore, kMinimize, kContextHelp}));
  s.ex_style |= kExToolWindow;
  const std::vector<CaptionButton> tool = CaptionButtonsFor(s);
  ASSERT_EQ(Commands(tool), (V{kClose}));
  EXPECT_EQ(tool[0].part, window_part::kSmallCloseButton);
  EXPECT_EQ(tool[0].hit_code, hit::kClose);
  EXPECT_TRUE(CaptionButtonsFor({kPopup | kCaption | kMinimizeBox, 0}).empty()) << "no system menu";
  EXPECT_TRUE(CaptionButtonsFor({kPopup | kBorder | kSysMenu, 0}).empty()) << "no caption";
}

// Square 20-pixel buttons sit 2 apart, 295 - 20 = 275 and 273 - 20 = 253, and span 5 to 25
// vertically. CaptionButtonAt returns the index of the button under the point, and -1 in the
// 2-pixel gap.
TEST(CaptionButtons, LayoutKeepsTheImageProportionsAtCaptionHeight) {
  WindowStyle s = kDialog;
  s.style |= kMinimizeBox;
  std::vector<CaptionButton> buttons = CaptionButtonsFor(s);
  // T = 28, n = 3: H = 28 - 3 - 5 = 20; offset 1 for the window edge.
  LayoutCaptionButtons(buttons, 300, s, Voravaz(), Size{20, 20});
  EXPECT_EQ(buttons[0].rect, (Rect{275, 5, 295, 25}));
  EXPECT_EQ(buttons[1].rect, (Rect{253, 5, 273, 25}));
  // A 30 x 20 image: MulDiv(10, 4, 20) + MulDiv(30, 20, 20) = 2 + 30.
  LayoutCaptionButtons(buttons, 300, s, Voravaz(), Size{30, 20});
  EXPECT_EQ(buttons[0].rect, (Rect{263, 5, 295, 25}));
  // Without an image the buttons are square.
  LayoutCaptionButtons(buttons, 300, s, Voravaz(), Size{});
  EXPECT_EQ(buttons[0].rect, (Rect{275, 5, 295, 25}));
  // A client edge: T grows by 2, H stays (2 less), the offset drops by 1.
  s.ex_style |= kExClientEdge;
  LayoutCaptionButtons(buttons, 300, s, Voravaz(), Size{20, 20});
  EXPECT_EQ(buttons[0].rect, (Rect{275, 5, 295, 25}));
  EXPECT_EQ(CaptionButtonAt(buttons, Point{260, 10}), 1);
  EXPECT_EQ(CaptionButtonAt(buttons, Point{274, 10}), -1) << "the gap between buttons";
}

// The offset for a sizing tool window also depends on the border, and the 30 by 20 image is
// ignored in favour of a square 14-pixel button.
TEST(CaptionButtons, ToolWindowAndSizingFrameOffsets) {
  const WindowStyle tool{kPopup | kCaption | kSysMenu | kThickFrame, kExToolWindow | kExWindowEdge};
  std::vector<CaptionButton> buttons = CaptionButtonsFor(tool);
  // T = 19 + 4, n = 4: H = 23 - 4 - 5 = 14, square; offset 1 + (1 + 1) / 2.
  LayoutCaptionButtons(buttons, 100, tool, Voravaz(), Size{30, 20});
  EXPECT_EQ(buttons[0].rect, (Rect{80, 6, 94, 20}));
}

// Active states are 1 normal, 2 hot and 3 pressed; inactive adds 4, so normal 5 and pressed 7.
// Pressed shows only while the pointer is over the held button. Hot is ignored while another
// button is held.
TEST(CaptionButtons, StateFromHotPressedAndActive) {
  struct Case {
    bool hot, pressed, any_pressed, active;
    int state;
  };
  const Case cases[] = {
      {false, false, false, true, 1}, {true, false, false, true, 2},
      {true, true, true, true, 3},    {true, false, true, true, 1},  // another one is held
      {false, true, true, true, 1},  // held, but the pointer left it
      {true, true, true, false, 7},   {false, false, false, false, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionButtonState(c.hot, c.pressed, c.any_pressed, c.active), c.state)
        << c.hot << c.pressed << c.any_pressed << c.active;
  }
}

// The 16-pixel icon starts 3 past the border at 6 and is centred in 3 to 28 at 7. Text starts 4
// after the icon at 26 and ends 4 before the first button at 271. With no icon or buttons, text
// spans 8 to 293.
TEST(CaptionContent, IconAtLeftTextUpToTheButtons) {
  std::vector<CaptionButton> buttons = CaptionButtonsFor(kDialog);
  LayoutCaptionButtons(buttons, 300, kDialog, Voravaz(), Size{20, 20});
  const CaptionContent with_icon = LayoutCaption(300, kDialog, Voravaz(), buttons, Size{16, 16});
  EXPECT_EQ(with_icon.icon, (Rect{6, 7, 22, 23}));
  EXPECT_EQ(with_icon.text, (Rect{26, 3, 271, 28}));
  const CaptionContent bare = LayoutCaption(300, kDialog, Voravaz(), {}, Size{});
  EXPECT_TRUE(bare.icon.IsEmpty());
  EXPECT_EQ(bare.text, (Rect{8, 3, 293, 28}));
}

// The corner counts as met when the point is at most 2 pixels inside along either axis: 498 and
// 402 pass, 497 and 403 fail.
TEST(SizeBox, CornerMeetsWithinAnEdge) {
  const Point client{500, 400};
  EXPECT_TRUE(CornerMeets(Point{500, 400}, client, Voravaz()));
  EXPECT_TRUE(CornerMeets(Point{498, 402}, client, Voravaz()));
  EXPECT_FALSE(CornerMeets(Point{497, 400}, client, Voravaz()));
  EXPECT_FALSE(CornerMeets(Point{500, 403}, client, Voravaz()));
}

// A caption 10 x 4 drawn on key colour K with rounded top corners of
// margins 3 and 2 and a transparent band across its first row.
TEST(CaptionShape, CutsKeyRunsAtTheEndsAndTheTopRowsOfTheMiddle) {
  // The left cuts are 10, 2, 1 and 0 key pixels per row, capped at the margin of 3; the right cuts
  // are capped at 2. Middle rows count leading rows that are key all across, so only row 0 counts.
  const Colour K = Rgb(255, 0, 255), C = Rgb(47, 111, 171);
  const std::vector<Colour> pixels = {
      K, K, K, K, K, K, K, K, K, K,  //
      K, K, C, C, C, C, C, C, K, K,  //
      K, C, C, K, C, C, C, C, C, K,  // a key pixel in the middle keeps no rows
      C, C, C, C, C, C, C, C, C, C,  //
  };
  const CaptionShape shape = MeasureCaptionShape(pixels, 10, 4, K, 3, 2);
  EXPECT_EQ(shape.left_cut, (std::vector<int>{3, 2, 1, 0})) << "at most the left margin";
  EXPECT_EQ(shape.right_cut, (std::vector<int>{2, 2, 1, 0})) << "at most the right margin";
  EXPECT_EQ(shape.middle_rows, 1);
  // For a window 40 wide: runs of equal rows merge; the middle band spans
  // from the left margin to the width less the right margin.
  const std::vector<Rect> cuts = CaptionCutouts(shape, 40);
  const std::vector<Rect> expected = {
      {0, 0, 3, 1}, {0, 1, 2, 2}, {0, 2, 1, 3}, {38, 0, 40, 2}, {39, 2, 40, 3}, {3, 0, 38, 1},
  };
  EXPECT_EQ(cuts, expected);
}

// Two pixels cannot fill a 4 by 4 image, so no shape is measured. The cache keeps one entry per
// top border and tool-window flag, returns pointers to its stored copies, and forgets them all on
// Clear.
TEST(CaptionShape, ShortPixelBufferGivesNoShapeAndCacheKeepsOnePerHeightAndKind) {
  EXPECT_TRUE(MeasureCaptionShape({1, 2}, 4, 4, 0, 2, 2).left_cut.empty());
  CaptionShapeCache cache;
  CaptionShape a;
  a.top_border = 28;
  const CaptionShape& added = cache.Add(a);
  CaptionShape b;
  b.top_border = 28;
  b.tool_window = true;
  cache.Add(b);
  EXPECT_EQ(cache.Find(28, false), &added);
  EXPECT_TRUE(cache.Find(28, true)->tool_window);
  EXPECT_EQ(cache.Find(23, false), nullptr);
  cache.Clear();
  EXPECT_EQ(cache.Find(28, false), nullptr);
}

}  // namespace
}  // namespace blanquet
