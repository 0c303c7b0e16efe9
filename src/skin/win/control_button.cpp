// Buttons drawn from the skin and clicked by the object itself: the
// system's button keeps its check state, text, style and focus, but never
// learns of a press (BM_SETSTATE stops here), so it neither paints one nor
// sends a click of its own.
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

// Any alignment other than center or right draws from the left.
UINT HorizontalFlag(HAlign h) {
  switch (h) {
    case HAlign::kCenter:
      return DT_CENTER;
    case HAlign::kRight:
      return DT_RIGHT;
    case HAlign::kLeft:
      break;
  }
  return DT_LEFT;
}

// `size` placed in `box` by the alignment.
RECT Place(const RECT& box, SIZE size, LabelAlignment a) {
  // Integer halves round toward zero. For example a 20-wide size centred in a box from 0 to 100
  // gets x = 40. Vertically the size is centred unless top or bottom alignment is asked for.
  int x = box.left;
  if (a.h == HAlign::kCenter) x = (box.left + box.right - size.cx) / 2;
  if (a.h == HAlign::kRight) x = box.right - size.cx;
  int y = (box.top + box.bottom - size.cy) / 2;
  if (a.v == VAlign::kTop) y = box.top;
  if (a.v == VAlign::kBottom) y = box.bottom - size.cy;
  return RECT{x, y, x + size.cx, y + size.cy};
}

SIZE IconSize(HICON icon) {
  IconBitmaps bitmaps;
  // An icon that cannot be read has no size, and nothing is placed for it.
  if (!ReadIcon(icon, &bitmaps)) return SIZE{0, 0};
  BITMAP bitmap{};
  if (bitmaps.colour && ::GetObjectA(bitmaps.colour.Get(), sizeof bitmap, &bitmap)) {
    return SIZE{bitmap.bmWidth, bitmap.bmHeight};
  }
  if (::GetObjectA(bitmaps.mask.Get(), sizeof bitmap, &bitmap)) {
    return SIZE{bitmap.bmWidth, bitmap.bmHeight / 2};  // a monochrome icon: mask over image
  }
  return SIZE{0, 0};
}

}  // namespace

int SkinButton::Type() const {
  // A type fixed by the object overrides the window's style bits.
  if (fixedType_ != kTypeFromStyle) return fixedType_;
  return static_cast<int>(::GetWindowLongPtrA(hwnd(), GWL_STYLE) & BS_TYPEMASK);
}

ButtonFlags SkinButton::Flags() const {
  ButtonFlags flags;
  flags.disabled = !::IsWindowEnabled(hwnd());
  flags.pushed = pushed_;
  flags.hot = hot_;
  // A press counts as captured only while the object holds the mouse and the capture is still this
  // window's, so a capture lost elsewhere shows as not captured.
  flags.captured = mouseHeld_ && ::GetCapture() == hwnd();
  flags.check = static_cast<int>(::SendMessageA(hwnd(), BM_GETCHECK, 0, 0));
  return flags;
}

void SkinButton::Invalidate() const {
  // Release invalidates after sending the click, and by then the parent may have destroyed the
  // window.
  if (::IsWindow(hwnd())) ::InvalidateRect(hwnd(), nullptr, FALSE);
}

bool SkinButton::PointerInside(LPARAM lParam) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  // MousePoint gives client coordinates, which are compared with the client rectangle.
  const POINT p = MousePoint(lParam);
  return ::PtInRect(&client, p) != 0;
}

void SkinButton::OnSkinChanged(bool was_enabled, bool enabled) {
  // Hover and any held press are dropped on every skin change, so no release arrives for a press
  // begun under the old skin. The pushed look is kept only while a skin stays on.
  hot_ = false;
  mouseHeld_ = keyHeld_ = false;
  if (!enabled) pushed_ = false;
  SkinFrameWindow::OnSkinChanged(was_enabled, enabled);
}

