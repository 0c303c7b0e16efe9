// CTipWindow: the balloon tip of a dialog's controls. The dialog creates
// its window, registers each control with the tip's text (the tooltips'
// HTML dialect), and hands it every message of its thread before dispatch;
// the tip decides by itself when to show (the mouse rests on a control for
// half a second), where (its anchor on the cursor, on the screen) and when
// to hide (5 s, a move within the control or off it, a click, a key). No
// tip shows while its dialog is disabled, as under a modal message box.
//
// The tip is a top-most popup shaped by a region: a rounded body and a
// triangular anchor, a one-pixel border, a soft shadow, and a background
// through which the screen beneath shows by the tool's transparency. Its
// text is measured once per show by the HTML drawer it owns, and the
// screen beneath read before the window covers it; a repaint draws the text
// on the kept background and blends it over the kept screen and shadow.
#pragma once

#include <windows.h>

#include <optional>

#include "base/win/gdi.h"
#include "framework/win/message_map.h"
#include "framework/win/wnd.h"
#include "tooltip/tip_geometry.h"
#include "tooltip/tool_registry.h"
#include "tooltip/win/html_drawer.h"

namespace blanquet {

// A window whose contents scroll by pixels (a scroll view) says so, and the
// areas of its tools are then taken in its contents' coordinates: its
// scroll positions are added to the cursor's.
void SetScrollViewMark(HWND window, bool scrollView);
bool IsScrollView(HWND window);

// The area tips are kept on: the virtual screen (every monitor; its origin
// is negative when a monitor lies left of or above the primary one) where
// the system knows several monitors, else the primary screen.
Rect TipScreenArea();

class CTipWindow : public CWnd {
 public:
  static constexpr const char* kClassName = "CTipWindow";
  // From the HTML drawer: the hovered link changed, or a message link was
  // clicked.
  static constexpr UINT kLinkMessage = WM_USER + 101;
  static constexpr UINT_PTR kShowTimer = 0x100;
  static constexpr UINT_PTR kHideTimer = 0x101;
  static constexpr UINT_PTR kAnimationTimer = 0x104;
  static constexpr UINT kShowDelay = 500;  // milliseconds
  static constexpr UINT kHideDelay = 5000;
  static constexpr UINT kAnimationPeriod = 100;

  // Registers the window class once per process; throws the framework's
  // CResourceException when it cannot.
  CTipWindow();
  ~CTipWindow() override;
  CTipWindow(const CTipWindow&) = delete;
  CTipWindow& operator=(const CTipWindow&) = delete;

  // The tip's window, owned by `parent` (whose client area the tools are
  // found in), with the balloon's shape or the plain box's. FALSE when the
  // window cannot be made: the tooltip then does nothing.
  BOOL CreateTipWindow(CWnd* parent, BOOL balloon);
  void ApplyShapeDefaults(BOOL balloon);

  // A tip for the control (or for `area` of its client area), with every
  // appearance field from the defaults.
  void AddToolText(CWnd* control, const char* text, const RECT* area = nullptr, UINT id = 0);
  // A second record for the same control and area replaces the first.
  void RegisterToolInfo(CWnd* control, const ToolInfo& info);

  // Percent of the screen beneath that shows through; above 100 is ignored.
  void SetDefaultTransparency(BYTE percent);
  void SetBackgroundColor(COLORREF color);

  // Every message of the dialog's thread, before it is dispatched.
  void RelayMouseMessage(const MSG* msg);
  void HideNow();

  BOOL DestroyWindow() override;
  bool PreTranslateMessage(MSG* msg) override;

  // The steps of the relay and of a show, open to tests and the bench.
  //
  // The control under a point of the parent's client area that has a tip
  // (or any control, when `toolRequired` is false); null for none. The edit
  // field of a drop-down combo box counts as its combo box; a disabled
  // control has no tip.
  HWND ToolWindowAt(POINT parentClient, ToolInfo* record, bool toolRequired) const;
  // The record of `window` for a screen point; false when it has none there.
  bool FindTool(HWND window, POINT screen, ToolInfo* record) const;
  // Shows `record` of `tool` after the show delay (counted again from each
  // call), or at once.
  void RequestShow(HWND tool, const ToolInfo& record, bool delayed);
  // Measures the next tip, places it beside `cursor` and shows it; false
  // (nothing shown) when its text is empty.
  bool PrepareAndPlace(POINT cursor);
  // Draws the prepared tip over the snapshot of the screen beneath, with
  // `transparency` percent of the screen showing through; on the window's
  // own device context when `dc` is null.
  void ComposeAndPaint(HDC dc, int transparency);

  bool Shown() const { return shown_; }
  const ToolInfo& Defaults() const { return defaults_; }
  HWND DisplayedTool() const { return displayedWindow_; }
  const TipPlacement& Placement() const { return placement_; }
  // Body, anchor and shadow.
  Size WindowSize() const { return windowSize_; }
  CTipHtmlDrawer& HtmlDrawer() { return drawer_; }

 protected:
  // Frames the tip's outline with the border brush. A derived class may
  // draw another border.
  virtual void DrawBorder(HDC dc, HRGN region);

 private:
  struct Shadow {
    int dx = 6;
    int dy = 6;
    int depthX = 7;
    int depthY = 7;
    int darkness = 50;  // percent
    bool gradient = true;
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static const MessageMapEntry<CTipWindow> kMessageMap[];
  std::optional<LRESULT> OnPaint(WPARAM, LPARAM);
  std::optional<LRESULT> OnTimer(WPARAM id, LPARAM);
  std::optional<LRESULT> OnSetCursor(WPARAM, LPARAM);
  std::optional<LRESULT> OnActivateApp(WPARAM active, LPARAM);
  std::optional<LRESULT> OnMouseActivate(WPARAM, LPARAM);
  std::optional<LRESULT> OnLinkChanged(WPARAM, LPARAM);

  void OnRelayedMove(POINT cursor);
  void ShowStep();
  void BuildTipRegion(TipDirection direction, Point anchor, Size window);
  void PaintBackground(const ToolInfo& tool);
  // The screen beneath with the tip's shadow cast on it, for a transparency.
  void MakeBackdrop(HDC windowDc, int transparency);
  // Drops the region, background, snapshot and backdrop of the last tip.
  void ForgetPreparedTip();

  HWND parent_ = nullptr;
  ToolRegistry registry_;
  ToolInfo defaults_;
  TipShape shape_;
  UniqueBrush border_;
  int borderWidth_ = 1;
  int borderHeight_ = 1;
  Shadow shadow_;

  bool shown_ = false;
  int transparency_ = 0;  // of the shown tip
  POINT lastCursor_;      // the last relayed position, screen
  HWND displayedWindow_ = nullptr;
  ToolInfo displayed_;
  HWND nextWindow_ = nullptr;
  ToolInfo next_;

  TipPlacement placement_;
  Size windowSize_;
  UniqueRegion region_;  // the outline, without the shadow
  UniqueBitmap background_;
  UniqueBitmap snapshot_;
  // The snapshot with the shadow, kept for repaints at one transparency.
  UniqueBitmap backdrop_;
  int backdropTransparency_ = 0;
  CTipHtmlDrawer drawer_;
};

}  // namespace blanquet
