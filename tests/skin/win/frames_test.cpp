// The skinned frames and controls under Wine, on the control gallery drawn
// with Voravaz: which object each window gets, pixels read back from the
// screen against the skin's own images, buttons against the system's own
// on the same messages, and the caption buttons and window scroll bars
// under the real mouse.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/win/gdi.h"
#include "skin/frame_geometry.h"
#include "skin/scroll_bar_geometry.h"
#include "skin/win/controls.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"
#include "tests/e2e/driver.h"
#include "tests/skin/win/gallery/gallery.h"
#include "tests/skin/win/skin_pixels.h"

namespace blanquet {
namespace {

using gallery::Note;
using gallery::Notes;
using testing::WindowPixel;

HINSTANCE Instance() { return ::GetModuleHandleA(nullptr); }

void Settle(int ms = 150) {
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(ms);
  do {
    gallery::Pump();
    ::Sleep(10);
  } while (::GetTickCount() < end);
}

void Repaint(HWND hwnd) {
  ::RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Settle(50);
}

COLORREF ClientPixel(HWND hwnd, int x, int y) {
  HDC dc = ::GetDC(hwnd);
  const COLORREF c = ::GetPixel(dc, x, y);
  ::ReleaseDC(hwnd, dc);
  return c;
}

// A pixel of a skin image (top row 0), as the loaded skin holds it.
COLORREF ImagePixel(const char* cls, const char* file, int x, int y) {
  const SkinImage* image = SkinManager::Get().GetClass(cls).GetImage(file);
  return image != nullptr ? testing::ImagePixel(*image, x, y) : CLR_INVALID;
}

// The metrics the skin measures frames with.
FrameMetrics SkinFrameMetrics() { return FrameMetricsOf(SkinManager::Get().metrics()); }

std::string Hex(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(c));
  return text;
}

// The mouse, as a user moves it: absolute moves, a button going down or up.
void Mouse(POINT screen, DWORD flags = 0) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((screen.x * 65535LL + width / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>((screen.y * 65535LL + height / 2) / (height - 1));
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(1, &input, sizeof input);
}

class Gallery : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                       ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    ASSERT_TRUE(SkinManager::Get().LoadSkin(VORAVAZ_PATH, ""));
    windows_ = gallery::Create(Instance(), POINT{10, 10}, &notes_);
    Settle(300);
  }
  static void TearDownTestSuite() { gallery::Destroy(windows_); }
  void SetUp() override {
    ::SetForegroundWindow(windows_.dialog);
    Settle(50);
    notes_.clear();
  }

  static HWND Item(int id) { return ::GetDlgItem(windows_.dialog, id); }

  static gallery::Windows windows_;
  static Notes notes_;
};

gallery::Windows Gallery::windows_;
Notes Gallery::notes_;

// ---- Attachment -----------------------------------------------------------------

template <typename T>
bool Is(HWND hwnd) {
  return dynamic_cast<T*>(SkinManager::Get().FindSkinWindow(hwnd)) != nullptr;
}

TEST_F(Gallery, EveryControlGetsTheObjectOfItsClass) {
  struct Row {
    int id;
    std::function<bool(HWND)> is;
    const char* what;
  };
  const Row rows[] = {
      {IDOK, Is<SkinButton>, "push button"},
      {IDC_RADIO_FIRST, Is<SkinButton>, "radio button"},
      {IDC_GROUP, Is<SkinButton>, "group box"},
      {IDC_PROGRESS, Is<SkinProgress>, "progress bar"},
      {IDC_COMBO_LIST, Is<SkinComboBox>, "combo box"},
      {IDC_COMBO_EX, Is<SkinComboBox>, "extended combo box"},
      {IDC_EDIT, Is<SkinEdit>, "edit"},
      {IDC_DATE, Is<SkinEdit>, "date picker"},
      {IDC_LIST, Is<SkinListBox>, "list box"},
      {IDC_TREE, Is<SkinTreeView>, "tree"},
      {IDC_LIST_VIEW, Is<SkinListView>, "list view"},
      {IDC_HEADER, Is<SkinHeader>, "header"},
      {IDC_HSCROLL, Is<SkinScrollBar>, "scroll bar control"},
      {IDC_SPIN, Is<SkinSpin>, "up-down"},
      {IDC_TAB, Is<SkinTabControl>, "tab"},
      {IDC_TRACKBAR, Is<SkinTrackBar>, "track bar"},
      {IDC_STATUS, Is<SkinStatusBar>, "status bar"},
      {IDC_STATIC, Is<SkinFrameWindow>, "static text: a plain frame object"},
  };
  for (const Row& row : rows) EXPECT_TRUE(row.is(Item(row.id))) << row.what;
  EXPECT_TRUE(Is<SkinToolBar>(windows_.toolbar));
  EXPECT_TRUE(Is<SkinMdiClient>(windows_.mdi));
  EXPECT_EQ(SkinManager::Get().FindSkinWindow(Item(IDC_OWNER_DRAWN)), nullptr)
      << "owner-drawn buttons draw themselves";
  auto* page = dynamic_cast<SkinFrameWindow*>(SkinManager::Get().FindSkinWindow(windows_.page));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->dialog_kind(), 6);
  auto* dialog = dynamic_cast<SkinFrameWindow*>(SkinManager::Get().FindSkinWindow(windows_.dialog));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->dialog_kind(), 2);
}

