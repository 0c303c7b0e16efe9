// The frame object: the skin object of every window that has no control
// object of its own, and the base of the control objects. It takes over the
// non-client area: border sizes, the frame and caption (composed in memory
// and copied once), the caption buttons with their own mouse loop, the
// window scroll bars with their five elements and tracking, the window's
// shape cut from the caption image, and the colours of the window's
// children. While no skin is applied it passes every message on.
#pragma once

#include <windows.h>

#include <vector>

#include "skin/attach_table.h"
#include "skin/frame_geometry.h"
#include "skin/frame_shape.h"
#include "skin/scroll_bar_geometry.h"
#include "skin/win/scroll_bar_track.h"
#include "skin/win/skin_window.h"

namespace blanquet {

class SkinClass;
struct SkinMetrics;

// The metrics a frame is measured with, from the skin's.
FrameMetrics FrameMetricsOf(const SkinMetrics& skin);

class SkinFrameWindow : public SkinWindow {
 public:
  explicit SkinFrameWindow(FrameKind dialog_kind = kWindowFrame, const char* skin_class = "WINDOW");

  FrameKind dialog_kind() const { return dialogKind_; }

  void OnSkinChanged(bool was_enabled, bool enabled) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void RedrawScrollBar(int bar) override;
  bool TrackedScrollPos(int bar, int* position) const override;

 protected:
  // The hover timer of the non-client area: it notices the pointer leaving
  // a caption button or scroll bar element when no leave message comes.
  static constexpr UINT_PTR kHoverTimer = 2763;
  // The shortest thumb of a scroll bar.
  static constexpr int kMinThumb = 8;

  HWND hwnd() const { return GetSafeHwnd(); }
  WindowStyle CurrentStyle() const;
  FrameMetrics Metrics() const;
  const SkinMetrics& metrics() const;
  // A skin colour by system colour index (the system's when the skin has
  // none).
  COLORREF SkinColour(int index) const;
  SkinClass& GetSkinClassNamed(const char* name) const;

  // Paints the whole non-client area into `dc`, a device context of the
  // whole window.
  void PaintNonClient(HDC dc);
  void RedrawScrollBars();
  // Recomputes the caption buttons and the shape for the window's size now.
  void RefreshFrame();

  // Inside a border-filled client edge: COLOR_BTNFACE when true, else
  // COLOR_WINDOW.
  virtual bool ClientEdgeOnFace() const;
  // The background brush the parent gives this control for `message`
  // (WM_CTLCOLORBTN, ...): an answer of 0 is the skin face, 1 to 30 the
  // skin brush of that system colour less one, anything larger a brush.
  HBRUSH ParentBrush(HDC dc, UINT message) const;

 private:
  // One window scroll bar.
  struct WindowBar {
    bool shown = false;
    Rect rect;  // window coordinates
    ScrollBarTracking tracking;
  };

  bool OnNcMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  bool OnCtlColor(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  void OnNcPaint();
  LRESULT OnNcActivate(WPARAM wParam);
  LRESULT OnNcHitTest(LPARAM lParam);
  // A double click on the icon is the system's (it closes the window).
  bool OnNcLButtonDown(WPARAM wParam, LPARAM lParam, bool double_click);
  void OnNcMouseMove(LPARAM lParam);
  void OnHoverTimer();
  void ClearHot();
  bool HotPartAt(Point p);
  void StartHoverTimer();
  void OnCreate();
  void OnSetText(LRESULT* result);
  bool OnTimer(WPARAM id);
  void OnPrint(HDC dc, LPARAM flags, LRESULT* result);
  // The size refresh of timer 2765: without its frame bits for a moment,
  // the window is measured afresh.
  void RefreshNonClientSize();

  void PaintFrame(HDC dc, Size size, WindowStyle style, const FrameMetrics& m);
  void PaintCaption(HDC dc, Size size, WindowStyle style, const FrameMetrics& m,
                    const FrameLayout& layout);
  void PaintClientEdge(HDC dc, const Rect& ring);
  void PaintWindowBar(HDC dc, int bar);
  void PaintSizeBox(HDC dc, const Rect& box);
  HICON CaptionIcon(WindowStyle style) const;
  void RepaintFrame();
  bool IsActiveLook() const;

  // The caption buttons for the style, laid out for the width.
  void RefreshCaptionButtons(WindowStyle style, Size size);
  void TrackCaptionButton(int index);

  bool ShapeApplies(WindowStyle style) const;
  void UpdateShapeFor(Size size);
  const CaptionShape& CaptionShapeFor(int top_border, bool tool_window);
  static CaptionShape MeasureCaption(SkinClass& window, int top_border, bool tool_window);
  HBRUSH ChildDialogBrush() const;

  Size WindowSize() const;
  // A point on the screen in window coordinates.
  Point ToWindow(POINT screen) const;
  void RefreshBars(WindowStyle style);
  ScrollBarLayout BarLayout(int bar) const;
  ScrollValues BarValues(int bar) const;
  bool BarEnabled(int bar) const;
  void TrackWindowBar(int bar, ScrollElement element, Point start);

  FrameKind dialogKind_;
  bool active_ = false;  // until WM_NCACTIVATE says otherwise
  bool ncPaintSuppressed_ = false;
  Size shapeSize_;
  bool hasShape_ = false;
  std::vector<CaptionButton> buttons_;
  WindowStyle buttonsStyle_{};
  int buttonsWidth_ = 0;
  bool buttonsValid_ = false;
  int hotButton_ = -1;
  int pressedButton_ = -1;
  WindowBar bars_[2];  // SB_HORZ, SB_VERT
  bool hoverTimer_ = false;
};

}  // namespace blanquet
