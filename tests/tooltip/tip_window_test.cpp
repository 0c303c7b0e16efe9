// CTipWindow under Wine with the real mouse (SendInput moves the pointer):
// which control a point finds, when a tip shows and hides, what it looks
// like over the screen beneath, where it goes near the screen's edges, the
// messages it answers, and the GDI objects it leaves behind.
#include "tooltip/win/tip_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/gui_counts.h"

namespace blanquet {
namespace {

constexpr COLORREF kBeneath = RGB(40, 90, 160);  // the parent's background
constexpr COLORREF kTipColour = RGB(218, 218, 218);
constexpr char kNextText[] = "Click to Erase selected Drive";

// The pointer moved as by the user's hand.
void MoveMouse(POINT p) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((p.x * 65535LL + width / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>((p.y * 65535LL + height / 2) / (height - 1));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(1, &input, sizeof input);
}

int Channel(COLORREF c, int shift) { return (c >> shift) & 0xFF; }

bool Near(COLORREF a, COLORREF b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  }
  return true;
}

// Every channel of `a` below that of `b` by more than `by`.
bool Darker(COLORREF a, COLORREF b, int by) {
  for (int shift : {0, 8, 16}) {
    if (Channel(a, shift) + by >= Channel(b, shift)) return false;
  }
  return true;
}

// opacity percent of `top` over `bottom`.
COLORREF Mix(COLORREF top, COLORREF bottom, int opacity) {
  auto mix = [&](int shift) {
    return (Channel(top, shift) * opacity + Channel(bottom, shift) * (100 - opacity)) / 100;
  };
  return RGB(mix(0), mix(8), mix(16));
}

COLORREF ScreenPixel(int x, int y) {
  ScreenDc screen;
  return ::GetPixel(screen.Get(), x, y);
}

std::string Hex(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(c));
  return text;
}

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int x, int y, int w, int h,
           int id) {
  return ::CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

HWND MakeParent() {
  WNDCLASSA parentClass{};
  if (!::GetClassInfoA(::GetModuleHandleA(nullptr), "TipTestParent", &parentClass)) {
    parentClass.lpfnWndProc = ::DefWindowProcA;
    parentClass.hInstance = ::GetModuleHandleA(nullptr);
    parentClass.hbrBackground = ::CreateSolidBrush(kBeneath);
    parentClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    parentClass.lpszClassName = "TipTestParent";
    if (!::RegisterClassA(&parentClass)) return nullptr;
  }
  return ::CreateWindowExA(0, "TipTestParent", "", WS_POPUP | WS_VISIBLE, 100, 100, 600, 330,
                           nullptr, nullptr, nullptr, nullptr);
}

// A window with the controls the tests point at (made once: destroying a
// shown window takes Wine a while), and a new tooltip for each test.
class TipWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MoveMouse(POINT{2, 2});  // off the window
    parent_ = MakeParent();
    if (parent_ == nullptr) return;
    next_ = Child(parent_, "BUTTON", "Next", BS_PUSHBUTTON, 20, 20, 100, 30, 1009);
    stop_ = Child(parent_, "BUTTON", "Stop", BS_PUSHBUTTON, 140, 20, 100, 30, 1013);
    ::EnableWindow(stop_, FALSE);
    combo_ = Child(parent_, "COMBOBOX", "", CBS_DROPDOWN, 20, 80, 150, 200, 1020);
    areas_ = Child(parent_, "STATIC", "", SS_WHITERECT | SS_NOTIFY, 20, 150, 200, 40, 1021);
    // A panel holding a disabled control: WindowFromPoint stops at the panel.
    panel_ = Child(parent_, "STATIC", "", SS_GRAYRECT | SS_NOTIFY, 20, 220, 200, 60, 1022);
    inner_ = Child(panel_, "BUTTON", "Inner", BS_PUSHBUTTON, 10, 10, 100, 30, 1023);
    ::EnableWindow(inner_, FALSE);
    scroll_ = Child(parent_, "STATIC", "", SS_WHITERECT | SS_NOTIFY | WS_VSCROLL, 260, 80, 200, 100,
                    1024);
    SCROLLINFO range{sizeof range, SIF_RANGE | SIF_POS, 0, 300, 0, 40, 0};
    ::SetScrollInfo(scroll_, SB_VERT, &range, FALSE);
    SetScrollViewMark(scroll_, true);
  }

  static void TearDownTestSuite() {
    if (parent_ != nullptr) ::DestroyWindow(parent_);
    parent_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(parent_, nullptr);
    MoveMouse(POINT{2, 2});
    tip_ = std::make_unique<CTipWindow>();
    CWnd parent(parent_);
    ASSERT_TRUE(tip_->CreateTipWindow(&parent, TRUE));
    tip_->SetDefaultTransparency(32);
    CWnd next(next_), stop(stop_), combo(combo_), areas(areas_), inner(inner_), scroll(scroll_);
    tip_->AddToolText(&next, kNextText);
    tip_->AddToolText(&stop, "Stops Erasing process");
    tip_->AddToolText(&combo, "The combo box");
    tip_->AddToolText(&inner, "Inner");
    const RECT left{0, 0, 120, 40}, right{80, 0, 200, 40};
    tip_->AddToolText(&areas, "left", &left);
    tip_->AddToolText(&areas, "right", &right);
    const RECT top{0, 0, 200, 50}, lower{0, 50, 200, 100};
    tip_->AddToolText(&scroll, "first 50 lines", &top);
    tip_->AddToolText(&scroll, "lines 50 to 100", &lower);
    tip_->SetBackgroundColor(kTipColour);
    Pump(200);
  }

  void TearDown() override {
    tip_.reset();
    Pump(50);
  }

  // The dialog's loop: every message to the tooltip first.
  bool Pump(int milliseconds, const std::function<bool()>& until = nullptr) {
    const ULONGLONG end = ::GetTickCount64() + milliseconds;
    for (;;) {
      MSG msg;
      while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        tip_->RelayMouseMessage(&msg);
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      if (until && until()) return true;
      if (::GetTickCount64() >= end) return false;
      ::Sleep(5);
    }
  }

  HWND TipHandle() const { return tip_->GetSafeHwnd(); }
  bool TipVisible() const { return ::IsWindowVisible(TipHandle()) != 0; }

  // The middle of a control, on the screen.
  static POINT Middle(HWND window) {
    RECT r;
    ::GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  POINT ParentClient(POINT screen) const {
    ::ScreenToClient(parent_, &screen);
    return screen;
  }

  // Rests the mouse on `where` until the tip shows; the milliseconds it took.
  int RestUntilShown(POINT where) {
    MoveMouse(where);
    const ULONGLONG moved = ::GetTickCount64();
    if (!Pump(5000, [&] { return TipVisible(); })) return -1;
    return static_cast<int>(::GetTickCount64() - moved);
  }

  // Shows the tip of `control` at `cursor` at once, as the show step does.
  void ShowAt(HWND control, POINT cursor) {
    ToolInfo record;
    ASSERT_TRUE(tip_->FindTool(control, Middle(control), &record));
    tip_->RequestShow(control, record, true);
    ASSERT_TRUE(tip_->PrepareAndPlace(cursor));
    ::UpdateWindow(TipHandle());
  }

  std::string TipText() const {
    char text[256] = {};
    ::GetWindowTextA(TipHandle(), text, sizeof text);
    return text;
  }

  static HWND parent_;
  static HWND next_, stop_, combo_, areas_, panel_, inner_, scroll_;
  std::unique_ptr<CTipWindow> tip_;
};