// ---- Pixels against the skin's images --------------------------------------------

TEST_F(Gallery, CaptionShowsTheCaptionImageActiveAndInactive) {
  HWND dialog = windows_.dialog;
  RECT r;
  ::GetWindowRect(dialog, &r);
  const int x = (r.right - r.left) / 2;  // clear of the text and the buttons
  // Row 3 lies in the image's top margin, drawn as it is; the caption runs
  // the same along x.
  ::SendMessageA(dialog, WM_NCACTIVATE, TRUE, 0);
  Settle(50);
  EXPECT_EQ(Hex(WindowPixel(dialog, x, 3)), Hex(ImagePixel("WINDOW", "CAPTION.BMP", 16, 3)));
  ::SendMessageA(dialog, WM_NCACTIVATE, FALSE, 0);
  Settle(50);
  EXPECT_EQ(Hex(WindowPixel(dialog, x, 3)), Hex(ImagePixel("WINDOW", "CAPTION.BMP", 16, 32 + 3)));
  ::SendMessageA(dialog, WM_NCACTIVATE, TRUE, 0);
  Settle(50);
  // The rounded top corners are cut from the window.
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(dialog, region), ERROR);
  EXPECT_FALSE(::PtInRegion(region, 0, 0));
  EXPECT_TRUE(::PtInRegion(region, x, 0));
  EXPECT_TRUE(::PtInRegion(region, 0, 40));
  ::DeleteObject(region);
}

TEST_F(Gallery, PushButtonShowsItsStateImage) {
  HWND push = Item(IDC_PUSH);
  RECT client;
  ::GetClientRect(push, &client);
  const int y = client.bottom / 2;  // the left border runs straight here
  auto border = [&] { return Hex(ClientPixel(push, 0, y)); };
  // Push button cells are 22 high, stacked: normal, hot, pressed, disabled, defaulted.
  auto cell = [](int state) {
    return Hex(ImagePixel("BUTTON", "PUSHBUTTON.BMP", 0, 22 * (state - 1) + 11));
  };
  Repaint(push);
  EXPECT_EQ(border(), cell(1));
  ::SendMessageA(push, BM_SETSTATE, TRUE, 0);
  ::UpdateWindow(push);
  EXPECT_EQ(border(), cell(3)) << "pushed";
  EXPECT_TRUE(::SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED);
  ::SendMessageA(push, BM_SETSTATE, FALSE, 0);
  ::UpdateWindow(push);
  EXPECT_EQ(border(), cell(1));
  Repaint(Item(IDOK));
  EXPECT_EQ(Hex(ClientPixel(Item(IDOK), 0, y)), cell(5)) << "the default button";
}

TEST_F(Gallery, RadioAndCheckGlyphsFollowTheirState) {
  // 13 x 13 glyphs at the left, vertically centred.
  auto glyph_centre = [](HWND button) {
    RECT client;
    ::GetClientRect(button, &client);
    return Hex(ClientPixel(button, 6, (client.bottom - 13) / 2 + 6));
  };
  auto radio = [](int state) {
    return Hex(ImagePixel("BUTTON", "RADIOBUTTON.BMP", 6, 13 * (state - 1) + 6));
  };
  auto check = [](int state) {
    return Hex(ImagePixel("BUTTON", "CHECKBOX.BMP", 6, 13 * (state - 1) + 6));
  };
  Repaint(windows_.dialog);
  EXPECT_EQ(glyph_centre(Item(IDC_RADIO_FIRST)), radio(5)) << "checked";
  EXPECT_EQ(glyph_centre(Item(IDC_RADIO_SECOND)), radio(1)) << "unchecked";
  EXPECT_EQ(glyph_centre(Item(IDC_THREE_STATE)), check(9)) << "indeterminate";
  EXPECT_NE(radio(5), radio(1));
}

