#include "drives/win/info_list.h"

namespace blanquet {
namespace {

// A window's device context, released to it when done, with the font it
// was given selected out again first.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (!dc_) return;
    if (oldFont_) SelectObject(dc_, oldFont_);
    ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC Get() const { return dc_; }
  void SelectFont(HFONT font) {
    if (!dc_ || !font) return;
    HGDIOBJ old = SelectObject(dc_, font);
    if (!oldFont_) oldFont_ = old;
  }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ oldFont_ = nullptr;
};

}  // namespace

void ClearInformationList(HWND list) {
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) SendMessageA(list, LB_DELETESTRING, 0, 0);
}

void InsertInformationRow(HWND list, HWND dialog, int index, const std::string& text) {
  SIZE extent = {};
  {
    WindowDc dc(dialog);
    dc.SelectFont(reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    if (dc.Get()) {
      GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
  }
  const int width = extent.cx + 3 * GetSystemMetrics(SM_CXBORDER);
  if (width > 0) SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
  SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.c_str()));
}

void FillInformationList(HWND list, HWND dialog, const std::vector<std::string>& rows) {
  ClearInformationList(list);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    InsertInformationRow(list, dialog, static_cast<int>(i), rows[i]);
  }
}

}  // namespace blanquet