HWND TipWindowTest::parent_ = nullptr;
HWND TipWindowTest::next_ = nullptr;
HWND TipWindowTest::stop_ = nullptr;
HWND TipWindowTest::combo_ = nullptr;
HWND TipWindowTest::areas_ = nullptr;
HWND TipWindowTest::panel_ = nullptr;
HWND TipWindowTest::inner_ = nullptr;
HWND TipWindowTest::scroll_ = nullptr;

TEST_F(TipWindowTest, FindsTheControlUnderAPointAndItsRecord) {
  RECT areas;
  ::GetWindowRect(areas_, &areas);
  RECT scroll;
  ::GetClientRect(scroll_, &scroll);
  POINT scrollTop{10, 10};  // the scroll view shows its lines 40 to 140
  ::ClientToScreen(scroll_, &scrollTop);
  POINT inner = Middle(inner_);
  const struct {
    const char* what;
    POINT screen;
    bool required;
    HWND window;
    const char* text;
  } cases[] = {
      {"a button", Middle(next_), true, next_, kNextText},
      {"the edit field of a drop-down combo box", Middle(::GetWindow(combo_, GW_CHILD)), true,
       combo_, "The combo box"},
      {"an area of a control", {areas.left + 10, areas.top + 10}, true, areas_, "left"},
      {"overlapping areas: the first registered",
       {areas.left + 100, areas.top + 10},
       true,
       areas_,
       "left"},
      {"the second area", {areas.left + 150, areas.top + 10}, true, areas_, "right"},
      {"a scroll view's area at its scroll position", scrollTop, true, scroll_, "lines 50 to 100"},
      {"a disabled control on the dialog", Middle(stop_), true, nullptr, nullptr},
      {"a disabled control in a panel", inner, true, nullptr, nullptr},
      {"... found when no tip is needed", inner, false, inner_, "Inner"},
      {"a control without a tip",
       {Middle(panel_).x + 60, Middle(panel_).y},
       true,
       nullptr,
       nullptr},
      {"... found when no tip is needed",
       {Middle(panel_).x + 60, Middle(panel_).y},
       false,
       panel_,
       nullptr},
      {"the dialog's own surface",
       {Middle(next_).x + 300, Middle(next_).y},
       true,
       nullptr,
       nullptr},
  };
  for (const auto& c : cases) {
    ToolInfo record;
    record.text = "untouched";
    EXPECT_EQ(tip_->ToolWindowAt(ParentClient(c.screen), &record, c.required), c.window) << c.what;
    EXPECT_EQ(record.text, c.text != nullptr ? c.text : "untouched") << c.what;
  }
}