TEST_F(Gallery, ProgressChunksFillHalfTheBarFromTheLeft) {
  HWND progress = Item(IDC_PROGRESS);
  ::SendMessageA(progress, PBM_SETPOS, 50, 0);
  Repaint(progress);
  RECT client;
  ::GetClientRect(progress, &client);
  const int y = client.bottom / 2;
  // A chunk is the chunk image stretched down the bar: any of its rows.
  auto is_chunk = [&](COLORREF c) {
    for (int row = 0; row < 12; ++row) {
      if (c == ImagePixel("PROGRESS", "PROGRESSCHUNK.BMP", 1, row)) return true;
    }
    return false;
  };
  const int filled = client.right / 2;
  EXPECT_TRUE(is_chunk(ClientPixel(progress, 5, y))) << "the first chunk at the area's left";
  EXPECT_TRUE(is_chunk(ClientPixel(progress, 4 + filled - 2, y))) << "up to half the width";
  EXPECT_FALSE(is_chunk(ClientPixel(progress, 4 + filled + 8, y))) << "not beyond";
  EXPECT_FALSE(is_chunk(ClientPixel(progress, 2, y))) << "not in the bar's margin";
}

TEST_F(Gallery, WindowScrollBarThumbsShowTheThumbImage) {
  HWND popup = windows_.popup;
  SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 40, 0};
  ::SetScrollInfo(popup, SB_VERT, &info, TRUE);
  ::SetScrollInfo(popup, SB_HORZ, &info, TRUE);
  Settle(50);
  RECT r;
  ::GetWindowRect(popup, &r);
  const WindowStyle style{static_cast<std::uint32_t>(::GetWindowLongA(popup, GWL_STYLE)),
                          static_cast<std::uint32_t>(::GetWindowLongA(popup, GWL_EXSTYLE))};
  const SkinMetrics& m = SkinManager::Get().metrics();
  const WindowScrollBars bars =
      WindowScrollBarRects(Size{r.right - r.left, r.bottom - r.top}, style, SkinFrameMetrics());
  const ScrollValues values{0, 99, 20, 40};
  const ScrollBarLayout v = LayoutScrollBar(bars.vertical, true, values, true, m.cy_vscroll, 8);
  const ScrollBarLayout h = LayoutScrollBar(bars.horizontal, false, values, true, m.cx_hscroll, 8);
  ASSERT_TRUE(v.has_thumb && h.has_thumb);
  // The thumb's fill: the middle of the pill, away from the gripper.
  const int vx = (v.thumb.left + v.thumb.right) / 2, vy = v.thumb.top + 3;
  EXPECT_EQ(Hex(WindowPixel(popup, vx, vy)),
            Hex(ImagePixel("SCROLLBAR", "SCROLLTHUMBVERT.BMP", 8, 5)));
  const int hx = h.thumb.left + 3, hy = (h.thumb.top + h.thumb.bottom) / 2;
  EXPECT_EQ(Hex(WindowPixel(popup, hx, hy)),
            Hex(ImagePixel("SCROLLBAR", "SCROLLTHUMBHORZ.BMP", 5, 8)));
  EXPECT_EQ(Hex(WindowPixel(popup, (bars.size_box.left + bars.size_box.right) / 2,
                            bars.size_box.bottom - 1)),
            Hex(SkinManager::Get().metrics().ColourOf(COLOR_BTNFACE)))
      << "the size box between the bars";
}

// The windows painted while the thread runs `work`.
std::vector<HWND> g_painted;
LRESULT CALLBACK NotePaint(int code, WPARAM wParam, LPARAM lParam) {
  const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION &&
      (m->message == WM_PAINT || m->message == WM_NCPAINT || m->message == WM_ERASEBKGND)) {
    g_painted.push_back(m->hwnd);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
std::vector<HWND> PaintedBy(const std::function<void()>& work) {
  g_painted.clear();
  HHOOK hook = ::SetWindowsHookExA(WH_CALLWNDPROC, NotePaint, nullptr, ::GetCurrentThreadId());
  work();
  Settle(60);
  ::UnhookWindowsHookEx(hook);
  return g_painted;
}

TEST_F(Gallery, ProgressUpdatesRepaintOnlyTheBarAndItsText) {
  HWND progress = Item(IDC_PROGRESS), text = Item(IDC_STATIC);
  Repaint(windows_.dialog);
  for (int pos : {51, 60, 75}) {
    const std::vector<HWND> painted = PaintedBy([&] {
      ::SendMessageA(progress, PBM_SETPOS, pos, 0);
      ::SetWindowTextA(text, (std::to_string(pos) + " %").c_str());
    });
    ASSERT_FALSE(painted.empty());
    for (HWND hwnd : painted) {
      EXPECT_TRUE(hwnd == progress || hwnd == text) << "position " << pos << ": window " << hwnd;
    }
  }
  ::SendMessageA(progress, PBM_SETPOS, 50, 0);
  ::SetWindowTextA(text, "Static text on the face");
}

// ---- Buttons against the system's own -------------------------------------------

// The gallery dialog on a thread of its own, which the skin does not
// attach to: the system's buttons, for comparison.
class Reference {
 public:
  Reference() {
    thread_ = std::thread([this] {
      threadId_ = ::GetCurrentThreadId();
      dialog_ = gallery::CreateDialogOnly(Instance(), POINT{10, 10}, &notes_);
      ::ShowWindow(dialog_, SW_HIDE);
      ready_ = true;
      MSG msg;
      while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      ::DestroyWindow(dialog_);
    });
    while (!ready_) ::Sleep(10);
  }
  ~Reference() {
    ::PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    thread_.join();
  }
  HWND dialog() const { return dialog_; }
  Notes& notes() { return notes_; }

 private:
  std::thread thread_;
  volatile DWORD threadId_ = 0;
  HWND dialog_ = nullptr;
  volatile bool ready_ = false;
  Notes notes_;
};

// What a sequence of messages did to a dialog's buttons: the notifications
// and the check state of every toggle.
struct Outcome {
  std::vector<std::string> notes;
  std::vector<LRESULT> checks;
  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.notes == b.notes && a.checks == b.checks;
  }
};

