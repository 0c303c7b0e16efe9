/*
 * Checks the pure geometry and state logic behind skinned controls. Button type, style and
 * interaction flags become a themed part and state, clicks advance check states, style bits become
 * label alignment, and toggle glyphs and group-box captions are laid out. Progress values become
 * chunk rectangles, and small helpers rank disabled, pressed and hot states. Every expectation is
 * an exact number, so a change to any formula shows up as a failing row.
 */
#include "skin/control_geometry.h"

#include <gtest/gtest.h>

#include "skin/frame_styles.h"

namespace blanquet {
namespace {

using namespace button_type;

// Parts are 1 push, 2 radio, 3 check box and 4 group box. Check and radio states come in blocks of
// four (normal, hot, pressed, disabled), shifted by 4 per check value. For example, checked (1)
// and disabled gives 4 + 4 = 8, and indeterminate (2) and pressed gives 8 + 3 = 11. Precedence
// runs disabled, then pressed with hot, then hot or captured, then defaulted.
TEST(ButtonLook, PartAndStateFromTypeStyleAndFlags) {
  struct Case {
    const char* what;
    int type;
    std::uint32_t style;
    ButtonFlags flags;
    PartState look;
  };
  // Flags: disabled, pushed, hot, captured, check.
  const Case cases[] = {
      {"push, normal", kPushButton, 0, {}, {1, 1}},
      {"default push, not hovered: DEFAULTED", kDefPushButton, 0, {}, {1, 5}},
      {"default push, hovered: HOT", kDefPushButton, 0, {false, false, true, false, 0}, {1, 2}},
      {"pushed wins over hot", kPushButton, 0, {false, true, true, true, 0}, {1, 3}},
      {"held with the pointer outside stays HOT",
       kPushButton,
       0,
       {false, false, false, true, 0},
       {1, 2}},
      {"disabled wins over everything", kDefPushButton, 0, {true, true, true, true, 1}, {1, 4}},
      {"push-like check box, checked: PRESSED",
       kAutoCheckBox,
       style::kButtonPushLike,
       {false, false, false, false, 1},
       {1, 3}},
      {"user button draws as a push button", kUserButton, 0, {}, {1, 1}},
      {"check box, unchecked", kCheckBox, 0, {}, {3, 1}},
      {"check box, checked and disabled", kAutoCheckBox, 0, {true, false, false, false, 1}, {3, 8}},
      {"three-state, indeterminate: MIXEDNORMAL",
       kAuto3State,
       0,
       {false, false, false, false, 2},
       {3, 9}},
      {"three-state, indeterminate, hovered: MIXEDHOT",
       k3State,
       0,
       {false, false, true, false, 2},
       {3, 10}},
      {"three-state, indeterminate, pushed", kAuto3State, 0, {false, true, true, true, 2}, {3, 11}},
      {"radio, unchecked, hovered", kAutoRadioButton, 0, {false, false, true, false, 0}, {2, 2}},
      {"radio, checked, pushed", kRadioButton, 0, {false, true, true, true, 1}, {2, 7}},
      {"group box", kGroupBox, 0, {false, false, true, false, 0}, {4, 1}},
      {"group box, disabled", kGroupBox, 0, {true, false, false, false, 0}, {4, 2}},
  };
  // Part and state are compared separately so a failure shows which of the two went wrong.
  for (const Case& c : cases) {
    const PartState look = ChooseButtonLook(c.type, c.style, c.flags);
    EXPECT_EQ(look.part, c.look.part) << c.what;
    EXPECT_EQ(look.state, c.look.state) << c.what;
  }
}

// Two-state auto boxes toggle between 0 and 1, while three-state ones cycle 1 to 2 to 0. Only the
// auto variants count as auto, so manual boxes and radios are left for their owner to update.
TEST(ButtonLook, ClicksAdvanceCheckStates) {
  EXPECT_EQ(NextCheckState(kAutoCheckBox, 0), 1);
  EXPECT_EQ(NextCheckState(kAutoCheckBox, 1), 0);
  EXPECT_EQ(NextCheckState(kAuto3State, 1), 2);
  EXPECT_EQ(NextCheckState(kAuto3State, 2), 0);
  EXPECT_TRUE(IsAutoCheckBox(kAuto3State));
  EXPECT_FALSE(IsAutoCheckBox(kCheckBox));
  EXPECT_TRUE(IsAutoRadioButton(kAutoRadioButton));
  EXPECT_FALSE(IsAutoRadioButton(kRadioButton));
}

// With no alignment bits, push buttons centre both ways and check boxes align left. Explicit bits
// override each axis on its own, as with kButtonLeft plus kButtonBottom, where the vertical bit is
// honoured on its own.
TEST(ButtonLabel, AlignmentFromStyleWithKindDefaults) {
  const LabelAlignment push = ButtonLabelAlignment(ButtonKind::kPush, 0);
  EXPECT_EQ(push.h, HAlign::kCenter);
  EXPECT_EQ(push.v, VAlign::kCenter);
  EXPECT_FALSE(push.multiline);
  EXPECT_EQ(ButtonLabelAlignment(ButtonKind::kCheck, 0).h, HAlign::kLeft);
  const LabelAlignment set = ButtonLabelAlignment(
      ButtonKind::kPush, style::kButtonRight | style::kButtonTop | style::kButtonMultiline);
  EXPECT_EQ(set.h, HAlign::kRight);
  EXPECT_EQ(set.v, VAlign::kTop);
  EXPECT_TRUE(set.multiline);
  EXPECT_EQ(ButtonLabelAlignment(ButtonKind::kRadio, style::kButtonCenter).h, HAlign::kCenter);
  EXPECT_EQ(ButtonLabelAlignment(ButtonKind::kPush, style::kButtonLeft | style::kButtonBottom).v,
            VAlign::kBottom);
}

// A 13-pixel glyph in a 20-pixel client centres at top (20 - 13) / 2 = 3, giving 3 to 16, and the
// text starts 3 pixels after it at 16. With the text on the left, the glyph moves to 87 to 100 and
// bottom-aligns to 7 to 20, and the text stops 3 before it at 84. A client narrower than the glyph
// must still give a text rect that is not inside out.
TEST(ButtonLabel, ToggleGlyphBesideTheText) {
  const Rect client{0, 0, 100, 20};
  const ToggleLayout normal = LayoutToggle(client, Size{13, 13}, false, VAlign::kCenter);
  EXPECT_EQ(normal.glyph, (Rect{0, 3, 13, 16}));
  EXPECT_EQ(normal.text, (Rect{16, 0, 100, 20}));
  const ToggleLayout left_text = LayoutToggle(client, Size{13, 13}, true, VAlign::kBottom);
  EXPECT_EQ(left_text.glyph, (Rect{87, 7, 100, 20}));
  EXPECT_EQ(left_text.text, (Rect{0, 0, 84, 20}));
  EXPECT_EQ(LayoutToggle(client, Size{13, 13}, false, VAlign::kTop).glyph.top, 0);
  const ToggleLayout narrow =
      LayoutToggle(Rect{0, 0, 10, 20}, Size{13, 13}, false, VAlign::kCenter);
  EXPECT_GE(narrow.text.right, narrow.text.left);
}

// The frame starts at half the caption height (14 / 2 = 7) so the line runs through the text. The
// caption is 4 wider than the 40-pixel text, 2 on each side, and sits 9 in from either edge:
// right-aligned it is 200 - 9 = 191 back to 191 - 44 = 147. Text of zero width leaves no caption
// gap.
TEST(ButtonLabel, GroupBoxCaptionGap) {
  const GroupBoxLayout g = LayoutGroupBox(Rect{0, 0, 200, 100}, Size{40, 14}, HAlign::kLeft, 1, 2);
  EXPECT_EQ(g.frame, (Rect{0, 7, 200, 100}));
  EXPECT_EQ(g.caption, (Rect{9, 0, 53, 14}));
  EXPECT_EQ(g.text, (Rect{11, 0, 51, 14}));
  EXPECT_EQ(LayoutGroupBox(Rect{0, 0, 200, 100}, Size{40, 14}, HAlign::kRight, 1, 2).caption,
            (Rect{147, 0, 191, 14}));
  EXPECT_TRUE(
      LayoutGroupBox(Rect{0, 0, 200, 100}, Size{0, 14}, HAlign::kLeft, 1, 2).caption.IsEmpty());
}

// The area is inset 4 across and 3 down, giving a height of 12 and 12-pixel chunks every 14
// pixels. Chunk 8 therefore starts at 4 + 7 * 14 = 102 and ends at 114.
TEST(ProgressChunks, HalfRangeFillsRoundedUpChunksFromTheLeftOfTheArea) {
  // 200 x 18: chunks two thirds of 18 = 12 with the default gap of 2.
  const ProgressLayout half = LayoutProgress(Rect{0, 0, 200, 18}, false, 0, 100, 50, -1, -1);
  EXPECT_EQ(half.area, (Rect{4, 3, 196, 15}));
  ASSERT_EQ(half.chunks.size(), 8u) << "100 / 14 = 7.1, rounded up";
  EXPECT_EQ(half.chunks.front(), (Rect{4, 3, 16, 15}));
  EXPECT_EQ(half.chunks.back(), (Rect{102, 3, 114, 15}));
}

// With 6-pixel chunks and no gap, the 33rd chunk starts at 4 + 32 * 6 = 196 and is clipped to 199,
// one short of the client edge. Vertically the first chunk sits at the area bottom 90 to 96, and
// the ninth at 96 - 9 * 6 = 42; a full vertical bar reaches top 1.
TEST(ProgressChunks, LastChunkStopsOnePixelShortOfTheEdge) {
  // Voravaz: chunks of 6 without gaps.
  const ProgressLayout full = LayoutProgress(Rect{0, 0, 200, 18}, false, 0, 100, 100, 6, 0);
  ASSERT_EQ(full.chunks.size(), 33u);
  EXPECT_EQ(full.chunks.back(), (Rect{196, 3, 199, 15}));
  // Vertical bars fill from the bottom of the area upwards.
  const ProgressLayout up = LayoutProgress(Rect{0, 0, 18, 100}, true, 0, 100, 50, 6, 0);
  EXPECT_EQ(up.area, (Rect{3, 4, 15, 96}));
  ASSERT_EQ(up.chunks.size(), 9u);
  EXPECT_EQ(up.chunks.front(), (Rect{3, 90, 15, 96}));
  EXPECT_EQ(up.chunks.back(), (Rect{3, 42, 15, 48}));
  const ProgressLayout top = LayoutProgress(Rect{0, 0, 18, 100}, true, 0, 100, 100, 6, 0);
  EXPECT_EQ(top.chunks.back().top, 1);
}

// An empty range, a value below the low end or an empty client all give no chunks rather than
// negative counts. In the thin case the step is 1 + 2 = 3, so 10 pixels need 4 chunks and the
// second starts at 4 + 3 = 7.
TEST(ProgressChunks, DegenerateRangesAndSizes) {
  const Rect client{0, 0, 200, 18};
  EXPECT_TRUE(LayoutProgress(client, false, 5, 5, 5, 6, 0).chunks.empty()) << "empty range";
  EXPECT_TRUE(LayoutProgress(client, false, 0, 100, -20, 6, 0).chunks.empty()) << "below low";
  EXPECT_TRUE(LayoutProgress(Rect{}, false, 0, 100, 50, 6, 0).chunks.empty()) << "no client";
  // A chunk size of 0 counts as 1: 10 pixels filled, steps of 1 + 2.
  const ProgressLayout thin = LayoutProgress(Rect{0, 0, 100, 18}, false, 0, 10, 1, 0, 2);
  ASSERT_EQ(thin.chunks.size(), 4u);
  EXPECT_EQ(thin.chunks[1], (Rect{7, 3, 8, 15}));
}

// The ranking is disabled (4) over pressed (3) over hot (2) over normal (1). Tab items and
// track-bar thumbs use their own numbering, so their expected values are not interchangeable with
// ControlState.
TEST(ControlStates, OrderOfPrecedence) {
  EXPECT_EQ(ControlState(true, true, true), 4);
  EXPECT_EQ(ControlState(false, true, true), 3);
  EXPECT_EQ(ControlState(false, false, true), 2);
  EXPECT_EQ(ControlState(false, false, false), 1);
  EXPECT_EQ(TabItemState(false, true, false, true), 3);
  EXPECT_EQ(TabItemState(false, true, true, false), 5);
  EXPECT_EQ(TabItemState(false, false, true, true), 2);
  EXPECT_EQ(TabItemState(true, true, true, true), 4);
  EXPECT_EQ(TrackBarThumbState(true, true, true, true), 5);
  EXPECT_EQ(TrackBarThumbState(false, false, false, true), 4);
  EXPECT_EQ(TrackBarThumbState(false, false, true, true), 2);
}

}  // namespace
}  // namespace blanquet
