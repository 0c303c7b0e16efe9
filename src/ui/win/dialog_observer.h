// The erase dialog's side of a run: the writer's status messages become
// WM_ERASESTATUS sent to the dialog, its progress is posted to the dialog
// for the bar and the percentage text, and its continue flag is read past
// the worker's gate.
// The status messages pass the gate too: while the dialog asks the user a
// question, the run's own boxes wait for the answer.
#pragma once

#include <windows.h>

#include <atomic>

#include "erase/eraser.h"
#include "ui/gate.h"

namespace blanquet {

// wParam the StatusKind, lParam the text; the result is the box's answer.
constexpr UINT WM_ERASESTATUS = WM_APP + 1;
// Posted: wParam the percentage to show on the bar and in the text.
constexpr UINT WM_ERASEPROGRESS = WM_APP + 2;

class DialogObserver : public EraseObserver {
 public:
  DialogObserver(HWND dialog, HWND progress, HWND percent, std::atomic<int>& continueErase,
                 EraseGate& gate)
      : dialog_(dialog),
        progress_(progress),
        percent_(percent),
        continue_(continueErase),
        gate_(gate) {}

  int Status(StatusKind kind, const std::string& text) override;
  // Posted, not sent: the run does not wait while the dialog paints. Every
  // box of the run comes later and is sent, and a posted message is handled
  // before the input that could answer a box, so the bar and the text show
  // each percentage before the run's end resets them.
  void Progress(int percent) override;
  // Waits while the dialog holds the worker, then reads the flag: a
  // question's answer is always seen before the next chunk.
  bool ContinueErase() override;
  void StopErase() override;
  void ShowNormal() override;
  void ClearProgress() override;

 private:
  HWND dialog_;
  HWND progress_;
  HWND percent_;
  std::atomic<int>& continue_;
  EraseGate& gate_;
};

// The bar's position and the percentage text "%d%%".
void ShowPercent(HWND progress, HWND percentText, int percent);

}  // namespace blanquet
