// blanquet-skin-start: how long Blanquet.exe takes from its start to the
// first show of the select-drive dialog, with Voravaz.msstyles beside it
// (skinned) and without (standard), run after run in turn (A B A B), and
// how long the skin manager takes to load Voravaz.msstyles.
//
//   blanquet-skin-start.exe SKINNED_EXE STANDARD_EXE SKIN_FILE [RUNS]
//
// Prints the medians in milliseconds and the ratio skinned / standard.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/common/timing.h"
#include "skin/win/skin_manager.h"

namespace {

using bench::Median;

double Now() { return bench::NowMs(); }

struct Search {
  DWORD pid;
  bool shown;
};

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  char title[64] = {};
  ::GetWindowTextA(hwnd, title, sizeof title);
  if (pid == search->pid && ::IsWindowVisible(hwnd) &&
      std::string(title) == "Kestrelle Data Sanitizer") {
    search->shown = true;
    return FALSE;
  }
  return TRUE;
}

// Milliseconds from CreateProcess to the dialog shown; -1 when it does not
// come within a minute.
double TimeStart(const std::string& exe) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::string command = "\"" + exe + "\"";
  const double started = Now();
  if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return -1;
  }
  double shown = -1;
  Search search{process.dwProcessId, false};
  while (Now() - started < 60000) {
    ::EnumWindows(&FindDialog, reinterpret_cast<LPARAM>(&search));
    if (search.shown) {
      shown = Now() - started;
      break;
    }
    ::Sleep(2);
  }
  ::TerminateProcess(process.hProcess, 0);
  ::WaitForSingleObject(process.hProcess, 10000);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: blanquet-skin-start SKINNED_EXE STANDARD_EXE SKIN_FILE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 7;

  std::vector<double> loads;
  blanquet::SkinManager& manager = blanquet::SkinManager::Get();
  for (int i = 0; i < 3 * runs; ++i) {
    const double t0 = Now();
    if (!manager.LoadSkin(argv[3], "Normal.ini")) {
      std::fprintf(stderr, "blanquet-skin-start: cannot load %s\n", argv[3]);
      return 1;
    }
    loads.push_back(Now() - t0);
  }

  TimeStart(argv[1]);  // the first start of a prefix warms its caches: not counted
  std::vector<double> skinned, standard;
  for (int i = 0; i < runs; ++i) {
    skinned.push_back(TimeStart(argv[1]));
    standard.push_back(TimeStart(argv[2]));
    if (skinned.back() < 0 || standard.back() < 0) {
      std::fprintf(stderr, "blanquet-skin-start: the dialog did not show\n");
      return 1;
    }
  }
  const double a = Median(skinned), b = Median(standard);
  std::printf("LoadSkin(Voravaz.msstyles): median %.2f ms over %zu loads\n", Median(loads),
              loads.size());
  std::printf("first show, skinned:  median %.0f ms over %d runs\n", a, runs);
  std::printf("first show, standard: median %.0f ms over %d runs\n", b, runs);
  std::printf("ratio skinned / standard: %.2f (limit 1.50)\n", a / b);
  return a / b <= 1.5 ? 0 : 1;
}
