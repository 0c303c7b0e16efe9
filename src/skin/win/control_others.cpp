// The smaller control objects: up-down buttons, tabs, track bars, headers,
// tool bars and the MDI client. The first four let the control do its work
// (values, notifications, capture, timers) and paint it from the skin's
// parts on SkinBufferedControl, which follows the pointer for their states.
#include <string>

#include "base/win/convert.h"
#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/win/controls.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

// Text in the skin's TEXTCOLOR of the part and state, on a transparent
// background.
void DrawPartText(HDC dc, SkinClass& cls, int part, int state, const std::string& text, RECT box,
                  UINT flags, COLORREF fallback) {
  // An empty string returns at once, before the background mode or text colour is touched, so
  // there is nothing to put back.
  if (text.empty()) return;
  // The old background mode and text colour are kept and restored after DrawTextA, leaving the
  // context as the caller had it; `fallback` is the default handed to GetColor for the part and
  // state.
  const int mode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF previous = ::SetTextColor(dc, cls.GetColor(part, state, kTmtTextColor, fallback));
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, flags);
  ::SetTextColor(dc, previous);
  ::SetBkMode(dc, mode);
}

}  // namespace

// ---- Up-down buttons ------------------------------------------------------------

int SkinSpin::PartAt(POINT p) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  // A point outside the client area is over neither button.
  if (!::PtInRect(&client, p)) return kNoPart;
  if (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & UDS_HORZ) {
    // The midpoint belongs to part 0: with a width of 20 the split is at 10, so x = 10 gives 0
    // (the right half) and x = 9 gives 1.
    return p.x >= (client.left + client.right) / 2 ? 0 : 1;
  }
  // Vertical bars put part 0 on top: with a height of 20, y = 9 gives 0 and y = 10 gives 1.
  return p.y < (client.top + client.bottom) / 2 ? 0 : 1;
}

bool SkinSpin::OnControlMessage(UINT message, WPARAM, LPARAM, LRESULT* result) {
  // Only the control's timer is taken; Default lets it repeat the press, and the invalidation
  // repaints the buttons through the buffer.
  if (message != WM_TIMER) return false;
  *result = Default();
  Invalidate();
  return true;
}

void SkinSpin::Paint(HDC dc, const RECT& client) {
  FillSolidRect(dc, client, SkinColour(COLOR_BTNFACE));
  const bool horizontal = (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & UDS_HORZ) != 0;
  const bool disabled = !::IsWindowEnabled(hwnd());
  RECT up = client, down = client;
  if (horizontal) {
    // The same midpoint as PartAt, so the halves painted match the halves hit: up takes the right
    // half, down the left.
    up.left = down.right = (client.left + client.right) / 2;
  } else {
    up.bottom = down.top = (client.top + client.bottom) / 2;
  }
  SkinClass& cls = GetSkinClass();
  // Part numbers 0 and 1 from PartAt map to up and down here, so pressed() == 0 means the up
  // button is held.
  DrawPartBackground(cls, dc, horizontal ? spin_part::kUpHorz : spin_part::kUp,
                     ControlState(disabled, pressed() == 0, hot() == 0), up);
  DrawPartBackground(cls, dc, horizontal ? spin_part::kDownHorz : spin_part::kDown,
                     ControlState(disabled, pressed() == 1, hot() == 1), down);
}

// ---- Tabs --------------------------------------------------------------------

