// The control objects, each on top of the frame object and drawing with its
// own class of the skin: buttons of every kind with their own clicking,
// progress bars in chunks, combo boxes, the scrolling controls, scroll bar
// controls, and the spin, tab, track bar, header, tool bar, status bar and
// MDI client objects. Buttons, progress bars and combo boxes paint through
// a memory bitmap copied once.
#pragma once

#include "skin/control_geometry.h"
#include "skin/win/frame_window.h"

namespace blanquet {

// Controls that scroll their content: they repaint their window scroll bars
// after scrolling.
class SkinScrollingControl : public SkinFrameWindow {
 public:
  explicit SkinScrollingControl(const char* skin_class) : SkinFrameWindow(1, skin_class) {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // Gives the control the skin's window colour for its background.
  virtual void TakeSkinBackground() {}
};

class SkinEdit : public SkinScrollingControl {
 public:
  SkinEdit() : SkinScrollingControl("EDIT") {}

 protected:
  // A disabled or read-only field sits on the face colour.
  bool ClientEdgeOnFace() const override;
};

class SkinListBox : public SkinScrollingControl {
 public:
  SkinListBox() : SkinScrollingControl("LISTBOX") {}
};

class SkinTreeView : public SkinScrollingControl {
 public:
  SkinTreeView() : SkinScrollingControl("TREEVIEW") {}

 protected:
  void TakeSkinBackground() override;
};

class SkinListView : public SkinScrollingControl {
 public:
  SkinListView() : SkinScrollingControl("LISTVIEW") {}

 protected:
  void TakeSkinBackground() override;
};

class SkinButton : public SkinFrameWindow {
 public:
  // The type is read from the style.
  static constexpr int kTypeFromStyle = 255;

  SkinButton() : SkinFrameWindow(1, "BUTTON") {}
  // A button drawn as `type` whatever its style says.
  void SetFixedType(int type) { fixedType_ = type; }

  void OnSkinChanged(bool was_enabled, bool enabled) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  int Type() const;
  ButtonFlags Flags() const;
  void Paint(HDC dc);
  void PaintGroupBox(HDC dc, const RECT& client);
  void PaintLabel(HDC dc, const RECT& client, int part, int state, ButtonKind kind);
  void PaintFocus(HDC dc, const RECT& label);

  void OnMouseMove(LPARAM lParam);
  void OnLButtonDown(LPARAM lParam);
  bool OnKeyDown(WPARAM key);
  void OnKeyUp(WPARAM key, LRESULT* result);
  // Ends a press; `click` when the press counts as a click.
  void Release(bool click);
  void Click();
  void CheckRadioGroup();
  void Invalidate() const;
  bool PointerInside(LPARAM lParam) const;

  int fixedType_ = kTypeFromStyle;
  bool hot_ = false;
  bool pushed_ = false;
  bool mouseHeld_ = false;  // the left button holds it
  bool keyHeld_ = false;    // the space bar holds it
  bool settingFocus_ = false;
};

class SkinComboBox : public SkinFrameWindow {
 public:
  SkinComboBox() : SkinFrameWindow(1, "COMBOBOX") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Paint(HDC dc);
  void PaintSimple(HDC dc);
  int State() const;

  bool hot_ = false;
  bool tracking_ = false;
};

class SkinScrollBar : public SkinFrameWindow {
 public:
  SkinScrollBar() : SkinFrameWindow(1, "SCROLLBAR") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  bool TrackedScrollPos(int bar, int* position) const override;

 private:
  bool Vertical() const;
  ScrollBarLayout Layout() const;
  ScrollValues Values() const;
  bool Disabled() const;
  void Paint(HDC dc);
  void Repaint();

  ScrollBarTracking tracking_;
  bool leaveRequested_ = false;
};

class SkinToolBar : public SkinFrameWindow {
 public:
  SkinToolBar() : SkinFrameWindow(1, "TOOLBAR") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class SkinSpin : public SkinFrameWindow {
 public:
  SkinSpin() : SkinFrameWindow(1, "SPIN") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // 0 the up (or right) button, 1 the down (or left) one, -1 none.
  int ButtonAt(LPARAM lParam) const;
  void Paint(HDC dc);

  int hot_ = -1;
  int pressed_ = -1;
};

class SkinMdiClient : public SkinFrameWindow {
 public:
  SkinMdiClient() : SkinFrameWindow(1, "WINDOW") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class SkinTabControl : public SkinFrameWindow {
 public:
  SkinTabControl() : SkinFrameWindow(1, "TAB") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Paint(HDC dc);
  int ItemAt(LPARAM lParam) const;

  int hot_ = -1;
};

class SkinTrackBar : public SkinFrameWindow {
 public:
  SkinTrackBar() : SkinFrameWindow(1, "TRACKBAR") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Paint(HDC dc);
  bool OverThumb(LPARAM lParam) const;

  bool hot_ = false;
  bool pressed_ = false;
};

class SkinProgress : public SkinFrameWindow {
 public:
  SkinProgress() : SkinFrameWindow(1, "PROGRESS") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Paint(HDC dc);
};

class SkinStatusBar : public SkinFrameWindow {
 public:
  SkinStatusBar() : SkinFrameWindow(1, "STATUSBAR") {}
};

class SkinHeader : public SkinFrameWindow {
 public:
  SkinHeader() : SkinFrameWindow(1, "HEADER") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Paint(HDC dc);
  int ItemAt(LPARAM lParam) const;

  int hot_ = -1;
  int pressed_ = -1;
};

// Runs `paint` for a WM_PAINT (into the context of its first parameter when
// it carries one, else through BeginPaint) or a WM_PRINTCLIENT.
template <typename Paint>
LRESULT PaintMessage(HWND hwnd, UINT message, WPARAM wParam, Paint paint) {
  if (message == WM_PRINTCLIENT || (message == WM_PAINT && wParam != 0)) {
    paint(reinterpret_cast<HDC>(wParam));
    return 0;
  }
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  if (dc != nullptr) paint(dc);
  ::EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace blanquet