TEST_F(TipWindowTest, RestingOnAControlShowsItsTipAfterTheDelay) {
  const POINT on = Middle(next_);
  const int delay = RestUntilShown(on);
  std::printf("the tip showed %d ms after the mouse came to rest\n", delay);
  // The delay is a timer's: never early; late only as much as the machine.
  EXPECT_GE(delay, 450);
  EXPECT_TRUE(tip_->Shown());
  EXPECT_EQ(TipText(), kNextText);
  EXPECT_EQ(tip_->DisplayedTool(), next_);

  // The anchor's point is on the cursor: above it (0x10), near the left.
  RECT window;
  ::GetWindowRect(TipHandle(), &window);
  POINT cursor;
  ::GetCursorPos(&cursor);
  EXPECT_EQ(tip_->Placement().direction, 0x10u);
  EXPECT_EQ(window.left + tip_->Placement().anchor.x, cursor.x);
  EXPECT_EQ(window.top + tip_->Placement().window.cy, cursor.y);
  EXPECT_EQ(window.right - window.left, tip_->Placement().window.cx + 6);  // and the shadow

  // The system's own move at an unchanged position changes nothing.
  POINT client = cursor;
  ::ScreenToClient(next_, &client);
  for (int i = 0; i < 3; ++i) {
    ::PostMessageA(next_, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    Pump(50);
  }
  EXPECT_TRUE(TipVisible());

  // A move within the control hides it, and it stays away...
  MoveMouse(POINT{on.x + 3, on.y + 1});
  EXPECT_TRUE(Pump(1000, [&] { return !TipVisible(); }));
  EXPECT_FALSE(Pump(1200, [&] { return TipVisible(); }));
  // ... until the mouse has left the control and come back.
  MoveMouse(POINT{on.x + 300, on.y});
  Pump(200);
  EXPECT_GE(RestUntilShown(on), 450);
}

TEST_F(TipWindowTest, TheDelayCountsFromTheLastMove) {
  const POINT on = Middle(next_);
  // Moving over the control for a second: no tip meanwhile.
  ULONGLONG rested = 0;
  for (int i = 0; i < 8; ++i) {
    MoveMouse(POINT{on.x - 8 + 2 * i, on.y});
    rested = ::GetTickCount64();
    EXPECT_FALSE(Pump(125, [&] { return TipVisible(); })) << i;
  }
  // The system's moves at the same place do not count as moves.
  POINT client;
  ::GetCursorPos(&client);
  ::ScreenToClient(next_, &client);
  for (int i = 0; i < 4; ++i) {
    ::PostMessageA(next_, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    Pump(100);
  }
  EXPECT_TRUE(Pump(5000, [&] { return TipVisible(); }));
  const int delay = static_cast<int>(::GetTickCount64() - rested);
  EXPECT_GE(delay, 450);
  EXPECT_LT(delay, 4000);
}

TEST_F(TipWindowTest, AKeyAClickADisabledControlOrDeactivationHideIt) {
  const POINT on = Middle(next_);
  ASSERT_GE(RestUntilShown(on), 0);

  MSG key{next_, WM_KEYDOWN, VK_SHIFT, 0, 0, on};
  tip_->RelayMouseMessage(&key);
  EXPECT_FALSE(TipVisible());
  EXPECT_FALSE(tip_->Shown());

  MoveMouse(POINT{on.x + 300, on.y});
  Pump(200);
  ASSERT_GE(RestUntilShown(on), 0);
  MSG click{next_, WM_RBUTTONDOWN, 0, 0, 0, on};
  tip_->RelayMouseMessage(&click);
  EXPECT_FALSE(TipVisible());

  // Onto a disabled control: hidden, and nothing comes.
  MoveMouse(POINT{on.x + 300, on.y});
  Pump(200);
  ASSERT_GE(RestUntilShown(on), 0);
  MoveMouse(Middle(stop_));
  EXPECT_TRUE(Pump(1000, [&] { return !TipVisible(); }));
  EXPECT_FALSE(Pump(1200, [&] { return TipVisible(); }));

  MoveMouse(on);
  ASSERT_TRUE(Pump(5000, [&] { return TipVisible(); }));
  ::SendMessageA(TipHandle(), WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_FALSE(TipVisible());
}

// A message box over the window, watched from inside its own loop: whether
// the tip showed while it was open.
struct BoxWatch {
  HWND tip = nullptr;
  ULONGLONG opened = 0;
  bool seen = false;
} g_box;
constexpr char kBoxTitle[] = "Tip test box";
constexpr ULONGLONG kBoxMilliseconds = 1200;
// A tip shown before the box opened goes at the tip's next timer.
constexpr ULONGLONG kGraceMilliseconds = 300;

void CALLBACK WatchBox(HWND, UINT, UINT_PTR, DWORD) {
  const ULONGLONG open = ::GetTickCount64() - g_box.opened;
  if (open >= kGraceMilliseconds && ::IsWindowVisible(g_box.tip)) g_box.seen = true;
  if (open < kBoxMilliseconds) return;
  if (HWND box = ::FindWindowA(nullptr, kBoxTitle)) ::PostMessageA(box, WM_COMMAND, IDOK, 0);
}

TEST_F(TipWindowTest, NoTipOverAMessageBox) {
  const POINT on = Middle(next_);
  const struct {
    const char* what;
    bool shownFirst;  // else the show delay runs when the box opens
  } cases[] = {{"a delay that ends while a box is open", false},
               {"a tip shown when a box opens", true}};
  for (const auto& c : cases) {
    MoveMouse(POINT{on.x + 300, on.y});
    Pump(200);
    if (c.shownFirst) {
      ASSERT_GE(RestUntilShown(on), 0) << c.what;
    } else {
      MoveMouse(on);
      Pump(100);
      // The move reaches the tip before the box opens, however late the
      // system delivers it (once there, the same point again changes nothing).
      POINT client = on;
      ::ScreenToClient(next_, &client);
      MSG move{next_, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y), 0, on};
      tip_->RelayMouseMessage(&move);
      ASSERT_FALSE(TipVisible()) << c.what;
    }
    g_box = BoxWatch{TipHandle(), ::GetTickCount64()};
    const UINT_PTR watch = ::SetTimer(nullptr, 0, 50, WatchBox);
    // The box disables the window and dispatches the tip's timers in its
    // own loop, which relays nothing to the tip.
    ::MessageBoxA(parent_, "A box", kBoxTitle, MB_OK);
    ::KillTimer(nullptr, watch);
    EXPECT_FALSE(g_box.seen) << c.what;
    tip_->HideNow();
  }
  // With the window enabled again, the tip comes as before.
  MoveMouse(POINT{on.x + 300, on.y});
  Pump(200);
  EXPECT_GE(RestUntilShown(on), 450);
}

TEST_F(TipWindowTest, ABalloonOverTheScreenBeneath) {
  // Where the parent's plain background lies beneath the whole tip.
  RECT parent;
  ::GetWindowRect(parent_, &parent);
  const POINT cursor{parent.left + 330, parent.top + 300};
  ShowAt(next_, cursor);
  Pump(100);
  RECT window;
  ::GetWindowRect(TipHandle(), &window);
  const TipPlacement& p = tip_->Placement();
  ASSERT_EQ(p.direction, 0x10u);
  const int midY = window.top + p.body.Height() / 2;
  const COLORREF body = ScreenPixel(window.left + 5, midY);
  const COLORREF border = ScreenPixel(window.left, midY);
  const COLORREF shadow = ScreenPixel(window.left + p.window.cx + 2, midY);
  const COLORREF outside = ScreenPixel(window.left + p.window.cx + 3, window.top + 1);
  const COLORREF beside = ScreenPixel(window.left + p.anchor.x + 40, window.top + p.window.cy - 4);

  // 32 percent of the screen shows through the grey (and, further in, the
  // tip's own shadow).
  EXPECT_TRUE(Near(body, Mix(kTipColour, kBeneath, 68), 3)) << Hex(body);
  EXPECT_TRUE(Darker(border, body, 40)) << "a dark border: " << Hex(border);
  EXPECT_TRUE(Darker(shadow, kBeneath, 4)) << "the shadow: " << Hex(shadow);
  EXPECT_TRUE(Near(outside, kBeneath, 0)) << "outside the shape: " << Hex(outside);
  EXPECT_TRUE(Near(beside, kBeneath, 0)) << "beside the anchor: " << Hex(beside);

  // A hovered link paints the tip opaque: the body's grey, in the anchor
  // too.
  EXPECT_EQ(::SendMessageA(TipHandle(), CTipWindow::kLinkMessage, 1, 0), 1);
  Pump(100);
  const COLORREF opaque = ScreenPixel(window.left + 5, midY);
  const COLORREF opaqueAnchor =
      ScreenPixel(window.left + p.anchor.x + 3, window.top + p.window.cy - 12);
  EXPECT_EQ(Hex(opaque), Hex(kTipColour));
  EXPECT_EQ(Hex(opaqueAnchor), Hex(kTipColour));
}

TEST_F(TipWindowTest, NearTheScreensEdgesTheTipStaysOnIt) {
  const Rect screen = TipScreenArea();
  const struct {
    const char* where;
    POINT cursor;
    unsigned direction;
  } corners[] = {
      {"bottom right", {screen.right - 3, screen.bottom - 3}, 0x11},
      {"top right", {screen.right - 3, screen.top + 3}, 0x01},
      {"bottom left", {screen.left + 3, screen.bottom - 3}, 0x10},
      {"top left", {screen.left + 3, screen.top + 3}, 0x00},
  };
  for (const auto& c : corners) {
    ShowAt(next_, c.cursor);
    RECT window;
    ::GetWindowRect(TipHandle(), &window);
    // The tip less its shadow, which may fall off the screen.
    const Size tip = tip_->Placement().window;
    EXPECT_EQ(tip_->Placement().direction, c.direction) << c.where;
    EXPECT_GE(window.left, screen.left) << c.where;
    EXPECT_GE(window.top, screen.top) << c.where;
    EXPECT_LE(window.left + tip.cx, screen.right) << c.where;
    EXPECT_LE(window.top + tip.cy, screen.bottom) << c.where;
    tip_->HideNow();
  }
}

TEST_F(TipWindowTest, GdiObjectsStayLevelOverAHundredShows) {
  const POINT cursor = Middle(next_);
  for (int i = 0; i < 2; ++i) {
    ShowAt(next_, cursor);
    tip_->HideNow();
  }
  Pump(50);
  const DWORD before = testing::CountGuiObjects(::GetCurrentProcess()).gdi;
  ASSERT_GT(before, 0u);
  for (int i = 0; i < 100; ++i) {
    ShowAt(next_, cursor);
    tip_->ComposeAndPaint(nullptr, 32);
    tip_->HideNow();
  }
  Pump(50);
  EXPECT_EQ(testing::CountGuiObjects(::GetCurrentProcess()).gdi, before);
}

TEST_F(TipWindowTest, TheWindowAndItsClass) {
  WNDCLASSA tipClass{};
  ASSERT_TRUE(::GetClassInfoA(::GetModuleHandleA(nullptr), "CTipWindow", &tipClass));
  EXPECT_EQ(tipClass.style, static_cast<UINT>(CS_SAVEBITS));
  EXPECT_EQ(tipClass.hbrBackground, nullptr);
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(TipHandle(), GWL_STYLE)) & WS_POPUP,
            static_cast<DWORD>(WS_POPUP));
  EXPECT_EQ(::GetWindowLongA(TipHandle(), GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
            WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  EXPECT_EQ(::GetWindow(TipHandle(), GW_OWNER), parent_);

  tip_->SetDefaultTransparency(101);
  EXPECT_EQ(tip_->Defaults().transparency, 32);
  tip_->SetDefaultTransparency(100);
  EXPECT_EQ(tip_->Defaults().transparency, 100);

  // A second text for the same control replaces the first.
  CWnd next(next_);
  tip_->AddToolText(&next, "second");
  ToolInfo record;
  ASSERT_TRUE(tip_->FindTool(next_, Middle(next_), &record));
  EXPECT_EQ(record.text, "second");

  // A tip whose text is empty never shows.
  tip_->AddToolText(&next, "");
  ASSERT_TRUE(tip_->FindTool(next_, Middle(next_), &record));
  tip_->RequestShow(next_, record, true);
  EXPECT_FALSE(tip_->PrepareAndPlace(Middle(next_)));
  EXPECT_FALSE(TipVisible());
}

TEST(TipWindow, GoesWithItsOwnerAndIsInertWithoutAWindow) {
  HWND owner = MakeParent();
  ASSERT_NE(owner, nullptr);
  CTipWindow tip;
  CWnd ownerWnd(owner);
  ASSERT_TRUE(tip.CreateTipWindow(&ownerWnd, TRUE));
  HWND tipWindow = tip.GetSafeHwnd();
  ::DestroyWindow(owner);
  EXPECT_FALSE(::IsWindow(tipWindow));
  EXPECT_EQ(tip.GetSafeHwnd(), nullptr);
  MSG move{owner, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, POINT{5, 5}};
  tip.RelayMouseMessage(&move);  // nothing to do, and no fault

  // A window that cannot be made (its owner is gone): FALSE, and inert.
  CTipWindow orphan;
  EXPECT_FALSE(orphan.CreateTipWindow(&ownerWnd, TRUE));
  orphan.RelayMouseMessage(&move);
  orphan.HideNow();
}

}  // namespace
}  // namespace blanquet
