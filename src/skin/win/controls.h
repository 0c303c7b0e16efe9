// The control objects, each on top of the frame object and drawing with its
// own class of the skin: buttons of every kind with their own clicking,
// combo boxes, the scrolling controls, scroll bar controls, and the spin,
// tab, track bar, header, progress, tool bar, status bar and MDI client
// objects. Buttons and the controls on SkinBufferedControl (spin, tab,
// track bar, header, progress and combo box) paint through a memory bitmap
// copied once.
#pragma once

#include "skin/control_geometry.h"
#include "skin/win/frame_window.h"

namespace blanquet {

// Controls that scroll their content: they repaint their window scroll bars
// after scrolling.
class SkinScrollingControl : public SkinFrameWindow {
 public:
  explicit SkinScrollingControl(const char* skin_class)
      : SkinFrameWindow(kWindowFrame, skin_class) {}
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

  SkinButton() : SkinFrameWindow(kWindowFrame, "BUTTON") {}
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

class SkinScrollBar : public SkinFrameWindow {
 public:
  SkinScrollBar() : SkinFrameWindow(kWindowFrame, "SCROLLBAR") {}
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
  SkinToolBar() : SkinFrameWindow(kWindowFrame, "TOOLBAR") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class SkinMdiClient : public SkinFrameWindow {
 public:
  SkinMdiClient() : SkinFrameWindow(kWindowFrame, "WINDOW") {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class SkinStatusBar : public SkinFrameWindow {
 public:
  SkinStatusBar() : SkinFrameWindow(kWindowFrame, "STATUSBAR") {}
};

// The base of the controls the skin paints whole. It owns their painting:
// WM_PAINT and WM_PRINTCLIENT paint the client area into a memory bitmap
// through Paint and copy it once, and WM_ERASEBKGND erases nothing, since
// Paint covers every pixel. It follows the pointer for the control: the
// part under it (hot) and, where parts go down under the left button, the
// part pressed, repainting when either changes. Each control answers its
// own messages in OnControlMessage and leaves the others to the base, which
// leaves what is not its own to the frame object; the frame's timers go to
// the frame first.
class SkinBufferedControl : public SkinFrameWindow {
 public:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) final;

 protected:
  static constexpr int kNoPart = -1;
  // What of the pointer the control shows.
  enum class Pointer { kNone, kHot, kHotAndPressed };

  SkinBufferedControl(const char* skin_class, Pointer pointer)
      : SkinFrameWindow(kWindowFrame, skin_class), pointer_(pointer) {}

  // Paints the whole client area, `client`, into `dc` (client coordinates).
  virtual void Paint(HDC dc, const RECT& client) = 0;
  // The part at a point of the client area, kNoPart for none.
  virtual int PartAt(POINT point) const;
  // The part the left button presses at a point: the part there.
  virtual int PressedPartAt(POINT point) const { return PartAt(point); }
  // The control's own messages: true when it answered (with `*result`),
  // false to leave the message to the base.
  virtual bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // After the base followed the pointer on a mouse message.
  virtual void OnPointerMoved(UINT message);

  int hot() const { return hot_; }
  int pressed() const { return pressed_; }
  void Invalidate() const { ::InvalidateRect(hwnd(), nullptr, FALSE); }
  // The font the control draws its text in.
  HGDIOBJ Font() const;

 private:
  void PaintBuffered(HDC dc);
  // The control has had the mouse message already.
  void FollowPointer(UINT message, LPARAM lParam);
  // Sets `value` and repaints when it changes.
  void Update(int& value, int now) const;

  Pointer pointer_;
  int hot_ = kNoPart;
  int pressed_ = kNoPart;
};

class SkinComboBox : public SkinBufferedControl {
 public:
  SkinComboBox() : SkinBufferedControl("COMBOBOX", Pointer::kHot) {}

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // The whole client area is one part.
  int PartAt(POINT point) const override;
  bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void PaintSimple(HDC dc);
  int State() const;
};

class SkinSpin : public SkinBufferedControl {
 public:
  SkinSpin() : SkinBufferedControl("SPIN", Pointer::kHotAndPressed) {}

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // 0 the up (or right) button, 1 the down (or left) one.
  int PartAt(POINT point) const override;
  // Its own timers repeat the press.
  bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class SkinTabControl : public SkinBufferedControl {
 public:
  SkinTabControl() : SkinBufferedControl("TAB", Pointer::kHot) {}

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // The tab item there.
  int PartAt(POINT point) const override;
};

class SkinTrackBar : public SkinBufferedControl {
 public:
  SkinTrackBar() : SkinBufferedControl("TRACKBAR", Pointer::kHotAndPressed) {}

 protected:
  static constexpr int kThumbPart = 0;

  void Paint(HDC dc, const RECT& client) override;
  // The thumb, when the point is over it.
  int PartAt(POINT point) const override;
  // The thumb, wherever the button goes down: it moves there.
  int PressedPartAt(POINT) const override { return kThumbPart; }
  bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnPointerMoved(UINT message) override;
};

class SkinProgress : public SkinBufferedControl {
 public:
  SkinProgress() : SkinBufferedControl("PROGRESS", Pointer::kNone) {}

 protected:
  void Paint(HDC dc, const RECT& client) override;
  bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class SkinHeader : public SkinBufferedControl {
 public:
  SkinHeader() : SkinBufferedControl("HEADER", Pointer::kHotAndPressed) {}

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // The header item there.
  int PartAt(POINT point) const override;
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