void PrintTo(const Outcome& o, std::ostream* out) {
  *out << "notes {";
  for (const std::string& n : o.notes) *out << n << " ";
  *out << "} checks {";
  for (LRESULT c : o.checks) *out << c << " ";
  *out << "}";
}

constexpr int kToggles[] = {IDC_CHECK, IDC_THREE_STATE, IDC_RADIO_FIRST, IDC_RADIO_SECOND,
                            IDC_PUSH_LIKE};

// The same start for both dialogs.
void Reset(HWND dialog) {
  ::SendMessageA(::GetDlgItem(dialog, IDC_CHECK), BM_SETCHECK, BST_CHECKED, 0);
  ::SendMessageA(::GetDlgItem(dialog, IDC_THREE_STATE), BM_SETCHECK, BST_INDETERMINATE, 0);
  ::SendMessageA(::GetDlgItem(dialog, IDC_RADIO_FIRST), BM_SETCHECK, BST_CHECKED, 0);
  ::SendMessageA(::GetDlgItem(dialog, IDC_RADIO_SECOND), BM_SETCHECK, BST_UNCHECKED, 0);
  ::SendMessageA(::GetDlgItem(dialog, IDC_PUSH_LIKE), BM_SETCHECK, BST_UNCHECKED, 0);
}

// One step sent to a button: a message with a point of its client area
// ("inside" its middle, "outside" beyond its right edge) or a key.
struct Step {
  UINT message;
  bool inside;
};

Outcome RunSteps(HWND dialog, Notes& notes, int id, const std::vector<Step>& steps) {
  Reset(dialog);
  notes.clear();
  HWND button = ::GetDlgItem(dialog, id);
  RECT client;
  ::GetClientRect(button, &client);
  for (const Step& step : steps) {
    const int x = step.inside ? client.right / 2 : client.right + 20;
    const LPARAM point = MAKELPARAM(x, client.bottom / 2);
    switch (step.message) {
      case WM_KEYDOWN:
      case WM_KEYUP:
        ::SendMessageA(button, step.message, VK_SPACE,
                       step.message == WM_KEYUP ? 0xC0390001 : 0x00390001);
        break;
      case WM_LBUTTONDOWN:
        ::SendMessageA(button, step.message, MK_LBUTTON, point);
        break;
      default:
        ::SendMessageA(button, step.message, step.message == WM_MOUSEMOVE ? MK_LBUTTON : 0, point);
    }
  }
  Outcome outcome;
  for (const Note& n : notes) {
    if (n.message == WM_COMMAND) {
      outcome.notes.push_back(std::to_string(n.id) + ":" + std::to_string(n.code));
    }
  }
  for (int toggle : kToggles) {
    outcome.checks.push_back(::SendMessageA(::GetDlgItem(dialog, toggle), BM_GETCHECK, 0, 0));
  }
  ::SendMessageA(button, WM_CAPTURECHANGED, 0, 0);  // nothing held into the next case
  ::ReleaseCapture();
  return outcome;
}

TEST_F(Gallery, ButtonsNotifyAndCheckAsTheSystemsOwnDo) {
  Reference reference;
  const std::vector<Step> click = {{WM_LBUTTONDOWN, true}, {WM_LBUTTONUP, true}};
  const std::vector<Step> out = {
      {WM_LBUTTONDOWN, true}, {WM_MOUSEMOVE, false}, {WM_LBUTTONUP, false}};
  const std::vector<Step> back = {
      {WM_LBUTTONDOWN, true}, {WM_MOUSEMOVE, false}, {WM_MOUSEMOVE, true}, {WM_LBUTTONUP, true}};
  const std::vector<Step> key = {{WM_KEYDOWN, true}, {WM_KEYUP, true}};
  const std::vector<Step> hover = {{WM_MOUSEMOVE, true}, {WM_MOUSEMOVE, false}};
  struct Case {
    const char* what;
    const std::vector<Step>* steps;
  };
  const Case cases[] = {{"click", &click},
                        {"press, leave, release outside", &out},
                        {"press, leave, come back, release", &back},
                        {"space bar", &key},
                        {"hover", &hover}};
  for (int id : {IDC_PUSH, IDC_CHECK, IDC_THREE_STATE, IDC_RADIO_SECOND, IDC_PUSH_LIKE}) {
    for (const Case& c : cases) {
      const Outcome skinned = RunSteps(windows_.dialog, notes_, id, *c.steps);
      Outcome system;
      // The reference's buttons are the other thread's: SendMessage runs
      // them there, one step at a time.
      system = RunSteps(reference.dialog(), reference.notes(), id, *c.steps);
      EXPECT_EQ(skinned, system) << "button " << id << ": " << c.what;
    }
  }
  Reset(windows_.dialog);
}

