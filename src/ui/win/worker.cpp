#include "ui/win/worker.h"

#include <commctrl.h>

#include <utility>

#include "erase/eraser.h"
#include "erase/win/win_device.h"
#include "ui/win/dialog_observer.h"

namespace blanquet {

EraseWorker::EraseWorker(EraseJob job) : job_(std::move(job)) { set_auto_delete(false); }

EraseWorker::~EraseWorker() {
  if (thread_handle()) ::WaitForSingleObject(thread_handle(), INFINITE);
}

int EraseWorker::Run() {
  const EraseWindows& windows = job_.windows;
  ::SendMessageA(windows.progress, PBM_SETRANGE, 0, 0x630000);  // 0 to 99
  ::SendMessageA(windows.progress, PBM_SETSTEP, 1, 0);

  {
    std::unique_ptr<EraseDevice> device =
        job_.makeDevice ? job_.makeDevice() : std::make_unique<WinDevice>();
    DialogObserver observer(windows.dialog, *job_.continueErase, gate_);
    DeviceEraser(*device).Erase(job_.method, job_.deviceName, observer);
  }

  ::SendMessageA(windows.progress, PBM_SETPOS, 0, 0);
  windows.Apply(EraseEvent::RunEnded);
  gate_.EndRun();
  return ExitInstance();
}

void EraseWorker::Hold() { gate_.Close(); }

void EraseWorker::Release() { gate_.Open(); }

void EraseWorker::WaitForRunEnd(HWND dialog) {
  if (gate_.RunEnded()) return;
  // No click may start anything meanwhile; the dialog still paints, and the
  // boxes the run sends before it ends still show and take their answer.
  const bool wasEnabled = !::EnableWindow(dialog, FALSE);
  HANDLE thread = thread_handle();
  bool quit = false;
  int quitCode = 0;
  while (!quit && ::MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) ==
                      WAIT_OBJECT_0 + 1) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        quit = true;
        quitCode = static_cast<int>(msg.wParam);
        break;
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  // The program ends: the quit message goes on to the loops outside.
  if (quit) ::PostQuitMessage(quitCode);
  ::EnableWindow(dialog, wasEnabled);
}

}  // namespace blanquet
