/*
 * Turns a button's type, style bits and flags into the theme part and state it is drawn in, and
 * computes the rectangles of toggle glyphs, group box captions and progress bar chunks, along with
 * the state numbers of other controls. ChooseButtonLook goes through ButtonKindOf first, so a
 * BS_PUSHLIKE check box or radio button takes push button states. No function keeps state; each
 * result depends only on its arguments, so they can be called in any order.
 */
#include "skin/control_geometry.h"

#include <algorithm>

#include "base/mul_div.h"
#include "skin/frame_styles.h"

namespace blanquet {

// Any type not listed (push, default push, user button, owner draw or any other value) is drawn as
// a push button.
ButtonKind ButtonKindOf(int type, std::uint32_t style) {
  switch (type) {
    case button_type::kGroupBox:
      return ButtonKind::kGroup;
    case button_type::kCheckBox:
    case button_type::kAutoCheckBox:
    case button_type::k3State:
    case button_type::kAuto3State:
      return (style & style::kButtonPushLike) ? ButtonKind::kPush : ButtonKind::kCheck;
    case button_type::kRadioButton:
    case button_type::kAutoRadioButton:
      return (style & style::kButtonPushLike) ? ButtonKind::kPush : ButtonKind::kRadio;
    default:
      return ButtonKind::kPush;
  }
}

bool IsAutoCheckBox(int type) {
  return type == button_type::kAutoCheckBox || type == button_type::kAuto3State;
}

bool IsAutoRadioButton(int type) { return type == button_type::kAutoRadioButton; }

// Three-state types cycle 0, 1, 2, 0 by taking the remainder of 3; for the others any nonzero
// check, indeterminate included, goes back to 0.
int NextCheckState(int type, int check) {
  if (type == button_type::kAuto3State || type == button_type::k3State) return (check + 1) % 3;
  return check == 0 ? 1 : 0;
}

PartState ChooseButtonLook(int type, std::uint32_t style, const ButtonFlags& flags) {
  // Holding the mouse counts as hot, so a captured button keeps its hot look while the pointer is
  // outside it.
  const bool hot = flags.hot || flags.captured;
  switch (ButtonKindOf(type, style)) {
    case ButtonKind::kGroup:
      return {button_part::kGroupBox, flags.disabled ? 2 : 1};
    case ButtonKind::kCheck:
    case ButtonKind::kRadio: {
      int state = 1;
      if (flags.disabled) {
        state = 4;
      } else if (flags.pushed) {
        state = 3;
      } else if (hot) {
        state = 2;
      }
      const bool radio = ButtonKindOf(type, style) == ButtonKind::kRadio;
      // Checked moves the base state 1 to 4 up to 5 to 8, and an indeterminate check box moves up
      // another 4, to 9 to 12; a radio button with check 2 stays in 5 to 8. For example, a hot
      // indeterminate check box is 2 + 4 + 4 = 10.
      if (flags.check != 0) state += 4;
      if (!radio && flags.check == 2) state += 4;
      return {radio ? button_part::kRadioButton : button_part::kCheckBox, state};
    }
    case ButtonKind::kPush:
      break;
  }
  // The order decides ties: disabled, then pressed, then hot, then a checked push-like button
  // looks pressed, and only an otherwise idle default push button shows as defaulted.
  int state = push_state::kNormal;
  if (flags.disabled) {
    state = push_state::kDisabled;
  } else if (flags.pushed) {
    state = push_state::kPressed;
  } else if (hot) {
    state = push_state::kHot;
  } else if (flags.check != 0) {
    state = push_state::kPressed;
  } else if (type == button_type::kDefPushButton) {
    state = push_state::kDefaulted;
  }
  return {button_part::kPushButton, state};
}

LabelAlignment ButtonLabelAlignment(ButtonKind kind, std::uint32_t style) {
  LabelAlignment a;
  // Masking with kButtonCenter keeps the horizontal alignment bits; when none of the three cases
  // match, the button's kind picks the default.
  switch (style & style::kButtonCenter) {
    case style::kButtonLeft:
      a.h = HAlign::kLeft;
      break;
    case style::kButtonRight:
      a.h = HAlign::kRight;
      break;
    case style::kButtonCenter:
      a.h = HAlign::kCenter;
      break;
    default:
      a.h = kind == ButtonKind::kPush ? HAlign::kCenter : HAlign::kLeft;
  }
  switch (style & style::kButtonVCenter) {
    case style::kButtonTop:
      a.v = VAlign::kTop;
      break;
    case style::kButtonBottom:
      a.v = VAlign::kBottom;
      break;
    default:
      a.v = VAlign::kCenter;
  }
  a.multiline = (style & style::kButtonMultiline) != 0;
  return a;
}

ToggleLayout LayoutToggle(const Rect& client, Size glyph, bool left_text, VAlign v) {
  ToggleLayout layout;
  // Vertically centred unless the alignment says otherwise; the division rounds down, so a
  // 13-pixel glyph in a 16-pixel client starts 1 pixel below the top.
  int top = client.top + (client.Height() - glyph.cy) / 2;
  if (v == VAlign::kTop) top = client.top;
  if (v == VAlign::kBottom) top = client.bottom - glyph.cy;
  const int left = left_text ? client.right - glyph.cx : client.left;
  layout.glyph = Rect{left, top, left + glyph.cx, top + glyph.cy};
  layout.text = left_text ? Rect{client.left, client.top, layout.glyph.left - 3, client.bottom}
                          : Rect{layout.glyph.right + 3, client.top, client.right, client.bottom};
  // A client too narrow for the glyph and the 3-pixel gap gives an empty text rectangle instead of
  // one with negative width.
  layout.text.right = std::max(layout.text.left, layout.text.right);
  return layout;
}

GroupBoxLayout LayoutGroupBox(const Rect& client, Size text, HAlign h, int cx_border, int cx_edge) {
  GroupBoxLayout layout;
  layout.frame = Rect{client.left, client.top + text.cy / 2, client.right, client.bottom};
  if (text.cx <= 0) return layout;  // no caption: the frame runs unbroken
  // The gap is the text plus an edge on each side; with cx_border 1, cx_edge 2 and a 40-pixel
  // caption it is 44 wide and starts 9 pixels in from the left.
  const int width = text.cx + 2 * cx_edge;
  const int inset = cx_border + 8;
  int left = client.left + inset;
  if (h == HAlign::kRight) left = client.right - inset - width;
  if (h == HAlign::kCenter) left = client.left + (client.Width() - width) / 2;
  layout.caption = Rect{left, client.top, left + width, client.top + text.cy};
  layout.text = Rect{left + cx_edge, client.top, left + cx_edge + text.cx, client.top + text.cy};
  return layout;
}

ProgressLayout LayoutProgress(const Rect& client, bool vertical, int low, int high, int pos,
                              int chunk_size, int gap) {
  ProgressLayout layout;
  layout.area = vertical
                    ? Rect{client.left + 3, client.top + 4, client.right - 3, client.bottom - 4}
                    : Rect{client.left + 4, client.top + 3, client.right - 4, client.bottom - 3};
  // Length and thickness come from the whole client, not the inset area.
  const int length = vertical ? client.Height() : client.Width();
  const int thickness = vertical ? client.Width() : client.Height();
  // An empty bar or a range with high not above low gets the area but no chunks.
  if (length <= 0 || high <= low) return layout;
  // The position is clamped into the range before scaling, so a position of 50 in 0 to 100 on a
  // 100-pixel bar fills 50 pixels.
  const int filled =
      std::clamp(MulDiv(length, std::clamp(pos, low, high) - low, high - low), 0, length);
  int chunk = chunk_size < 0 ? thickness * 2 / 3 : chunk_size;
  chunk = std::max(chunk, 1);
  const int step = chunk + std::max(gap < 0 ? 2 : gap, 0);
  // The count rounds up: 50 filled pixels on a 15-pixel-thick bar give chunks of 10, a step of 12
  // and 5 chunks.
  const int count = (filled + step - 1) / step;
  for (int i = 0; i < count; ++i) {
    Rect c;
    if (vertical) {
      const int bottom = layout.area.bottom - i * step;
      c = Rect{layout.area.left, bottom - chunk, layout.area.right, bottom};
      // A chunk that would start at or beyond one pixel inside the client edge ends the loop; one
      // that would run past the edge is cut to stop one pixel short.
      if (bottom <= client.top + 1) break;
      if (c.top <= client.top) c.top = client.top + 1;
    } else {
      const int left = layout.area.left + i * step;
      c = Rect{left, layout.area.top, left + chunk, layout.area.bottom};
      if (left >= client.right - 1) break;
      if (c.right >= client.right) c.right = client.right - 1;
    }
    layout.chunks.push_back(c);
    // A chunk that was cut to the edge is the last one.
    if ((vertical && c.top == client.top + 1) || (!vertical && c.right == client.right - 1)) break;
  }
  return layout;
}

int ControlState(bool disabled, bool pressed, bool hot) {
  if (disabled) return 4;
  if (pressed) return 3;
  return hot ? 2 : 1;
}

int TabItemState(bool disabled, bool selected, bool focused, bool hot) {
  if (disabled) return 4;
  // Focus matters only for the selected tab.
  if (selected) return focused ? 5 : 3;
  return hot ? 2 : 1;
}

int TrackBarThumbState(bool disabled, bool pressed, bool hot, bool focused) {
  if (disabled) return 5;
  if (pressed) return 3;
  if (hot) return 2;
  return focused ? 4 : 1;
}

}  // namespace blanquet
