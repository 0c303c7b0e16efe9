// How long a full repaint of the erase dialog takes with the skin and
// without it, in one run: the dialog is made from Blanquet.exe's own
// template twice, once before the skin is loaded (the system draws it) and
// once after (the skin draws it), both on screen; each round times a batch
// of repaints of one, then of the other, and the medians are compared.
//
//   repaint-bench BLANQUET_EXE SKINFILE [ROUNDS] [REPAINTS]
//
// A repaint is RedrawWindow with the frame, the background and every child,
// painted at once (RDW_UPDATENOW), and flushed to the display.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/common/timing.h"
#include "skin/win/skin_manager.h"

namespace {

constexpr int kEraseDialog = 129;  // IDD_ERASE
constexpr int kProgress = 1010;
constexpr int kPercent = 1012;

INT_PTR CALLBACK Quiet(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

HWND MakeDialog(HMODULE program, int x) {
  HWND dialog = ::CreateDialogParamA(program, MAKEINTRESOURCEA(kEraseDialog), nullptr, Quiet, 0);
  if (dialog == nullptr) return nullptr;
  // As during a run: the bar partly filled and the percentage shown.
  ::SendMessageA(::GetDlgItem(dialog, kProgress), PBM_SETPOS, 42, 0);
  ::SetWindowTextA(::GetDlgItem(dialog, kPercent), "42%");
  ::SetWindowPos(dialog, HWND_TOP, x, 10, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ::UpdateWindow(dialog);
  Pump();
  return dialog;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Milliseconds per repaint over a batch.
double TimeRepaints(HWND dialog, int repaints) {
  LARGE_INTEGER frequency, start, end;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  for (int i = 0; i < repaints; ++i) {
    ::RedrawWindow(dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::GdiFlush();
  }
  Pump();
  ::QueryPerformanceCounter(&end);
  return Seconds(start, end, frequency) * 1000.0 / repaints;
}

using bench::Median;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: repaint-bench BLANQUET_EXE SKINFILE [ROUNDS] [REPAINTS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
  const int repaints = argc > 4 ? std::max(1, std::atoi(argv[4])) : 40;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  HMODULE program = ::LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (program == nullptr) {
    std::fprintf(stderr, "repaint-bench: cannot open %s\n", argv[1]);
    return 1;
  }
  // Made before the skin exists: nothing attaches to it.
  HWND plain = MakeDialog(program, 10);
  if (!blanquet::SkinManager::Get().LoadSkin(argv[2], "")) {
    std::fprintf(stderr, "repaint-bench: cannot load %s\n", argv[2]);
    return 1;
  }
  HWND skinned = MakeDialog(program, 330);
  if (plain == nullptr || skinned == nullptr) {
    std::fprintf(stderr, "repaint-bench: cannot make the erase dialog\n");
    return 1;
  }
  TimeRepaints(plain, repaints);  // warm both up: images loaded, caches filled
  TimeRepaints(skinned, repaints);
  std::vector<double> system, skin;
  for (int round = 0; round < rounds; ++round) {
    system.push_back(TimeRepaints(plain, repaints));
    skin.push_back(TimeRepaints(skinned, repaints));
  }
  const double a = Median(system), b = Median(skin);
  std::printf("full repaint of the erase dialog, median of %d rounds of %d:\n", rounds, repaints);
  std::printf("  system drawing  %.2f ms\n", a);
  std::printf("  Voravaz skin    %.2f ms\n", b);
  std::printf("  ratio           %.2f\n", b / a);
  ::DestroyWindow(skinned);
  ::DestroyWindow(plain);
  ::FreeLibrary(program);
  return 0;
}
