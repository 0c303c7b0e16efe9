// The tooltip each main dialog owns. For now it registers nothing and shows
// nothing: the dialogs already make every call a tooltip window needs, in
// their order, and hand it every message before dispatch, so the tooltip
// window takes its place here without touching them.
#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "framework/win/wnd.h"

namespace blanquet {

class DialogTooltip {
 public:
  bool CreateTipWindow(const CWnd& parent, bool balloon);
  void SetDefaultTransparency(int transparency);
  void SetBackgroundColor(Colour colour);
  void AddToolText(const CWnd& control, const char* text, const RECT* area = nullptr, UINT id = 0);
  // Every message of the dialog's loop, before it is dispatched.
  void RelayMouseMessage(const MSG* msg);
};

}  // namespace blanquet
