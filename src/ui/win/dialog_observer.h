// The erase dialog's side of a run: the writer's question and the notice of
// a write failure become WM_ERASESTATUS sent to the dialog, the run's end
// WM_ERASEENDED, its progress is posted to the dialog for the bar and the
// percentage text, and its continue flag is read past the worker's gate.
// What is sent passes the gate too: while the dialog asks the user a
// question, the run's own boxes wait for the answer.
#pragma once

#include <windows.h>

#include <atomic>

#include "erase/eraser.h"
#include "ui/erase_messages.h"
#include "ui/gate.h"

namespace blanquet {

// wParam the StatusKind, lParam the text; the result is the box's answer.
constexpr UINT WM_ERASESTATUS = WM_APP + 1;
// Posted: wParam the percentage to show on the bar and in the text.
constexpr UINT WM_ERASEPROGRESS = WM_APP + 2;
// lParam the RunEnd: the dialog shows the run's end (EndSteps).
constexpr UINT WM_ERASEENDED = WM_APP + 3;

class DialogObserver : public EraseObserver {
 public:
  DialogObserver(HWND dialog, std::atomic<int>& continueErase, EraseGate& gate)
      : dialog_(dialog), continue_(continueErase), gate_(gate) {}

  bool AskToRetry(const std::string& question) override;
  // Posted, not sent: the run does not wait while the dialog paints. Every
  // box of the run comes later and is sent, and a posted message is handled
  // before the input that could answer a box, so the bar and the text show
  // each percentage before the run's end resets them.
  void Progress(int percent) override;
  // Waits while the dialog holds the worker, then reads the flag: a
  // question's answer is always seen before the next chunk.
  bool ContinueErase() override;
  void StopErase() override;
  void Failure(const EraseFailure& failure) override;
  void Ended(const RunEnd& end) override;

 private:
  // A status box of the run; its answer.
  int Status(StatusKind kind, const std::string& text);

  HWND dialog_;
  std::atomic<int>& continue_;
  EraseGate& gate_;
};

// The bar's position and the percentage text "%d%%".
void ShowPercent(HWND progress, HWND percentText, int percent);

}  // namespace blanquet