TEST_F(Gallery, ReleasingTheMouseOutsideAPressedCheckBoxChangesNothing) {
  HWND check = Item(IDC_CHECK);
  Reset(windows_.dialog);
  Settle(50);
  notes_.clear();
  RECT r;
  ::GetWindowRect(check, &r);
  const POINT inside{r.left + 6, (r.top + r.bottom) / 2};
  const POINT outside{r.right + 40, r.bottom + 30};
  Mouse(inside);
  Settle(50);
  Mouse(inside, MOUSEEVENTF_LEFTDOWN);
  Settle(80);
  EXPECT_TRUE(::SendMessageA(check, BM_GETSTATE, 0, 0) & BST_PUSHED) << "held down";
  Mouse(outside);
  Settle(80);
  Mouse(outside, MOUSEEVENTF_LEFTUP);
  Settle(100);
  EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(notes_.empty()) << notes_.size() << " notifications";
  EXPECT_FALSE(::SendMessageA(check, BM_GETSTATE, 0, 0) & BST_PUSHED);
  // The same press released over it clicks.
  Mouse(inside);
  Settle(50);
  Mouse(inside, MOUSEEVENTF_LEFTDOWN);
  Settle(50);
  Mouse(inside, MOUSEEVENTF_LEFTUP);
  Settle(100);
  EXPECT_EQ(::SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0].code, BN_CLICKED);
  EXPECT_EQ(notes_[0].id, IDC_CHECK);
  Reset(windows_.dialog);
}

// ---- Caption buttons and window scroll bars under the mouse -----------------------

TEST_F(Gallery, CaptionButtonsAnswerTheMouse) {
  HWND popup = windows_.popup;
  ::SetForegroundWindow(popup);
  Settle(50);
  POINT close{}, maximize{}, minimize{};
  ASSERT_TRUE(e2e::FindCaptionHit(popup, HTCLOSE, &close));
  ASSERT_TRUE(e2e::FindCaptionHit(popup, HTMAXBUTTON, &maximize));
  ASSERT_TRUE(e2e::FindCaptionHit(popup, HTMINBUTTON, &minimize));
  EXPECT_GT(close.x, maximize.x);
  EXPECT_GT(maximize.x, minimize.x);
  RECT r;
  ::GetWindowRect(popup, &r);
  EXPECT_EQ(::SendMessageA(popup, WM_NCHITTEST, 0, MAKELPARAM((r.left + r.right) / 2, r.top + 14)),
            HTCAPTION)
      << "the rest of the caption moves the window";

  // The press runs a loop of its own until the release: the whole gesture
  // is queued before the messages are dispatched.
  notes_.clear();
  Mouse(close);
  Settle(50);
  Mouse(close, MOUSEEVENTF_LEFTDOWN);
  Mouse(close, MOUSEEVENTF_LEFTUP);
  Settle(150);
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0].message, static_cast<UINT>(WM_SYSCOMMAND));
  EXPECT_EQ(notes_[0].code, SC_CLOSE);

  // Pressed, then released elsewhere: nothing.
  notes_.clear();
  Mouse(close);
  Settle(50);
  Mouse(close, MOUSEEVENTF_LEFTDOWN);
  Mouse(POINT{close.x - 100, close.y + 60});
  Mouse(POINT{close.x - 100, close.y + 60}, MOUSEEVENTF_LEFTUP);
  Settle(150);
  EXPECT_TRUE(notes_.empty());
}

// The system commands a caption dialog receives. All but a move are kept
// from the system, so that nothing closes, shrinks, asks or opens a menu.
std::vector<int> g_commands;
INT_PTR CALLBACK CaptionDialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_SYSCOMMAND) return FALSE;
  const int command = static_cast<int>(wParam & 0xFFF0);
  g_commands.push_back(command);
  return command == SC_MOVE ? FALSE : TRUE;
}