bool SkinButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Without a skin every message goes to the system's button.
  if (!manager()->enabled()) return false;
  // A group box takes paint and the frame's messages from the object, but its erasing and mouse
  // input stay with the system.
  const bool group = Type() == button_type::kGroupBox;
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      *result = PaintMessage(hwnd(), message, wParam, [this](HDC dc) { Paint(dc); });
      return true;
    case WM_ERASEBKGND:
      if (group) return false;
      *result = 1;  // painting covers the whole button
      return true;
    case WM_MOUSEMOVE:
      if (group) return false;
      OnMouseMove(lParam);
      *result = 0;
      return true;
    case WM_MOUSELEAVE:
      if (group) return false;
      hot_ = false;
      Invalidate();
      *result = 0;
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:  // a quick second press is a press too
      if (group) return false;
      OnLButtonDown(lParam);
      *result = 0;
      return true;
    case WM_LBUTTONUP:
      // A release is handled only for a press that began here. The click counts only when the
      // pointer is still inside.
      if (mouseHeld_) Release(PointerInside(lParam));
      *result = 0;
      return true;
    case WM_KEYDOWN:
      // Keys other than a space that starts a press go to the system.
      if (!OnKeyDown(wParam)) return false;
      *result = 0;
      return true;
    case WM_KEYUP:
      // While the mouse holds a press, key releases belong to the system.
      if (mouseHeld_) return false;
      OnKeyUp(wParam, result);
      return true;
    case BM_SETSTATE:
      // The state message stops here, so the system's button never shows a press or starts a click
      // of its own.
      pushed_ = wParam != 0;
      Invalidate();
      *result = 0;
      return true;
    case BM_GETSTATE:
      // The system's button never saw the press: the object's flags answer.
      *result =
          (Default() & ~(BST_PUSHED | BST_HOT)) | (pushed_ ? BST_PUSHED : 0) | (hot_ ? BST_HOT : 0);
      return true;
    case WM_SETFOCUS:
      // The object's own SetFocus during a press skips the system's focus handling. The
      // BN_SETFOCUS that BS_NOTIFY asks for is sent here in its place.
      if (settingFocus_) {
        if (::GetWindowLongPtrA(hwnd(), GWL_STYLE) & BS_NOTIFY) {
          ::SendMessageA(::GetParent(hwnd()), WM_COMMAND,
                         MAKEWPARAM(::GetDlgCtrlID(hwnd()), BN_SETFOCUS),
                         reinterpret_cast<LPARAM>(hwnd()));
        }
        *result = 0;
      } else {
        *result = Default();
      }
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return true;
    case WM_KILLFOCUS:
      *result = Default();
      // A press held by the space bar ends without a click.
      if (keyHeld_ && !mouseHeld_) {
        keyHeld_ = false;
        // The BM_SETSTATE sent here comes back to this handler, which clears the pushed flag and
        // repaints.
        if (pushed_) ::SendMessageA(hwnd(), BM_SETSTATE, FALSE, 0);
      }
      Invalidate();
      return true;
    case BM_SETCHECK:
    case BM_SETSTYLE:
    case WM_UPDATEUISTATE:
    case WM_ENABLE:
    case WM_SETTEXT:
      *result = Default();
      // Each of these messages changes what the button shows, so the system acts and the object
      // repaints.
      Invalidate();
      return true;
    case WM_CAPTURECHANGED:
      // Losing the capture ends a mouse press without a click, the same as a release outside.
      if (mouseHeld_) {
        mouseHeld_ = false;
        ::SendMessageA(hwnd(), BM_SETSTATE, FALSE, 0);
      }
      *result = Default();
      Invalidate();
      return true;
    default:
      return SkinFrameWindow::OnMessage(message, wParam, lParam, result);
  }
}

// ---- Mouse and keyboard -----------------------------------------------------------

