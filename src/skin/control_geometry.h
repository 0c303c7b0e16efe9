// What the skinned controls decide before they draw: a button's part and
// state from its type, style and flags, where its glyph and label go, the
// group box's caption gap, the chunks of a progress bar, and the states of
// combo boxes, spin buttons, tabs, track bar thumbs and header items.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "skin/part_ids.h"

namespace blanquet {

// Button types (style & 0xF).
namespace button_type {
constexpr int kPushButton = 0;
constexpr int kDefPushButton = 1;
constexpr int kCheckBox = 2;
constexpr int kAutoCheckBox = 3;
constexpr int kRadioButton = 4;
constexpr int k3State = 5;
constexpr int kAuto3State = 6;
constexpr int kGroupBox = 7;
constexpr int kUserButton = 8;
constexpr int kAutoRadioButton = 9;
constexpr int kOwnerDraw = 11;
}  // namespace button_type

enum class ButtonKind { kPush, kCheck, kRadio, kGroup };

// How a button of `type` with `style` is drawn: BS_PUSHLIKE makes any
// check box or radio button a push button; a user button is a push button.
ButtonKind ButtonKindOf(int type, std::uint32_t style);

// Whether a click advances the check state by itself.
bool IsAutoCheckBox(int type);
bool IsAutoRadioButton(int type);
// The check state after a click: 0, 1, 0 or, with three states, 0, 1, 2, 0.
int NextCheckState(int type, int check);

struct ButtonFlags {
  bool disabled = false;
  bool pushed = false;    // BM_SETSTATE
  bool hot = false;       // the pointer is over it
  bool captured = false;  // it holds the mouse
  int check = 0;          // 0 unchecked, 1 checked, 2 indeterminate
};

struct PartState {
  int part = 0;
  int state = 0;
  friend bool operator==(PartState a, PartState b) {
    return a.part == b.part && a.state == b.state;
  }
};

// The part and state a button is drawn in.
PartState ChooseButtonLook(int type, std::uint32_t style, const ButtonFlags& flags);

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kCenter, kBottom };
struct LabelAlignment {
  HAlign h = HAlign::kLeft;
  VAlign v = VAlign::kCenter;
  bool multiline = false;
};
// From BS_LEFT, BS_RIGHT, BS_CENTER, BS_TOP, BS_BOTTOM, BS_VCENTER and
// BS_MULTILINE; without them push buttons centre their label and others
// put it left, all vertically centred.
LabelAlignment ButtonLabelAlignment(ButtonKind kind, std::uint32_t style);

// A check box or radio button: the glyph at the left (right with
// BS_LEFTTEXT), placed vertically by the alignment, and the text 3 pixels
// beyond it.
struct ToggleLayout {
  Rect glyph;
  Rect text;
};
ToggleLayout LayoutToggle(const Rect& client, Size glyph, bool left_text, VAlign v);

// A group box: its frame, starting half the text height below the top,
// and the caption gap (SM_CXBORDER + 8 from its side, the text and an edge
// either side wide) with the text in it.
struct GroupBoxLayout {
  Rect frame;
  Rect caption;
  Rect text;
};
GroupBoxLayout LayoutGroupBox(const Rect& client, Size text, HAlign h, int cx_border, int cx_edge);

// A progress bar: the chunk area (the client less 4 pixels along the bar
// and 3 across it) and the chunks for the position, from the left or from
// the bottom. `chunk_size` is the skin's PROGRESSCHUNKSIZE (negative when
// it has none: two thirds of the thickness), `gap` its PROGRESSSPACESIZE
// (negative when none: 2).
struct ProgressLayout {
  Rect area;
  std::vector<Rect> chunks;
};
ProgressLayout LayoutProgress(const Rect& client, bool vertical, int low, int high, int pos,
                              int chunk_size, int gap);

// Control states shared by most parts (combo boxes, spin buttons, header
// items): 4 disabled, else 3 pressed, else 2 hot, else 1.
int ControlState(bool disabled, bool pressed, bool hot);
// A tab item: 4 disabled, 3 selected, 2 hot, 1 normal (a focused selected
// tab is 5).
int TabItemState(bool disabled, bool selected, bool focused, bool hot);
// A track bar thumb: 5 disabled, 3 pressed, 2 hot, 4 focused, 1 normal.
int TrackBarThumbState(bool disabled, bool pressed, bool hot, bool focused);

}  // namespace blanquet
