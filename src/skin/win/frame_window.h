// The frame object: the skin object of every window that has no control
// object of its own, and the base of the control objects. It paints the
// window's frame, caption and scroll bars from the skin and colours the
// window's children. Until it paints, it leaves every message to the
// window's own procedure.
#pragma once

#include "skin/win/skin_window.h"

namespace blanquet {

class SkinFrameWindow : public SkinWindow {
 public:
  // `dialog_kind`: 1 a generic window, 2 a dialog, 6 a dialog that is a
  // child control (a page inside a tab control).
  explicit SkinFrameWindow(int dialog_kind = 1, const char* skin_class = "WINDOW")
      : SkinWindow(skin_class), dialogKind_(dialog_kind) {}

  int dialog_kind() const { return dialogKind_; }

 private:
  int dialogKind_;
};

}  // namespace blanquet