// A dialog without controls, from a template in memory.
HWND MakeCaptionDialog(POINT at) {
  std::vector<DWORD> buffer(16, 0);  // a template is aligned on a DWORD
  auto* tmpl = reinterpret_cast<DLGTEMPLATE*>(buffer.data());
  tmpl->style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  tmpl->cx = 80;
  tmpl->cy = 30;
  WORD* words = reinterpret_cast<WORD*>(tmpl + 1);
  *words++ = 0;  // no menu
  *words++ = 0;  // the dialog class
  for (const char* c = "Caption";; ++c) {
    *words++ = static_cast<WORD>(*c);
    if (*c == '\0') break;
  }
  HWND dialog = ::CreateDialogIndirectParamA(Instance(), tmpl, nullptr, CaptionDialogProc, 0);
  if (dialog != nullptr) {
    ::SetWindowPos(dialog, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  }
  return dialog;
}

// The caption strip of a window as the screen shows it, row by row.
std::vector<std::uint32_t> CaptionPixels(HWND window, Size strip) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(strip.cx) * strip.cy);
  HDC dc = ::GetWindowDC(window);
  HDC memory = ::CreateCompatibleDC(dc);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc, strip.cx, strip.cy);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, strip.cx, strip.cy, dc, 0, 0, SRCCOPY);
  ::SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = strip.cx;
  info.bmiHeader.biHeight = -strip.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  ::GetDIBits(memory, bitmap, 0, strip.cy, pixels.data(), &info, DIB_RGB_COLORS);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(window, dc);
  return pixels;
}

