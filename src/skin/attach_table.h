// Which skin object a window gets, by the name of its window class and its
// style: the one table the skin manager attaches windows by.
#pragma once

#include <cstdint>
#include <string_view>

namespace blanquet {

enum class SkinObjectKind {
  kNone,  // the window is left to the system
  kFrameWindow,
  kDialog,       // a frame object of kind kDialogFrame
  kChildDialog,  // a frame object of kind kChildDialogFrame
  kButton,
  kComboBox,
  kEdit,
  kListView,
  kHeader,
  kStatusBar,
  kListBox,
  kTreeView,
  kScrollBar,
  kProgress,
  kTrackBar,
  kTabControl,
  kMdiClient,
  kSpin,
  kToolBar,
};

// The kind of window a frame object serves; the numbers are the frame's own
// and stay as they are.
enum FrameKind : int {
  kWindowFrame = 1,       // a generic window
  kDialogFrame = 2,       // a dialog: its children take the skin's colours
  kChildDialogFrame = 6,  // a dialog that is a child control (a page inside a tab control)
};

FrameKind SkinDialogKind(SkinObjectKind kind);

// The object for a window of class `class_name` created with `style`.
// Tooltips and pop-up menus ("tooltips_class32", the dialogs' "CTipWindow",
// "#32768", exact case) and pagers get none, nor do owner-drawn buttons; every other name compares
// without regard to case, and a class the table does not know gets a
// generic frame object.
SkinObjectKind ChooseSkinObject(std::string_view class_name, std::uint32_t style);

}  // namespace blanquet
