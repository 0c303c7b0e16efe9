// Speed of the dialogs' tip (CTipWindow) against the system's balloon
// tooltip (the common controls' tooltip with TTS_BALLOON, tracking) on the
// same text, in one run on the same screen: Next's tip shown (measured,
// placed, its window shaped and shown, the screen beneath read and the tip
// composed for the first paint) and hidden again, and the shown tip
// repainted (RedrawWindow with an immediate update: the tip composes its
// kept background, text and snapshot again, without measuring). For our
// tip, PrepareAndPlace alone and ComposeAndPaint alone are timed too. Rounds
// alternate ours and the system's; the medians are reported.
//
//   tooltip-tip-bench [rounds] [iterations]
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/common/timing.h"
#include "tooltip/win/tip_window.h"

namespace {

using bench::Median;
using bench::MicrosecondsPerCall;

const char kText[] = "Click to Erase selected Drive";

void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

void Repaint(HWND window) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace blanquet;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const int iterations = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  HWND dialog = ::CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr, nullptr, nullptr);
  HWND next = ::CreateWindowExA(0, "BUTTON", "Next", WS_CHILD | WS_VISIBLE, 40, 200, 200, 28,
                                dialog, nullptr, nullptr, nullptr);
  if (dialog == nullptr || next == nullptr) return 1;
  Pump();
  POINT cursor{60, 210};
  ::ClientToScreen(dialog, &cursor);

  // Ours, as the select-drive dialog sets it up.
  CTipWindow tip;
  CWnd dialogWnd(dialog), nextWnd(next);
  if (!tip.CreateTipWindow(&dialogWnd, TRUE)) return 1;
  tip.SetDefaultTransparency(32);
  tip.AddToolText(&nextWnd, kText);
  tip.SetBackgroundColor(RGB(218, 218, 218));
  ToolInfo record;
  record.text = kText;
  // The next tool to show (the show step itself finds no rested cursor).
  tip.RequestShow(next, record, false);

  // The system's balloon on the same point.
  HWND system = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                  WS_POPUP | TTS_NOPREFIX | TTS_BALLOON, 0, 0, 0, 0, dialog,
                                  nullptr, nullptr, nullptr);
  if (system == nullptr) return 1;
  TOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_IDISHWND;
  info.hwnd = dialog;
  info.uId = reinterpret_cast<UINT_PTR>(next);
  info.lpszText = const_cast<char*>(kText);
  ::SendMessageA(system, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  ::SendMessageA(system, TTM_TRACKPOSITION, 0, MAKELPARAM(cursor.x, cursor.y));

  auto showOurs = [&] {
    tip.PrepareAndPlace(cursor);
    ::UpdateWindow(tip.GetSafeHwnd());
    tip.HideNow();
  };
  auto showSystem = [&] {
    ::SendMessageA(system, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    ::UpdateWindow(system);
    ::SendMessageA(system, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
  };
  auto prepareOurs = [&] { tip.PrepareAndPlace(cursor); };
  auto composeOurs = [&] { tip.ComposeAndPaint(nullptr, 32); };

  // One of each first: fonts, glyphs and window surfaces as in a running program.
  showOurs();
  showSystem();
  Pump();
  std::vector<double> ours, theirs, oursRepaint, theirsRepaint, prepare, compose;
  for (int r = 0; r < rounds; ++r) {
    ours.push_back(MicrosecondsPerCall(iterations, showOurs));
    theirs.push_back(MicrosecondsPerCall(iterations, showSystem));
    tip.PrepareAndPlace(cursor);
    ::UpdateWindow(tip.GetSafeHwnd());
    oursRepaint.push_back(MicrosecondsPerCall(iterations, [&] { Repaint(tip.GetSafeHwnd()); }));
    prepare.push_back(MicrosecondsPerCall(iterations, prepareOurs));
    ::UpdateWindow(tip.GetSafeHwnd());
    compose.push_back(MicrosecondsPerCall(iterations, composeOurs));
    tip.HideNow();
    ::SendMessageA(system, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    ::UpdateWindow(system);
    theirsRepaint.push_back(MicrosecondsPerCall(iterations, [&] { Repaint(system); }));
    ::SendMessageA(system, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    Pump();
  }
  RECT systemRect;
  ::SendMessageA(system, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
  ::GetWindowRect(system, &systemRect);
  const Size size = tip.WindowSize();
  std::printf("our tip %dx%d (with its shadow), the system's %ldx%ld; medians of %d rounds of %d\n",
              size.cx, size.cy, systemRect.right - systemRect.left,
              systemRect.bottom - systemRect.top, rounds, iterations);
  const double o = Median(ours), t = Median(theirs);
  const double orp = Median(oursRepaint), trp = Median(theirsRepaint);
  std::printf("show and hide:  ours %8.1f us  system's %8.1f us  ratio %.2f\n", o, t, o / t);
  std::printf("repaint:        ours %8.1f us  system's %8.1f us  ratio %.2f\n", orp, trp,
              orp / trp);
  std::printf("ours alone:     PrepareAndPlace %8.1f us  ComposeAndPaint %8.1f us\n",
              Median(prepare), Median(compose));
  ::DestroyWindow(system);
  tip.DestroyWindow();
  ::DestroyWindow(dialog);
  return 0;
}
