// The erase dialog's side of a run: the writer's status messages become
// WM_ERASESTATUS sent to the dialog, its progress goes to the bar and the
// percentage text, and its continue flag is read past the worker's gate.
// The status messages pass the gate too: while the dialog asks the user a
// question, the run's own boxes wait for the answer.
#pragma once

#include <windows.h>

#include <atomic>

#include "erase/eraser.h"
#include "erase/gate.h"

namespace blanquet {

// wParam the StatusKind, lParam the text; the result is the box's answer.
constexpr UINT WM_ERASESTATUS = WM_APP + 1;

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

}  // namespace blanquet