void SkinButton::OnMouseMove(LPARAM lParam) {
  // The hot flag follows the pointer, and leave tracking is asked for only on entering, so that
  // the hover ends when the pointer goes.
  const bool inside = PointerInside(lParam);
  if (inside != hot_) {
    hot_ = inside;
    Invalidate();
    if (inside) RequestMouseLeave(hwnd());
  }
  // While the mouse is held, the pushed look follows the pointer in and out of the button.
  if (mouseHeld_) ::SendMessageA(hwnd(), BM_SETSTATE, inside, 0);
}

void SkinButton::OnLButtonDown(LPARAM lParam) {
  ::SetCapture(hwnd());
  // The flag around SetFocus tells the WM_SETFOCUS handler that the focus came from this press.
  if (::GetFocus() != hwnd()) {
    settingFocus_ = true;
    ::SetFocus(hwnd());
    settingFocus_ = false;
  }
  // The flag is set before the state message, which does not check it.
  mouseHeld_ = true;
  ::SendMessageA(hwnd(), BM_SETSTATE, PointerInside(lParam), 0);
}

bool SkinButton::OnKeyDown(WPARAM key) {
  // A space while the mouse holds the button does nothing here, so a second press cannot start.
  if (key != VK_SPACE || mouseHeld_) return false;
  keyHeld_ = true;
  ::SendMessageA(hwnd(), BM_SETSTATE, TRUE, 0);
  return true;
}

void SkinButton::OnKeyUp(WPARAM key, LRESULT* result) {
  *result = Default();
  // The system handles the release first. Tab releases leave a held press alone; every other key
  // ends it, and only a space that started it clicks. For example space down, then Enter up,
  // unpushes the button without a click.
  if (key == VK_TAB) return;
  const bool click = key == VK_SPACE && keyHeld_;
  Release(click);
}

void SkinButton::Release(bool click) {
  const bool mouse = mouseHeld_;
  mouseHeld_ = keyHeld_ = false;  // before the capture goes: no second release
  const bool pushed = pushed_;
  // Only a press that still shows pushed can click, so a pointer dragged outside and released
  // gives no click.
  if (pushed) ::SendMessageA(hwnd(), BM_SETSTATE, FALSE, 0);
  if (pushed && click) {
    const int type = Type();
    // The check state changes before the parent hears of the click, so the parent's BN_CLICKED
    // handler reads the new state.
    if (IsAutoCheckBox(type)) {
      const int check = static_cast<int>(::SendMessageA(hwnd(), BM_GETCHECK, 0, 0));
      ::SendMessageA(hwnd(), BM_SETCHECK, NextCheckState(type, check), 0);
    } else if (IsAutoRadioButton(type)) {
      CheckRadioGroup();
    }
  }
  // The capture goes before the parent hears of the click, which may open
  // a window that needs the mouse.
  if (mouse && ::GetCapture() == hwnd()) ::ReleaseCapture();
  // Invalidate runs after the click, when the window may already be gone; it checks for that.
  if (pushed && click) Click();
  Invalidate();
}

void SkinButton::Click() {
  HWND hwnd = this->hwnd();
  ::SendMessageA(::GetParent(hwnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwnd), BN_CLICKED),
                 reinterpret_cast<LPARAM>(hwnd));
}