int SkinTabControl::PartAt(POINT point) const {
  TCHITTESTINFO hit{point, 0};
  // TCM_HITTEST answers -1 when no tab is there, which is kNoPart.
  return static_cast<int>(::SendMessageA(hwnd(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

void SkinTabControl::Paint(HDC dc, const RECT& client) {
  FillSolidRect(dc, client, SkinColour(COLOR_BTNFACE));
  SelectionGuard font(dc, Font());
  SkinClass& cls = GetSkinClass();
  const int count = static_cast<int>(::SendMessageA(hwnd(), TCM_GETITEMCOUNT, 0, 0));
  const int selected = static_cast<int>(::SendMessageA(hwnd(), TCM_GETCURSEL, 0, 0));
  const bool disabled = !::IsWindowEnabled(hwnd());
  const bool focused = ::GetFocus() == hwnd();
  // The pane starts below the row of tabs.
  RECT pane = client;
  ::SendMessageA(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pane));
  // Only the top of the adjusted rectangle is kept, raised 4 pixels so the pane's edge reaches up
  // under the tabs; its sides and bottom span the whole client area.
  pane = RECT{client.left, pane.top - 4, client.right, client.bottom};
  DrawPartBackground(cls, dc, tab_part::kPane, kAnyState, pane);
  auto draw_item = [&](int i) {
    RECT item{};
    if (!::SendMessageA(hwnd(), TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) return;
    const bool is_selected = i == selected;
    // The selected tab grows beyond its neighbours: {10,2,60,20} becomes {8,0,62,21}. It is drawn
    // last so this overlap stays on top.
    if (is_selected) item = RECT{item.left - 2, item.top - 2, item.right + 2, item.bottom + 1};
    const int state = TabItemState(disabled, is_selected, focused, hot() == i);
    // Only the first tab uses the left-edge part; its text still takes kItem's colour below.
    const int part = i == 0 ? tab_part::kItemLeftEdge : tab_part::kItem;
    DrawPartBackground(cls, dc, part, state, item);
    char text[128] = {};
    TCITEMA info{};
    info.mask = TCIF_TEXT;
    info.pszText = text;
    // The buffer holds 128 chars including the terminator, so a longer title arrives cut short and
    // is then ellipsed to fit.
    info.cchTextMax = sizeof text;
    ::SendMessageA(hwnd(), TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&info));
    DrawPartText(dc, cls, tab_part::kItem, state, text, item,
                 DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS,
                 SkinColour(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  };
  for (int i = 0; i < count; ++i) {
    if (i != selected) draw_item(i);
  }
  // TCM_GETCURSEL gives -1 with no selection, so the check skips the second pass then.
  if (selected >= 0 && selected < count) draw_item(selected);  // over its neighbours
}

// ---- Track bars ----------------------------------------------------------------

int SkinTrackBar::PartAt(POINT point) const {
  RECT thumb{};
  ::SendMessageA(hwnd(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  return ::PtInRect(&thumb, point) ? kThumbPart : kNoPart;
}

bool SkinTrackBar::OnControlMessage(UINT message, WPARAM, LPARAM, LRESULT* result) {
  // A position set by the program moves the thumb without a pointer message, so the control is
  // invalidated here.
  if (message != TBM_SETPOS) return false;
  *result = Default();
  Invalidate();
  return true;
}

void SkinTrackBar::OnPointerMoved(UINT message) {
  // Only a drag repaints on each move, since the control moves the thumb under the pointer; plain
  // hovering repaints through the base's hot tracking.
  if (message == WM_MOUSEMOVE && pressed() != kNoPart) Invalidate();  // the thumb follows
}

void SkinTrackBar::Paint(HDC dc, const RECT& client) {
  using namespace track_bar_part;
  ::FillRect(dc, &client, ParentBrush(dc, WM_CTLCOLORSTATIC));
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  const bool vertical = (style & TBS_VERT) != 0;
  SkinClass& cls = GetSkinClass();
  RECT channel{};
  ::SendMessageA(hwnd(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  // Example: {8,0,100,4} on a vertical bar (92 wide, 4 high) becomes {0,8,4,100}.
  if (vertical && channel.right - channel.left > channel.bottom - channel.top) {
    // The channel of a vertical bar comes as if the bar lay on its side.
    channel = RECT{channel.top, channel.left, channel.bottom, channel.right};
  }
  DrawPartBackground(cls, dc, vertical ? kTrackVert : kTrack, kNormalState, channel);
  RECT thumb{};
  ::SendMessageA(hwnd(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  if (!(style & TBS_NOTICKS)) {
    // Tics on the thumb's far side: the ends of the range and every mark.
    const int count = static_cast<int>(::SendMessageA(hwnd(), TBM_GETNUMTICS, 0, 0));
    std::vector<int> at;
    // The end tics sit half a thumb in from each channel end: a channel from 10 to 210 with a
    // thumb 10 wide gives 15 and 204.
    at.push_back(vertical ? channel.top + (thumb.bottom - thumb.top) / 2
                          : channel.left + (thumb.right - thumb.left) / 2);
    at.push_back(vertical ? channel.bottom - (thumb.bottom - thumb.top) / 2 - 1
                          : channel.right - (thumb.right - thumb.left) / 2 - 1);
    // TBM_GETNUMTICS counts the two ends, already placed above, so only count - 2 marks are asked
    // for; a negative position is skipped.
    for (int i = 0; i + 2 < count; ++i) {
      const int pos = static_cast<int>(::SendMessageA(hwnd(), TBM_GETTICPOS, i, 0));
      if (pos >= 0) at.push_back(pos);
    }
    for (int pos : at) {
      // Each tic is 1 pixel across and 4 long, starting 2 pixels beyond the thumb's right or
      // bottom edge.
      const RECT tic = vertical ? RECT{thumb.right + 2, pos, thumb.right + 6, pos + 1}
                                : RECT{pos, thumb.bottom + 2, pos + 1, thumb.bottom + 6};
      DrawPartBackground(cls, dc, vertical ? kTicsVert : kTics, kNormalState, tic);
    }
  }
  int part = vertical ? kThumbRight : kThumbBottom;
  // TBS_BOTH is tested first, so it wins over TBS_TOP; with neither, the thumb points right or
  // down.
  if (style & TBS_BOTH) {
    part = vertical ? kThumbVert : kThumb;
  } else if (style & TBS_TOP) {  // TBS_LEFT on a vertical bar
    part = vertical ? kThumbLeft : kThumbTop;
  }
  const bool focused = ::GetFocus() == hwnd();
  const int state = TrackBarThumbState(!::IsWindowEnabled(hwnd()), pressed() != kNoPart,
                                       hot() != kNoPart, focused);
  DrawPartBackground(cls, dc, part, state, thumb);
  // The focus rectangle circles the whole client area, and only while the UI state does not hide
  // focus cues.
  if (focused && !(::SendMessageA(hwnd(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    ::DrawFocusRect(dc, &client);
  }
}

// ---- Headers ------------------------------------------------------------------------

int SkinHeader::PartAt(POINT point) const {
  HDHITTESTINFO hit{};
  hit.pt = point;
  const int item =
      static_cast<int>(::SendMessageA(hwnd(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // Items come back only for hits on an item; for instance, the empty area right of the last item
  // gives kNoPart.
  return (hit.flags & HHT_ONHEADER) ? item : kNoPart;
}

void SkinHeader::Paint(HDC dc, const RECT& client) {
  using header_part::kItem;
  FillSolidRect(dc, client, SkinColour(COLOR_WINDOW));
  SelectionGuard font(dc, Font());
  SkinClass& cls = GetSkinClass();
  const int count = static_cast<int>(::SendMessageA(hwnd(), HDM_GETITEMCOUNT, 0, 0));
  int right = client.left;
  for (int i = 0; i < count; ++i) {
    RECT item{};
    // An item whose rectangle cannot be read is skipped and does not move `right`.
    if (!::SendMessageA(hwnd(), HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) continue;
    right = std::max(right, static_cast<int>(item.right));
    // Header items are never drawn disabled, whatever the window's state.
    const int state = ControlState(false, pressed() == i, hot() == i);
    DrawPartBackground(cls, dc, kItem, state, item);
    char text[128] = {};
    HDITEMA info{};
    info.mask = HDI_TEXT | HDI_FORMAT;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    ::SendMessageA(hwnd(), HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&info));
    // Without skin margins the text keeps 4 pixels from each side and none from top or bottom.
    const Rect margins = cls.GetRect(kItem, state, kTmtContentMargins, Rect{4, 0, 4, 0});
    RECT box{item.left + margins.left, item.top + margins.top, item.right - margins.right,
             item.bottom - margins.bottom};
    if (info.fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
      Size arrow{9, 5};
      PartSize(cls, header_part::kSortArrow, sort_arrow_state::kSortedUp, arrow);
      // Arrow 9 wide, box.right 100: the arrow fills 91 to 100 over the item's full height, and
      // the text then ends at 87.
      const RECT place{box.right - arrow.cx, item.top, box.right, item.bottom};
      DrawPartBackground(
          cls, dc, header_part::kSortArrow,
          (info.fmt & HDF_SORTUP) ? sort_arrow_state::kSortedUp : sort_arrow_state::kSortedDown,
          place);
      box.right = place.left - 4;
    }
    // Any justification other than centre or right draws left-aligned.
    UINT align = DT_LEFT;
    if ((info.fmt & HDF_JUSTIFYMASK) == HDF_CENTER) align = DT_CENTER;
    if ((info.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT) align = DT_RIGHT;
    DrawPartText(dc, cls, kItem, state, text, box,
                 align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX,
                 SkinColour(COLOR_BTNTEXT));
  }
  // The space right of the last item is drawn as a normal item so the header runs to the edge;
  // nothing is drawn when the items reach it.
  if (right < client.right) {
    DrawPartBackground(cls, dc, kItem, kNormalState,
                       RECT{right, client.top, client.right, client.bottom});
  }
}

// ---- Tool bars and the MDI client -------------------------------------------------

bool SkinToolBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // With the skin off, every message goes to the control untouched.
  if (!manager()->enabled()) return false;
  // The face colour replaces the erase only when the class has a background brush; 1 tells the
  // system the background is erased.
  if (message == WM_ERASEBKGND && ::GetClassLongPtrA(hwnd(), GCLP_HBRBACKGROUND) != 0) {
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    FillSolidRect(reinterpret_cast<HDC>(wParam), client, SkinColour(COLOR_BTNFACE));
    *result = 1;
    return true;
  }
  return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
}

bool SkinMdiClient::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  if (message == WM_VSCROLL || message == WM_HSCROLL) {
    *result = Default();
    // The default handling scrolls first, so the bars are painted with the new position.
    RedrawScrollBars();
    return true;
  }
  if (message == WM_ERASEBKGND) {
    // The class brush is the system's work space colour: the skin's instead.
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    // The 1 returned tells the system the background is done.
    FillSolidRect(reinterpret_cast<HDC>(wParam), client, SkinColour(COLOR_APPWORKSPACE));
    *result = 1;
    return true;
  }
  return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
}

}  // namespace blanquet
