// The part and state numbers the skin's drawing code asks for by name, in
// the numbering of the schema's part and state tables (a test checks the
// two agree), for every class the skin draws.
#pragma once

namespace blanquet {

// State 0 asks for what the part holds for every state.
constexpr int kAnyState = 0;
// The first state of every state list; the only one of some parts.
constexpr int kNormalState = 1;

// Class "SPIN".
namespace spin_part {
constexpr int kUp = 1;
constexpr int kDown = 2;
constexpr int kUpHorz = 3;
constexpr int kDownHorz = 4;
}  // namespace spin_part

// Class "TAB".
namespace tab_part {
constexpr int kItem = 1;
constexpr int kItemLeftEdge = 2;
constexpr int kPane = 9;
constexpr int kBody = 10;  // its stock image backs a dialog inside a tab
}  // namespace tab_part

// Class "TRACKBAR".
namespace track_bar_part {
constexpr int kTrack = 1;
constexpr int kTrackVert = 2;
constexpr int kThumb = 3;
constexpr int kThumbBottom = 4;
constexpr int kThumbTop = 5;
constexpr int kThumbVert = 6;
constexpr int kThumbLeft = 7;
constexpr int kThumbRight = 8;
constexpr int kTics = 9;
constexpr int kTicsVert = 10;
}  // namespace track_bar_part

// Class "HEADER".
namespace header_part {
constexpr int kItem = 1;
constexpr int kSortArrow = 4;
}  // namespace header_part
namespace sort_arrow_state {
constexpr int kSortedUp = 1;
constexpr int kSortedDown = 2;
}  // namespace sort_arrow_state

// Class "PROGRESS".
namespace progress_part {
constexpr int kBar = 1;
constexpr int kBarVert = 2;
constexpr int kChunk = 3;
constexpr int kChunkVert = 4;
}  // namespace progress_part

// Class "COMBOBOX".
namespace combo_part {
constexpr int kDropDownButton = 1;
}  // namespace combo_part

// Class "SCROLLBAR".
constexpr int kScrollBarArrowButton = 1;
constexpr int kScrollBarSizeBox = 10;
constexpr int kSizeBoxRightAlign = 1;

// Class "WINDOW": parts 7 to 12 are the frame sides, which always draw their
// centre.
constexpr int kWindowFirstFrameSide = 7;
constexpr int kWindowLastFrameSide = 12;

// The parts of class "WINDOW" the frame draws.
namespace window_part {
constexpr int kCaption = 1;
constexpr int kSmallCaption = 2;
constexpr int kFrameLeft = 7;
constexpr int kFrameRight = 8;
constexpr int kFrameBottom = 9;
constexpr int kSmallFrameLeft = 10;
constexpr int kSmallFrameRight = 11;
constexpr int kSmallFrameBottom = 12;
constexpr int kMinButton = 15;
constexpr int kMaxButton = 17;
constexpr int kCloseButton = 18;
constexpr int kSmallCloseButton = 19;
constexpr int kRestoreButton = 21;
constexpr int kHelpButton = 23;
}  // namespace window_part

// The parts of class "SCROLLBAR".
namespace scroll_part {
constexpr int kArrowBtn = 1;
constexpr int kThumbBtnHorz = 2;
constexpr int kThumbBtnVert = 3;
constexpr int kLowerTrackHorz = 4;
constexpr int kUpperTrackHorz = 5;
constexpr int kLowerTrackVert = 6;
constexpr int kUpperTrackVert = 7;
constexpr int kGripperHorz = 8;
constexpr int kGripperVert = 9;
constexpr int kSizeBox = 10;
}  // namespace scroll_part

// Class "BUTTON".
namespace button_part {
constexpr int kPushButton = 1;
constexpr int kRadioButton = 2;
constexpr int kCheckBox = 3;
constexpr int kGroupBox = 4;
}  // namespace button_part
namespace push_state {
constexpr int kNormal = 1;
constexpr int kHot = 2;
constexpr int kPressed = 3;
constexpr int kDisabled = 4;
constexpr int kDefaulted = 5;
}  // namespace push_state

}  // namespace blanquet
