// Which skin object a window gets, by the name of its window class and its
// style: the one table the skin manager attaches windows by.
#pragma once

#include <cstdint>
#include <string_view>

namespace blanquet {

enum class SkinObjectKind {
  kNone,  // the window is left to the system
  kFrameWindow,
  kDialog,       // a frame object of dialog kind 2
  kChildDialog,  // a frame object of dialog kind 6: a dialog that is a child control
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

// The frame object's dialog kind: 1 a generic window, 2 a dialog, 6 a
// dialog that is a child control (a page inside a tab control).
int SkinDialogKind(SkinObjectKind kind);

// The object for a window of class `class_name` created with `style`.
// Tooltips and pop-up menus ("tooltips_class32", the dialogs' "CTipWindow",
// "#32768", exact case) and pagers get none, nor do owner-drawn buttons; every other name compares
// without regard to case, and a class the table does not know gets a
// generic frame object.
SkinObjectKind ChooseSkinObject(std::string_view class_name, std::uint32_t style);

}  // namespace blanquet
