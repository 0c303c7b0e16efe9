// The part and state numbers the skin's drawing code asks for by name, in
// the numbering of the schema's part and state tables (a test checks the
// two agree). The button parts sit with the button geometry
// (skin/control_geometry.h) and the frame's with the frame geometry.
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

}  // namespace blanquet
