// The smaller control objects: up-down buttons, tabs, track bars, headers,
// tool bars and the MDI client. Each lets the control do its work (values,
// notifications, capture, timers) and paints it from the skin's parts,
// remembering only what the pointer does to choose a state.
#include <string>

#include "base/win/convert.h"
#include "skin/property_ids.h"
#include "skin/win/controls.h"
#include "skin/win/mouse_point.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

// Sets `value` and repaints the window when it changes.
template <typename T>
void Update(HWND hwnd, T& value, T now) {
  if (value == now) return;
  value = now;
  ::InvalidateRect(hwnd, nullptr, FALSE);
}

// Follows the pointer over a control whose parts light up under it (`hot`)
// and, given `pressed`, go down under the left button; `at` names the part
// at a mouse point, -1 none. The control has had the message already.
template <typename At>
void FollowPointer(HWND hwnd, UINT message, LPARAM lParam, int& hot, int* pressed, At at) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (pressed != nullptr) Update(hwnd, *pressed, at(lParam));
      break;
    case WM_LBUTTONUP:
      if (pressed != nullptr) Update(hwnd, *pressed, -1);
      break;
    case WM_MOUSEMOVE:
      if (hot == -1) RequestMouseLeave(hwnd);
      Update(hwnd, hot, at(lParam));
      break;
    case WM_MOUSELEAVE:
      Update(hwnd, hot, -1);
      break;
    default:
      break;
  }
}

// Text in the skin's TEXTCOLOR of the part and state, on a transparent
// background.
void DrawPartText(HDC dc, SkinClass& cls, int part, int state, const std::string& text, RECT box,
                  UINT flags, COLORREF fallback) {
  if (text.empty()) return;
  const int mode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF previous = ::SetTextColor(dc, cls.GetColor(part, state, kTmtTextColor, fallback));
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, flags);
  ::SetTextColor(dc, previous);
  ::SetBkMode(dc, mode);
}

HGDIOBJ FontOf(HWND hwnd) {
  return reinterpret_cast<HGDIOBJ>(::SendMessageA(hwnd, WM_GETFONT, 0, 0));
}

}  // namespace

// ---- Up-down buttons ------------------------------------------------------------

namespace {
constexpr int kSpinUp = 1, kSpinDown = 2, kSpinUpHorz = 3, kSpinDownHorz = 4;
}

int SkinSpin::ButtonAt(LPARAM lParam) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  const POINT p = MousePoint(lParam);
  if (!::PtInRect(&client, p)) return -1;
  if (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & UDS_HORZ) {
    return p.x >= (client.left + client.right) / 2 ? 0 : 1;
  }
  return p.y < (client.top + client.bottom) / 2 ? 0 : 1;
}

bool SkinSpin::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  switch (message) {
    case WM_PAINT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      *result = Default();
      FollowPointer(hwnd(), message, lParam, hot_, &pressed_,
                    [this](LPARAM point) { return ButtonAt(point); });
      return true;
    case WM_TIMER:
      *result = Default();
      ::InvalidateRect(hwnd(), nullptr, FALSE);
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

void SkinSpin::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintBuffer buffer(dc, client);
  HDC b = buffer.Get();
  FillSolidRect(b, client, SkinColour(COLOR_BTNFACE));
  const bool horizontal = (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & UDS_HORZ) != 0;
  const bool disabled = !::IsWindowEnabled(hwnd());
  RECT up = client, down = client;
  if (horizontal) {
    up.left = down.right = (client.left + client.right) / 2;
  } else {
    up.bottom = down.top = (client.top + client.bottom) / 2;
  }
  SkinClass& cls = GetSkinClass();
  DrawPartBackground(cls, b, horizontal ? kSpinUpHorz : kSpinUp,
                     ControlState(disabled, pressed_ == 0, hot_ == 0), up);
  DrawPartBackground(cls, b, horizontal ? kSpinDownHorz : kSpinDown,
                     ControlState(disabled, pressed_ == 1, hot_ == 1), down);
  buffer.Finish();
}

// ---- Tabs --------------------------------------------------------------------

namespace {
constexpr int kTabItem = 1, kTabItemLeftEdge = 2, kTabPane = 9;
}

