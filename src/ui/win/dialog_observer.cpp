/*
 * Runs on the worker thread and reports the run to the dialog. Boxes and the run's end are sent,
 * so the worker waits until they are handled; progress is posted. Every sent message, and every
 * read of the continue flag, first passes the gate. As a result, nothing reaches the dialog while
 * it holds the worker for a question.
 */
#include "ui/win/dialog_observer.h"

#include <commctrl.h>

#include <cstdio>

namespace blanquet {

int DialogObserver::Status(StatusKind kind, const std::string& text) {
  // A box of the run waits for the answer to the user's question: one box at a time.
  gate_.Pass();
  return static_cast<int>(::SendMessageA(dialog_, WM_ERASESTATUS, static_cast<WPARAM>(kind),
                                         reinterpret_cast<LPARAM>(text.c_str())));
}

bool DialogObserver::AskToRetry(const std::string& question) {
  // Only OK on the question box means retry; Cancel or any other answer means no.
  return Status(StatusKind::Question, question) == IDOK;
}

void DialogObserver::Progress(int percent) {
  ::PostMessageA(dialog_, WM_ERASEPROGRESS, static_cast<WPARAM>(percent), 0);
}

void ShowPercent(HWND progress, HWND percentText, int percent) {
  if (progress) ::SendMessageA(progress, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  if (percentText) {
    char text[16];
    // For example, 42 becomes "42%"; 16 bytes hold any int with its sign and the percent sign.
    std::snprintf(text, sizeof text, "%d%%", percent);
    ::SetWindowTextA(percentText, text);
  }
}

bool DialogObserver::ContinueErase() {
  gate_.Pass();
  // Zero means stop. Either StopErase or the dialog sets it.
  return continue_.load() != 0;
}

void DialogObserver::StopErase() { continue_ = 0; }

void DialogObserver::Failure(const EraseFailure& failure) {
  if (const char* notice = FailureNotice(failure)) Status(StatusKind::Notice, notice);
}

void DialogObserver::Ended(const RunEnd& end) {
  // Passing the RunEnd by address works because SendMessage returns only after the dialog has
  // handled it.
  gate_.Pass();
  ::SendMessageA(dialog_, WM_ERASEENDED, 0, reinterpret_cast<LPARAM>(&end));
}

}  // namespace blanquet
