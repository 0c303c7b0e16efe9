/*
 * Runs one erase on the worker thread, then returns the controls and signals the run's end through
 * the gate. Hold and WaitForRunEnd run on the dialog's thread and wait on the gate while handling
 * messages the worker sends, because the worker's SendMessage calls would otherwise block it
 * before it reaches the gate.
 */
#include "erase/win/worker.h"

#include <commctrl.h>

#include "erase/eraser.h"
#include "erase/win/dialog_observer.h"
#include "erase/win/win_device.h"

namespace blanquet {

// rested_ is declared before gate_, so it exists when the lambda takes its handle.
CMyThread::CMyThread()
    : rested_(::CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      gate_([event = rested_.Get()] { ::SetEvent(event); }) {}

int CMyThread::Run() {
  const EraseWindows& windows = job_.windows;
  ::SendMessageA(windows.progress, PBM_SETRANGE, 0, 0x630000);  // 0 to 99
  ::SendMessageA(windows.progress, PBM_SETSTEP, 1, 0);

  {
    // Device, eraser and observer end with this scope, before the controls are reset.
    WinDevice device;
    DeviceEraser eraser(device);
    DialogObserver observer(windows.dialog, windows.progress, windows.percent, *job_.continueErase,
                            gate_);
    eraser.Erase(job_.method, job_.deviceName, observer);
  }

  ::SendMessageA(windows.progress, PBM_SETPOS, 0, 0);
  windows.Apply(EraseEvent::RunEnded);
  // Called last, so WaitForRunEnd returns only after the reset and the final messages.
  gate_.EndRun();
  return CWinThread::Run();
}

template <class Done>
void CMyThread::HandleSentMessagesUntil(Done done) {
  HANDLE event = rested_.Get();
  while (!done()) {
    const DWORD woke = ::MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_SENDMESSAGE);
    // A sent message is waiting. This peek handles it, then the condition is checked again.
    if (woke == WAIT_OBJECT_0 + 1) {
      MSG msg;
      ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    } else if (woke == WAIT_FAILED) {
      ::Sleep(1);
    }
  }
}

void CMyThread::Hold() {
  gate_.Close();
  HandleSentMessagesUntil([this] { return gate_.WorkerAtRest(); });
}

void CMyThread::Release() { gate_.Open(); }

void CMyThread::WaitForRunEnd() {
  HandleSentMessagesUntil([this] { return gate_.RunEnded(); });
}

}  // namespace blanquet
