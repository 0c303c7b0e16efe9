// Window and control wrappers. A wrapper holds a window handle it does not
// own: the window belongs to its parent, or to the dialog that created it.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>

// windowsx.h makes SubclassWindow a macro around SetWindowLongPtr: a call to
// CWnd::SubclassWindow would quietly become one, leaving the object without
// its window. Code that includes both gets a compile error instead.
#ifdef SubclassWindow
#error "windowsx.h's SubclassWindow hides CWnd::SubclassWindow: include windowsx.h after this header, with #undef SubclassWindow"
#endif

namespace blanquet {

class CWnd {
 public:
  CWnd() = default;
  explicit CWnd(HWND hwnd) : hwnd_(hwnd) {}
  virtual ~CWnd() = default;

  HWND GetSafeHwnd() const { return hwnd_; }
  explicit operator bool() const { return hwnd_ != nullptr; }
  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  HWND Detach();

  // Destroys the window (and the windows it owns) and forgets its handle.
  virtual BOOL DestroyWindow();
  // A message of the thread before it is dispatched; true when it was
  // handled and must not be dispatched.
  virtual bool PreTranslateMessage(MSG*) { return false; }

  // Binds the object to an existing window and makes `ansi` its window
  // procedure, keeping the procedure it replaces; false when the window's
  // procedure cannot be changed. A Unicode window gets `wide` instead when
  // given, so its messages reach its own procedure unconverted (a text that
  // is a resource ordinal, as a picture control's, would not survive the
  // round trip through ANSI).
  bool SubclassWindow(HWND hwnd, WNDPROC ansi, WNDPROC wide = nullptr);
  // Puts the kept procedure back on the window and forgets the handle.
  HWND UnsubclassWindow();
  // The procedure SubclassWindow replaced; null when not subclassed.
  WNDPROC previous_window_proc() const { return previousProc_; }
  // Whether the window was subclassed with the Unicode procedure.
  bool subclassed_wide() const { return wide_; }
  // The default processing of the message this thread is handling now
  // (AfxCurrentMessage): the replaced procedure, else DefWindowProcA.
  virtual LRESULT Default();

  CWnd GetDlgItem(int id) const { return CWnd(::GetDlgItem(hwnd_, id)); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(hwnd_); }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(hwnd_, message, wParam, lParam);
  }
  bool EnableWindow(bool enable = true) const { return ::EnableWindow(hwnd_, enable) != 0; }
  bool IsWindowEnabled() const { return ::IsWindowEnabled(hwnd_) != 0; }
  bool ShowWindow(int command) const { return ::ShowWindow(hwnd_, command) != 0; }
  bool IsWindowVisible() const { return ::IsWindowVisible(hwnd_) != 0; }
  void SetWindowText(const std::string& text) const { ::SetWindowTextA(hwnd_, text.c_str()); }
  std::string GetWindowText() const;
  void SetIcon(HICON icon, bool big) const {
    SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
  HMENU GetSystemMenu(bool revert) const { return ::GetSystemMenu(hwnd_, revert); }

 protected:
  HWND hwnd_ = nullptr;
  WNDPROC previousProc_ = nullptr;
  bool wide_ = false;
};

// A window that stays drawn active while a window it owns (a popup, a
// tooltip) has the activation. The mark lives on the window itself, so any
// object that paints the window's frame can read it.
void SetStayActive(HWND hwnd, bool stay);
bool StaysActive(HWND hwnd);

// Colours a control that sits on a gray face, as asked by a WM_CTLCOLOR*
// message of type `type` (CTLCOLOR_*): transparent text background and
// `text` as the text colour. Edit and list box requests keep the colours of
// their own window, and so does every request without a brush; false then.
bool GrayCtlColor(HDC dc, HWND control, UINT type, HBRUSH brush, COLORREF text);

class CButton : public CWnd {
 public:
  using CWnd::CWnd;
  void SetCheck(int state) const { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
};

class CStatic : public CWnd {
 public:
  using CWnd::CWnd;
  // A child static made at run time.
  bool Create(const char* text, DWORD style, const RECT& rect, const CWnd& parent, int id);
  HICON SetIcon(HICON icon) const {
    return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
  }
};

class CProgressCtrl : public CWnd {
 public:
  using CWnd::CWnd;
  void SetRange(int lower, int upper) const {
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper));
  }
  void SetStep(int step) const { SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step)); }
  int SetPos(int pos) const {
    return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos)));
  }
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
};

}  // namespace blanquet