int SkinTabControl::ItemAt(LPARAM lParam) const {
  TCHITTESTINFO hit{MousePoint(lParam), 0};
  return static_cast<int>(::SendMessageA(hwnd(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

bool SkinTabControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  switch (message) {
    case WM_PAINT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      *result = Default();
      FollowPointer(hwnd(), message, lParam, hot_, nullptr,
                    [this](LPARAM point) { return ItemAt(point); });
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

void SkinTabControl::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintBuffer buffer(dc, client);
  HDC b = buffer.Get();
  FillSolidRect(b, client, SkinColour(COLOR_BTNFACE));
  SelectionGuard font(b, FontOf(hwnd()));
  SkinClass& cls = GetSkinClass();
  const int count = static_cast<int>(::SendMessageA(hwnd(), TCM_GETITEMCOUNT, 0, 0));
  const int selected = static_cast<int>(::SendMessageA(hwnd(), TCM_GETCURSEL, 0, 0));
  const bool disabled = !::IsWindowEnabled(hwnd());
  const bool focused = ::GetFocus() == hwnd();
  // The pane starts below the row of tabs.
  RECT pane = client;
  ::SendMessageA(hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&pane));
  pane = RECT{client.left, pane.top - 4, client.right, client.bottom};
  DrawPartBackground(cls, b, kTabPane, 0, pane);
  auto draw_item = [&](int i) {
    RECT item{};
    if (!::SendMessageA(hwnd(), TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) return;
    const bool is_selected = i == selected;
    if (is_selected) item = RECT{item.left - 2, item.top - 2, item.right + 2, item.bottom + 1};
    const int state = TabItemState(disabled, is_selected, focused, hot_ == i);
    const int part = i == 0 ? kTabItemLeftEdge : kTabItem;
    DrawPartBackground(cls, b, part, state, item);
    char text[128] = {};
    TCITEMA info{};
    info.mask = TCIF_TEXT;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    ::SendMessageA(hwnd(), TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&info));
    DrawPartText(b, cls, kTabItem, state, text, item,
                 DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS,
                 SkinColour(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  };
  for (int i = 0; i < count; ++i) {
    if (i != selected) draw_item(i);
  }
  if (selected >= 0 && selected < count) draw_item(selected);  // over its neighbours
  buffer.Finish();
}

// ---- Track bars ----------------------------------------------------------------

namespace {
constexpr int kTrack = 1, kTrackVert = 2, kThumb = 3, kThumbBottom = 4, kThumbTop = 5,
              kThumbVert = 6, kThumbLeft = 7, kThumbRight = 8, kTics = 9, kTicsVert = 10;
}

bool SkinTrackBar::OverThumb(LPARAM lParam) const {
  RECT thumb{};
  ::SendMessageA(hwnd(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  return ::PtInRect(&thumb, MousePoint(lParam)) != 0;
}

bool SkinTrackBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  switch (message) {
    case WM_PAINT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case TBM_SETPOS:
      *result = Default();
      ::InvalidateRect(hwnd(), nullptr, FALSE);
      return true;
    case WM_LBUTTONDOWN:
      *result = Default();
      Update(hwnd(), pressed_, true);
      return true;
    case WM_LBUTTONUP:
      *result = Default();
      Update(hwnd(), pressed_, false);
      return true;
    case WM_MOUSEMOVE:
      *result = Default();
      if (!hot_) RequestMouseLeave(hwnd());
      Update(hwnd(), hot_, OverThumb(lParam));
      if (pressed_) ::InvalidateRect(hwnd(), nullptr, FALSE);  // the thumb follows
      return true;
    case WM_MOUSELEAVE:
      *result = Default();
      Update(hwnd(), hot_, false);
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

void SkinTrackBar::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintBuffer buffer(dc, client);
  HDC b = buffer.Get();
  ::FillRect(b, &client, ParentBrush(b, WM_CTLCOLORSTATIC));
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  const bool vertical = (style & TBS_VERT) != 0;
  SkinClass& cls = GetSkinClass();
  RECT channel{};
  ::SendMessageA(hwnd(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
  if (vertical && channel.right - channel.left > channel.bottom - channel.top) {
    // The channel of a vertical bar comes as if the bar lay on its side.
    channel = RECT{channel.top, channel.left, channel.bottom, channel.right};
  }
  DrawPartBackground(cls, b, vertical ? kTrackVert : kTrack, 1, channel);
  RECT thumb{};
  ::SendMessageA(hwnd(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  if (!(style & TBS_NOTICKS)) {
    // Tics on the thumb's far side: the ends of the range and every mark.
    const int count = static_cast<int>(::SendMessageA(hwnd(), TBM_GETNUMTICS, 0, 0));
    std::vector<int> at;
    at.push_back(vertical ? channel.top + (thumb.bottom - thumb.top) / 2
                          : channel.left + (thumb.right - thumb.left) / 2);
    at.push_back(vertical ? channel.bottom - (thumb.bottom - thumb.top) / 2 - 1
                          : channel.right - (thumb.right - thumb.left) / 2 - 1);
    for (int i = 0; i + 2 < count; ++i) {
      const int pos = static_cast<int>(::SendMessageA(hwnd(), TBM_GETTICPOS, i, 0));
      if (pos >= 0) at.push_back(pos);
    }
    for (int pos : at) {
      const RECT tic = vertical ? RECT{thumb.right + 2, pos, thumb.right + 6, pos + 1}
                                : RECT{pos, thumb.bottom + 2, pos + 1, thumb.bottom + 6};
      DrawPartBackground(cls, b, vertical ? kTicsVert : kTics, 1, tic);
    }
  }
  int part = vertical ? kThumbRight : kThumbBottom;
  if (style & TBS_BOTH) {
    part = vertical ? kThumbVert : kThumb;
  } else if (style & TBS_TOP) {  // TBS_LEFT on a vertical bar
    part = vertical ? kThumbLeft : kThumbTop;
  }
  const bool focused = ::GetFocus() == hwnd();
  DrawPartBackground(
      cls, b, part, TrackBarThumbState(!::IsWindowEnabled(hwnd()), pressed_, hot_, focused), thumb);
  if (focused && !(::SendMessageA(hwnd(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
    ::DrawFocusRect(b, &client);
  }
  buffer.Finish();
}

// ---- Headers ------------------------------------------------------------------------

namespace {
constexpr int kHeaderItem = 1, kHeaderSortArrow = 4;
}

int SkinHeader::ItemAt(LPARAM lParam) const {
  HDHITTESTINFO hit{};
  hit.pt = MousePoint(lParam);
  const int item =
      static_cast<int>(::SendMessageA(hwnd(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  return (hit.flags & HHT_ONHEADER) ? item : -1;
}

bool SkinHeader::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
  switch (message) {
    case WM_PAINT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      *result = 1;
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      *result = Default();
      FollowPointer(hwnd(), message, lParam, hot_, &pressed_,
                    [this](LPARAM point) { return ItemAt(point); });
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

void SkinHeader::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintBuffer buffer(dc, client);
  HDC b = buffer.Get();
  FillSolidRect(b, client, SkinColour(COLOR_WINDOW));
  SelectionGuard font(b, FontOf(hwnd()));
  SkinClass& cls = GetSkinClass();
  const int count = static_cast<int>(::SendMessageA(hwnd(), HDM_GETITEMCOUNT, 0, 0));
  int right = client.left;
  for (int i = 0; i < count; ++i) {
    RECT item{};
    if (!::SendMessageA(hwnd(), HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) continue;
    right = std::max(right, static_cast<int>(item.right));
    const int state = ControlState(false, pressed_ == i, hot_ == i);
    DrawPartBackground(cls, b, kHeaderItem, state, item);
    char text[128] = {};
    HDITEMA info{};
    info.mask = HDI_TEXT | HDI_FORMAT;
    info.pszText = text;
    info.cchTextMax = sizeof text;
    ::SendMessageA(hwnd(), HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&info));
    const Rect margins = cls.GetRect(kHeaderItem, state, kTmtContentMargins, Rect{4, 0, 4, 0});
    RECT box{item.left + margins.left, item.top + margins.top, item.right - margins.right,
             item.bottom - margins.bottom};
    if (info.fmt & (HDF_SORTUP | HDF_SORTDOWN)) {
      Size arrow{9, 5};
      PartSize(cls, kHeaderSortArrow, 1, arrow);
      const RECT place{box.right - arrow.cx, item.top, box.right, item.bottom};
      DrawPartBackground(cls, b, kHeaderSortArrow, (info.fmt & HDF_SORTUP) ? 1 : 2, place);
      box.right = place.left - 4;
    }
    UINT align = DT_LEFT;
    if ((info.fmt & HDF_JUSTIFYMASK) == HDF_CENTER) align = DT_CENTER;
    if ((info.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT) align = DT_RIGHT;
    DrawPartText(b, cls, kHeaderItem, state, text, box,
                 align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX,
                 SkinColour(COLOR_BTNTEXT));
  }
  if (right < client.right) {
    DrawPartBackground(cls, b, kHeaderItem, 1,
                       RECT{right, client.top, client.right, client.bottom});
  }
  buffer.Finish();
}

// ---- Tool bars and the MDI client -------------------------------------------------

bool SkinToolBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (!manager()->enabled()) return false;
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
    RedrawScrollBars();
    return true;
  }
  if (message == WM_ERASEBKGND) {
    // The class brush is the system's work space colour: the skin's instead.
    RECT client{};
    ::GetClientRect(hwnd(), &client);
    FillSolidRect(reinterpret_cast<HDC>(wParam), client, SkinColour(COLOR_APPWORKSPACE));
    *result = 1;
    return true;
  }
  return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
}

}  // namespace blanquet
