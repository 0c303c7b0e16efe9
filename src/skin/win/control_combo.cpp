// Combo boxes: the control paints its own content into a memory bitmap, the
// skin then draws the frame and the drop-down button over it, and the
// result is copied once. A simple combo box keeps its painting and gets
// the skin's field border.
#include "base/win/convert.h"
#include "framework/win/current_message.h"
#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/win/controls.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

constexpr int kFrame = 3;  // the frame left around the content

bool IsSimple(HWND hwnd) { return (::GetWindowLongPtrA(hwnd, GWL_STYLE) & 3) == CBS_SIMPLE; }

}  // namespace

int SkinComboBox::State() const {
  const bool held = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
  const bool dropped = ::SendMessageA(hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0;
  return ControlState(!::IsWindowEnabled(hwnd()), held && dropped,
                      hot() != kNoPart || ::GetCapture() == hwnd());
}

int SkinComboBox::PartAt(POINT point) const {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  return ::PtInRect(&client, point) ? 0 : kNoPart;
}

bool SkinComboBox::OnControlMessage(UINT message, WPARAM, LPARAM, LRESULT* result) {
  switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
      // A simple combo box paints itself; the skin adds its field border.
      if (!IsSimple(hwnd())) return false;
      *result = Default();
      {
        WindowDc dc(hwnd());
        if (dc.Get() != nullptr) PaintSimple(dc.Get());
      }
      return true;
    case WM_ERASEBKGND:
      if (!IsSimple(hwnd())) return false;
      *result = Default();  // the control's own background
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      // The state follows the control's capture, drop-down and focus.
      *result = Default();
      Invalidate();
      return true;
    default:
      return false;
  }
}

void SkinComboBox::Paint(HDC dc, const RECT& client) {
  const bool disabled = !::IsWindowEnabled(hwnd());
  const COLORREF background = SkinColour(disabled ? COLOR_BTNFACE : COLOR_WINDOW);
  FillSolidRect(dc, client, background);
  {
    // The control's own painting, into the buffer.
    CurrentMessageScope paint(AfxCurrentMessage().hwnd, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    Default();
  }
  const int state = State();
  SkinClass& cls = GetSkinClass();
  const int thumb = ::GetSystemMetrics(SM_CXHTHUMB);
  const RECT column{client.right - thumb - kFrame, client.top, client.right, client.bottom};
  const int background_type = cls.GetEnum(0, state, kTmtBgType, kBgImageFile);
  if (background_type != kBgNone) {
    RECT inner = client;
    int border = kFrame;
    if (background_type == kBgBorderFill) border = cls.GetInt(0, state, kTmtBorderSize, 1);
    ::InflateRect(&inner, -border, -border);
    inner.right = background_type == kBgImageFile ? column.left : inner.right;
    if (background_type == kBgImageFile) FillSolidRect(dc, column, background);
    const int saved = ::SaveDC(dc);
    ::ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    DrawPartBackground(cls, dc, 0, state, client);
    ::RestoreDC(dc, saved);
    if (background_type == kBgBorderFill) {
      RECT ring = client;
      ::InflateRect(&ring, -border, -border);
      FrameSolidRect(dc, ring, background);
    }
  }
  const RECT button{client.right - thumb, client.top, client.right, client.bottom};
  DrawPartBackground(cls, dc, combo_part::kDropDownButton, state, button);
}

void SkinComboBox::PaintSimple(HDC dc) {
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  const int item = static_cast<int>(::SendMessageA(hwnd(), CB_GETITEMHEIGHT, -1, 0));
  RECT field{client.left, client.top, client.right,
             client.top + item + 2 * ::GetSystemMetrics(SM_CYDLGFRAME)};
  const COLORREF background = SkinColour(::IsWindowEnabled(hwnd()) ? COLOR_WINDOW : COLOR_BTNFACE);
  SkinClass& edit = GetSkinClassNamed("EDIT");
  if (edit.GetEnum(0, 0, kTmtBgType, kBgImageFile) == kBgBorderFill) {
    FrameSolidRect(dc, field, edit.GetColor(0, 0, kTmtBorderColor, SkinColour(COLOR_BTNSHADOW)));
    ::InflateRect(&field, -1, -1);
    FrameSolidRect(dc, field, background);
    return;
  }
  const SkinMetrics& m = metrics();
  Frame3dRect(dc, field, m.shadow, m.highlight);
  ::InflateRect(&field, -1, -1);
  Frame3dRect(dc, field, m.dark_shadow, m.light);
  ::InflateRect(&field, -1, -1);
  FrameSolidRect(dc, field, background);
}

}  // namespace blanquet