// Points every `step` pixels along the ring of pixels just outside `r`,
// its corners included: where a larger button of the system's would show.
void AddRing(std::vector<Point>& points, const Rect& r, int step) {
  const Rect out{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
  for (int x = out.left; x < out.right; x += step) {
    points.push_back(Point{x, out.top});
    points.push_back(Point{x, out.bottom - 1});
  }
  for (int y = out.top; y < out.bottom; y += step) {
    points.push_back(Point{out.left, y});
    points.push_back(Point{out.right - 1, y});
  }
  points.push_back(Point{out.right - 1, out.top});
  points.push_back(Point{out.right - 1, out.bottom - 1});
  points.push_back(Point{out.left, out.bottom - 1});
}

// A press and release with the real mouse at every few pixels of the
// caption strip and all around the skin's buttons and icon: over one of the
// skin's buttons it does what that button does, over the skin's icon it
// opens the window menu, anywhere else it does nothing (or moves the window
// by nothing). The buttons and icon the system places on its own, smaller
// caption never answer, and after the release the caption looks as before.
TEST_F(Gallery, TheCaptionAnswersOnlyForWhatTheSkinDraws) {
  HWND dialog = MakeCaptionDialog(POINT{740, 40});
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Is<SkinFrameWindow>(dialog));
  HICON icon = static_cast<HICON>(::LoadImageA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION),
                                               IMAGE_ICON, 16, 16, LR_SHARED));
  const struct {
    const char* what;
    DWORD style;
    DWORD ex_style;
    bool icon;
  } looks[] = {
      {"close, minimize and an icon", WS_MINIMIZEBOX, 0, true},
      {"close and context help", 0, WS_EX_CONTEXTHELP, false},
  };
  constexpr int kStep = 5;
  for (const auto& look : looks) {
    const LONG style = ::GetWindowLongA(dialog, GWL_STYLE) & ~WS_MINIMIZEBOX;
    const LONG ex_style = ::GetWindowLongA(dialog, GWL_EXSTYLE) & ~WS_EX_CONTEXTHELP;
    ::SetWindowLongA(dialog, GWL_STYLE, style | static_cast<LONG>(look.style));
    ::SetWindowLongA(dialog, GWL_EXSTYLE, ex_style | static_cast<LONG>(look.ex_style));
    ::SendMessageA(dialog, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(look.icon ? icon : nullptr));
    ::SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    ::SetForegroundWindow(dialog);
    Mouse(POINT{5, 760});  // off every window
    Repaint(dialog);
    Settle(150);

    RECT window;
    ::GetWindowRect(dialog, &window);
    POINT client{0, 0};
    ::ClientToScreen(dialog, &client);
    const Size strip{window.right - window.left, client.y - window.top};
    // Where the skin draws its buttons and icon.
    const WindowStyle frame{static_cast<std::uint32_t>(::GetWindowLongA(dialog, GWL_STYLE)),
                            static_cast<std::uint32_t>(::GetWindowLongA(dialog, GWL_EXSTYLE))};
    std::vector<CaptionButton> buttons = CaptionButtonsFor(frame);
    ASSERT_EQ(buttons.size(), 2u) << look.what;
    Size close{};
    PartSize(SkinManager::Get().GetClass("WINDOW"), window_part::kCloseButton, 1, close);
    LayoutCaptionButtons(buttons, strip.cx, frame, SkinFrameMetrics(), close);
    const Size icon_size{::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON)};
    const Rect icon_rect =
        look.icon ? LayoutCaption(strip.cx, frame, SkinFrameMetrics(), buttons, icon_size).icon
                  : Rect{};

    std::vector<Point> points;
    for (int y = 1; y < strip.cy; y += kStep) {
      for (int x = 1; x < strip.cx; x += kStep) points.push_back(Point{x, y});
    }
    for (const CaptionButton& button : buttons) AddRing(points, button.rect, kStep);
    if (look.icon) AddRing(points, icon_rect, kStep);

    const std::vector<std::uint32_t> unpressed = CaptionPixels(dialog, strip);
    HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(dialog, shape), ERROR) << look.what;
    std::vector<std::string> faults;
    int presses = 0;
    Point last{-100, -100};
    const ULONGLONG started = ::GetTickCount64();
    for (const Point p : points) {
      if (!::PtInRegion(shape, p.x, p.y)) continue;  // a cut-out corner
      if (std::abs(p.x - last.x) <= 2 && std::abs(p.y - last.y) <= 2) {
        ::Sleep(::GetDoubleClickTime() + 50);  // two presses, not a double click
      }
      last = p;
      ++presses;
      g_commands.clear();
      const POINT screen{window.left + p.x, window.top + p.y};
      Mouse(screen);
      Mouse(screen, MOUSEEVENTF_LEFTDOWN);
      Mouse(screen, MOUSEEVENTF_LEFTUP);
      gallery::Pump();

      const int button = CaptionButtonAt(buttons, p);
      bool answered = false;
      if (button >= 0) {
        const int command = static_cast<int>(buttons[static_cast<std::size_t>(button)].command);
        answered = g_commands == std::vector<int>{command};
      } else if (icon_rect.Contains(p)) {
        answered = g_commands == std::vector<int>{SC_MOUSEMENU};
      } else {
        answered = g_commands.empty() || g_commands == std::vector<int>{SC_MOVE};
      }
      const std::string at = "at " + std::to_string(p.x) + "," + std::to_string(p.y);
      if (!answered) {
        std::string got;
        for (int c : g_commands) got += " " + Hex(static_cast<COLORREF>(c));
        faults.push_back(at + ": commands" + (got.empty() ? " none" : got));
      }
      // As before, but for the skin's button under the pointer, drawn hot.
      const std::vector<std::uint32_t> now = CaptionPixels(dialog, strip);
      const Rect hot = button >= 0 ? buttons[static_cast<std::size_t>(button)].rect : Rect{};
      int changed = 0;
      for (int y = 0; y < strip.cy; ++y) {
        for (int x = 0; x < strip.cx; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * strip.cx + x;
          if (now[i] != unpressed[i] && !hot.Contains(Point{x, y})) ++changed;
        }
      }
      if (changed != 0) {
        faults.push_back(at + ": " + std::to_string(changed) + " pixels changed");
        Repaint(dialog);  // so that the next press starts from the caption
      }
    }
    ::DeleteObject(shape);
    std::printf("%s: %d presses in %.1f s\n", look.what, presses,
                (::GetTickCount64() - started) / 1000.0);
    std::string list;
    for (std::size_t i = 0; i < faults.size() && i < 16; ++i) list += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << look.what << ": " << faults.size() << " faults" << list;
  }
  ::DestroyWindow(dialog);
  Settle(50);
}

TEST_F(Gallery, WindowScrollBarsScrollAndTrackTheirThumb) {
  HWND popup = windows_.popup;
  SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
  ::SetScrollInfo(popup, SB_VERT, &info, TRUE);
  ::SetForegroundWindow(popup);
  Settle(50);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(::GetScrollBarInfo(popup, OBJID_VSCROLL, &bar));
  const RECT& rect = bar.rcScrollBar;
  const int x = (rect.left + rect.right) / 2;
  const int arrow = SkinManager::Get().metrics().cy_vscroll;

  // The down arrow: one line, then the end of the scroll.
  notes_.clear();
  const POINT down{x, rect.bottom - arrow / 2};
  Mouse(down);
  Settle(50);
  // As for the caption buttons: the gesture is queued whole.
  Mouse(down, MOUSEEVENTF_LEFTDOWN);
  Mouse(down, MOUSEEVENTF_LEFTUP);
  Settle(150);
  ASSERT_GE(notes_.size(), 2u);
  EXPECT_EQ(notes_.front().code, SB_LINEDOWN);
  EXPECT_EQ(notes_.back().code, SB_ENDSCROLL);
  EXPECT_EQ(::GetScrollPos(popup, SB_VERT), 1);

  // The thumb, dragged down: tracked positions that GetScrollInfo reports
  // meanwhile, then the final position.
  info.nPos = 0;
  ::SetScrollInfo(popup, SB_VERT, &info, TRUE);
  Settle(50);
  notes_.clear();
  const POINT grab{x, rect.top + arrow + 6};
  Mouse(grab);
  Settle(50);
  Mouse(grab, MOUSEEVENTF_LEFTDOWN);
  Mouse(POINT{x, grab.y + 20});
  Mouse(POINT{x, grab.y + 40});
  Mouse(POINT{x, grab.y + 40}, MOUSEEVENTF_LEFTUP);
  Settle(200);
  std::vector<Note> tracks;
  for (const Note& n : notes_) {
    if (n.code == SB_THUMBTRACK) tracks.push_back(n);
  }
  ASSERT_FALSE(tracks.empty());
  for (const Note& n : tracks) EXPECT_EQ(n.tracked, n.position) << "SIF_TRACKPOS during the drag";
  EXPECT_GT(tracks.back().position, 0) << "moves may come merged into one";
  ASSERT_GE(notes_.size(), 2u);
  EXPECT_EQ(notes_[notes_.size() - 2].code, SB_THUMBPOSITION);
  EXPECT_EQ(notes_.back().code, SB_ENDSCROLL);
  EXPECT_EQ(::GetScrollPos(popup, SB_VERT), tracks.back().position);
}

