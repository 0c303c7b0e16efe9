// The framework's subclassing under Wine: a CWnd made the procedure of an
// existing window, Default continuing the thread's current message with the
// procedure it replaced, the record put back after nested messages, and the
// marks a frame reads.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/win/current_message.h"
#include "framework/win/wnd.h"

namespace blanquet {
namespace {

LRESULT CALLBACK Original(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) return 100 + static_cast<LRESULT>(wParam);
  return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

// One subclassing object per test, reached by the procedure.
class Subclasser : public CWnd {
 public:
  static Subclasser* current;
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CurrentMessageScope scope(hwnd, message, wParam, lParam);
    if (message == WM_APP && wParam == 1) {
      // A message sent from inside a handler has its own record; the outer
      // one is back afterwards.
      ::SendMessageA(hwnd, WM_APP, 2, 0);
      EXPECT_EQ(AfxCurrentMessage().wParam, 1u);
    }
    return current->Default() + 1;
  }
};
Subclasser* Subclasser::current = nullptr;

HWND MakeWindow() {
  static const ATOM atom = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &Original;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "BlanquetSubclassTest";
    return ::RegisterClassA(&wc);
  }();
  EXPECT_NE(atom, 0);
  return ::CreateWindowExA(0, "BlanquetSubclassTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr);
}

TEST(Subclassing, DefaultContinuesWithTheReplacedProcedure) {
  HWND hwnd = MakeWindow();
  ASSERT_NE(hwnd, nullptr);
  Subclasser object;
  Subclasser::current = &object;
  ASSERT_TRUE(object.SubclassWindow(hwnd, &Subclasser::Proc));
  EXPECT_EQ(object.GetSafeHwnd(), hwnd);
  EXPECT_EQ(object.previous_window_proc(), &Original);
  EXPECT_FALSE(object.subclassed_wide());
  EXPECT_EQ(::SendMessageA(hwnd, WM_APP, 5, 0), 106);
  EXPECT_EQ(::SendMessageA(hwnd, WM_APP, 1, 0), 102);

  EXPECT_EQ(object.UnsubclassWindow(), hwnd);
  EXPECT_EQ(object.GetSafeHwnd(), nullptr);
  EXPECT_EQ(::SendMessageA(hwnd, WM_APP, 5, 0), 105);  // the original alone again
  EXPECT_FALSE(object.SubclassWindow(nullptr, &Subclasser::Proc));
  ::DestroyWindow(hwnd);
}

TEST(WindowMarks, StayActiveAndGrayControls) {
  HWND hwnd = MakeWindow();
  EXPECT_FALSE(StaysActive(hwnd));
  SetStayActive(hwnd, true);
  EXPECT_TRUE(StaysActive(hwnd));
  SetStayActive(hwnd, false);
  EXPECT_FALSE(StaysActive(hwnd));

  HDC dc = ::GetDC(hwnd);
  HBRUSH brush = static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
  ::SetBkMode(dc, OPAQUE);
  EXPECT_TRUE(GrayCtlColor(dc, hwnd, CTLCOLOR_STATIC, brush, RGB(1, 2, 3)));
  EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(::GetTextColor(dc), RGB(1, 2, 3));
  ::SetBkMode(dc, OPAQUE);
  EXPECT_FALSE(GrayCtlColor(dc, hwnd, CTLCOLOR_EDIT, brush, 0));
  EXPECT_FALSE(GrayCtlColor(dc, hwnd, CTLCOLOR_LISTBOX, brush, 0));
  EXPECT_FALSE(GrayCtlColor(dc, hwnd, CTLCOLOR_BTN, nullptr, 0));
  EXPECT_EQ(::GetBkMode(dc), OPAQUE);  // left as it was
  ::ReleaseDC(hwnd, dc);
  ::DestroyWindow(hwnd);
}

}  // namespace
}  // namespace blanquet
