#include "ui/win/dialog_observer.h"

#include <commctrl.h>

#include <cstdio>

#include "ui/erase_dialog_state.h"

namespace blanquet {

int DialogObserver::Status(StatusKind kind, const std::string& text) {
  // A box of the run waits for the answer to the user's question: one box at a time.
  gate_.Pass();
  return static_cast<int>(::SendMessageA(dialog_, WM_ERASESTATUS, static_cast<WPARAM>(kind),
                                         reinterpret_cast<LPARAM>(text.c_str())));
}

void DialogObserver::Progress(int percent) {
  ::PostMessageA(dialog_, WM_ERASEPROGRESS, static_cast<WPARAM>(percent), 0);
}

void ShowPercent(HWND progress, HWND percentText, int percent) {
  if (progress) ::SendMessageA(progress, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  if (percentText) {
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    ::SetWindowTextA(percentText, text);
  }
}

bool DialogObserver::ContinueErase() {
  gate_.Pass();
  return continue_.load() != 0;
}

void DialogObserver::StopErase() { continue_ = 0; }

void DialogObserver::ShowNormal() { ::ShowWindow(dialog_, SW_SHOWNORMAL); }

void DialogObserver::ClearProgress() {
  if (progress_) ::SendMessageA(progress_, PBM_SETPOS, 0, 0);
  if (percent_) ::SetWindowTextA(percent_, kBlankPercentText);
}

}  // namespace blanquet
