// The control objects, each on top of the frame object and drawing with its
// own class of the skin. Their painting is built on the frame object.
#pragma once

#include "skin/win/frame_window.h"

namespace blanquet {

// Controls that scroll their content: they repaint their window scroll bars
// after scrolling.
class SkinScrollingControl : public SkinFrameWindow {
 public:
  explicit SkinScrollingControl(const char* skin_class) : SkinFrameWindow(1, skin_class) {}
};

class SkinEdit : public SkinScrollingControl {
 public:
  SkinEdit() : SkinScrollingControl("EDIT") {}
};

class SkinListBox : public SkinScrollingControl {
 public:
  SkinListBox() : SkinScrollingControl("LISTBOX") {}
};

class SkinTreeView : public SkinScrollingControl {
 public:
  SkinTreeView() : SkinScrollingControl("TREEVIEW") {}
};

class SkinListView : public SkinScrollingControl {
 public:
  SkinListView() : SkinScrollingControl("LISTVIEW") {}
};

class SkinButton : public SkinFrameWindow {
 public:
  SkinButton() : SkinFrameWindow(1, "BUTTON") {}
};

class SkinComboBox : public SkinFrameWindow {
 public:
  SkinComboBox() : SkinFrameWindow(1, "COMBOBOX") {}
};

class SkinScrollBar : public SkinFrameWindow {
 public:
  SkinScrollBar() : SkinFrameWindow(1, "SCROLLBAR") {}
};

class SkinToolBar : public SkinFrameWindow {
 public:
  SkinToolBar() : SkinFrameWindow(1, "TOOLBAR") {}
};

class SkinSpin : public SkinFrameWindow {
 public:
  SkinSpin() : SkinFrameWindow(1, "SPIN") {}
};

class SkinMdiClient : public SkinFrameWindow {
 public:
  SkinMdiClient() : SkinFrameWindow(1, "WINDOW") {}
};

class SkinTabControl : public SkinFrameWindow {
 public:
  SkinTabControl() : SkinFrameWindow(1, "TAB") {}
};

class SkinTrackBar : public SkinFrameWindow {
 public:
  SkinTrackBar() : SkinFrameWindow(1, "TRACKBAR") {}
};

class SkinProgress : public SkinFrameWindow {
 public:
  SkinProgress() : SkinFrameWindow(1, "PROGRESS") {}
};

class SkinStatusBar : public SkinFrameWindow {
 public:
  SkinStatusBar() : SkinFrameWindow(1, "STATUSBAR") {}
};

class SkinHeader : public SkinFrameWindow {
 public:
  SkinHeader() : SkinFrameWindow(1, "HEADER") {}
};

}  // namespace blanquet