// ---- The buffered controls -----------------------------------------------------

// The controls on SkinBufferedControl, by gallery id.
constexpr struct {
  int id;
  const char* what;
} kBufferedControls[] = {
    {IDC_SPIN, "up-down"},  {IDC_TAB, "tab"},           {IDC_TRACKBAR, "track bar"},
    {IDC_HEADER, "header"}, {IDC_PROGRESS, "progress"}, {IDC_COMBO_LIST, "combo box"},
};

// The client area of `hwnd` as `message` draws it into a memory context
// given in its first parameter, as 32-bit pixels.
std::vector<std::uint32_t> DrawnBy(HWND hwnd, UINT message, LPARAM lParam) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  void* bits = nullptr;
  UniqueBitmap bitmap = CreateDib32Bitmap(client.right, client.bottom, &bits);
  BitmapDc dc(bitmap.Get());
  if (!dc.Valid() || bits == nullptr) return {};
  FillSolidRect(dc.Get(), client, RGB(255, 0, 255));
  ::SendMessageA(hwnd, message, reinterpret_cast<WPARAM>(dc.Get()), lParam);
  ::GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  return std::vector<std::uint32_t>(pixels, pixels + client.right * client.bottom);
}

TEST_F(Gallery, PrintClientDrawsEachBufferedControlAsPaintDoes) {
  ::SendMessageA(Item(IDC_PROGRESS), PBM_SETPOS, 50, 0);
  for (const auto& control : kBufferedControls) {
    HWND hwnd = Item(control.id);
    const std::vector<std::uint32_t> painted = DrawnBy(hwnd, WM_PAINT, 0);
    ASSERT_FALSE(painted.empty()) << control.what;
    EXPECT_TRUE(painted == DrawnBy(hwnd, WM_PRINTCLIENT, PRF_CLIENT)) << control.what;
  }
}

TEST_F(Gallery, BufferedControlsLeaveTheFramesTimersToTheFrame) {
  // The frame kills its size refresh timer when it fires; a control that
  // kept the timer for itself would leave it running.
  for (const auto& control : kBufferedControls) {
    HWND hwnd = Item(control.id);
    ASSERT_NE(::SetTimer(hwnd, kFrameRefreshTimer, 1, nullptr), 0u) << control.what;
    Settle(60);
    EXPECT_FALSE(::KillTimer(hwnd, kFrameRefreshTimer)) << control.what;
  }
}

// Last: the skin goes (a file that is not there) and comes back.
TEST_F(Gallery, WithoutTheSkinTheSystemDrawsAgain) {
  HWND dialog = windows_.dialog;
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(dialog, region), ERROR) << "the shape while skinned";
  ASSERT_FALSE(SkinManager::Get().LoadSkin("Z:\\no\\such\\Skin.msstyles", ""));
  Settle(100);
  EXPECT_EQ(::GetWindowRgn(dialog, region), ERROR) << "no shape without the skin";
  RECT window, client;
  ::GetWindowRect(dialog, &window);
  ::GetClientRect(dialog, &client);
  ::MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_EQ(client.top - window.top,
            ::GetSystemMetrics(SM_CYCAPTION) + 3 * ::GetSystemMetrics(SM_CYBORDER))
      << "the system's caption height";
  ASSERT_TRUE(SkinManager::Get().LoadSkin(VORAVAZ_PATH, ""));
  Settle(100);
  EXPECT_NE(::GetWindowRgn(dialog, region), ERROR) << "the shape again";
  ::DeleteObject(region);
}

}  // namespace
}  // namespace blanquet