void SkinButton::CheckRadioGroup() {
  ::SendMessageA(hwnd(), BM_SETCHECK, BST_CHECKED, 0);
  // Without a parent there is no group to walk; only this button is checked.
  HWND parent = ::GetParent(hwnd());
  if (parent == nullptr) return;
  // The walk goes round the dialog group and stops on coming back to this button or on null. Only
  // radio buttons, judged by their dialog code, are unchecked.
  for (HWND other = ::GetNextDlgGroupItem(parent, hwnd(), FALSE);
       other != nullptr && other != hwnd(); other = ::GetNextDlgGroupItem(parent, other, FALSE)) {
    if (::SendMessageA(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      ::SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
}

// ---- Painting -----------------------------------------------------------------

void SkinButton::Paint(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  const int type = Type();
  const ButtonKind kind = ButtonKindOf(type, static_cast<std::uint32_t>(style));
  // A group box is drawn straight onto the target, without the memory bitmap.
  if (kind == ButtonKind::kGroup) {
    PaintGroupBox(dc, client);
    return;
  }
  PaintBuffer buffer(dc, client);
  HDC b = buffer.Get();
  ::FillRect(b, &client, ParentBrush(b, WM_CTLCOLORBTN));
  SelectionGuard font(b, reinterpret_cast<HGDIOBJ>(::SendMessageA(hwnd(), WM_GETFONT, 0, 0)));
  SkinClass& cls = GetSkinClass();
  const PartState look = ChooseButtonLook(type, static_cast<std::uint32_t>(style), Flags());
  if (kind == ButtonKind::kPush) {
    DrawPartBackground(cls, b, look.part, look.state, client);
    // Where the class gives no content margins, 3 on each side are used. For example a client of
    // 0,0,75,23 gives a label box of 3,3,72,20.
    const Rect margins = cls.GetRect(look.part, look.state, kTmtContentMargins, Rect{3, 3, 3, 3});
    const RECT label{client.left + margins.left, client.top + margins.top,
                     client.right - margins.right, client.bottom - margins.bottom};
    PaintLabel(b, label, look.part, look.state, kind);
  } else {
    Size glyph{13, 13};
    // A failed lookup may have changed the size, so it is set back to 13 by 13.
    if (!PartSize(cls, look.part, look.state, glyph)) glyph = Size{13, 13};
    const LabelAlignment align = ButtonLabelAlignment(kind, static_cast<std::uint32_t>(style));
    const ToggleLayout toggle =
        LayoutToggle(FromRECT(client), glyph, (style & BS_LEFTTEXT) != 0, align.v);
    DrawPartBackground(cls, b, look.part, look.state, ToRECT(toggle.glyph));
    PaintLabel(b, ToRECT(toggle.text), look.part, look.state, kind);
  }
  buffer.Finish();
}

void SkinButton::PaintLabel(HDC dc, const RECT& box, int part, int state, ButtonKind kind) {
  // User buttons get the skin background but no label.
  if (Type() == button_type::kUserButton) return;
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  const LabelAlignment align = ButtonLabelAlignment(kind, static_cast<std::uint32_t>(style));
  const bool disabled = !::IsWindowEnabled(hwnd());
  const UINT draw_state = disabled ? DSS_DISABLED : DSS_NORMAL;
  if (style & (BS_BITMAP | BS_ICON)) {
    const bool bitmap = (style & BS_BITMAP) != 0;
    const auto image = static_cast<HANDLE>(reinterpret_cast<void*>(
        ::SendMessageA(hwnd(), BM_GETIMAGE, bitmap ? IMAGE_BITMAP : IMAGE_ICON, 0)));
    // An image style without an image set draws no label and no focus rectangle.
    if (image == nullptr) return;
    SIZE size{0, 0};
    if (bitmap) {
      BITMAP info{};
      if (::GetObjectA(image, sizeof info, &info)) size = SIZE{info.bmWidth, info.bmHeight};
    } else {
      size = IconSize(static_cast<HICON>(image));
    }
    const RECT at = Place(box, size, align);
    ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(image), 0, at.left, at.top, size.cx,
                 size.cy, (bitmap ? DST_BITMAP : DST_ICON) | draw_state);
    // A push button's focus surrounds the whole label box, and a toggle's surrounds only the
    // image. The hidden-focus UI state is not checked for images.
    if (::GetFocus() == hwnd()) PaintFocus(dc, kind == ButtonKind::kPush ? box : at);
    return;
  }
  const std::string text = GetWindowText();
  const LRESULT ui = ::SendMessageA(hwnd(), WM_QUERYUISTATE, 0, 0);
  UINT flags = HorizontalFlag(align.h) | (align.multiline ? DT_WORDBREAK : DT_SINGLELINE);
  if (ui & UISF_HIDEACCEL) flags |= DT_HIDEPREFIX;
  // Where the text lands, for vertical placement and the focus rectangle.
  RECT measured = box;
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measured, flags | DT_CALCRECT);
  const RECT at =
      Place(box, SIZE{measured.right - measured.left, measured.bottom - measured.top}, align);
  // Across the whole box: the horizontal flag aligns each line.
  RECT target{box.left, at.top, box.right, at.bottom};
  SkinClass& cls = GetSkinClass();
  // The skin class's text colour wins, with the system's text or grey text colour as fallback.
  const COLORREF fallback = SkinColour(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
  const int mode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF previous = ::SetTextColor(dc, cls.GetColor(part, state, kTmtTextColor, fallback));
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &target, flags);
  ::SetTextColor(dc, previous);
  ::SetBkMode(dc, mode);
  if (::GetFocus() == hwnd() && !(ui & UISF_HIDEFOCUS)) {
    if (kind == ButtonKind::kPush) {
      PaintFocus(dc, box);
    } else if (!text.empty()) {
      RECT around = at;
      ::InflateRect(&around, 1, 1);
      ::IntersectRect(&around, &around, &box);
      PaintFocus(dc, around);
    }
  }
}

void SkinButton::PaintFocus(HDC dc, const RECT& label) {
  // DrawFocusRect draws by inverting, so fixed black and white colours give the same dotted line
  // on any background.
  const COLORREF text = ::SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF back = ::SetBkColor(dc, RGB(255, 255, 255));
  ::DrawFocusRect(dc, &label);
  ::SetTextColor(dc, text);
  ::SetBkColor(dc, back);
}

void SkinButton::PaintGroupBox(HDC dc, const RECT& client) {
  SelectionGuard font(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(hwnd(), WM_GETFONT, 0, 0)));
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd(), GWL_STYLE);
  const std::string text = GetWindowText();
  const LRESULT ui = ::SendMessageA(hwnd(), WM_QUERYUISTATE, 0, 0);
  const UINT flags = DT_SINGLELINE | DT_LEFT | ((ui & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0);
  TEXTMETRICA tm{};
  ::GetTextMetricsA(dc, &tm);
  // Empty text keeps a zero width, and the height is still the font's, so the frame is laid out
  // the same either way.
  RECT measured{0, 0, 0, 0};
  if (!text.empty()) {
    ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measured, flags | DT_CALCRECT);
  }
  const Size text_size{measured.right - measured.left, tm.tmHeight};
  const LabelAlignment align =
      ButtonLabelAlignment(ButtonKind::kGroup, static_cast<std::uint32_t>(style));
  const GroupBoxLayout layout =
      LayoutGroupBox(FromRECT(client), text_size, align.h, metrics().cx_border, metrics().cx_edge);
  const bool disabled = !::IsWindowEnabled(hwnd());
  // States 1 and 2 are the group box's normal and disabled skin states.
  const int state = disabled ? 2 : 1;
  SkinClass& cls = GetSkinClass();
  DrawPartBackground(cls, dc, button_part::kGroupBox, state, ToRECT(layout.frame));
  // A layout with no caption area draws only the frame.
  if (layout.caption.IsEmpty()) return;
  const RECT caption = ToRECT(layout.caption);
  ::FillRect(dc, &caption, ParentBrush(dc, WM_CTLCOLORBTN));
  RECT at = ToRECT(layout.text);
  const int mode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF previous =
      ::SetTextColor(dc, cls.GetColor(button_part::kGroupBox, state, kTmtTextColor,
                                      SkinColour(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT)));
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &at, flags);
  ::SetTextColor(dc, previous);
  ::SetBkMode(dc, mode);
}

}  // namespace blanquet
