// The worker thread of one erase run. The erase dialog makes one per
// confirmed Erase, with its job, starts it and owns it; the worker runs the
// method's writer, puts the dialog's progress controls and buttons back,
// and its thread ends with the run.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "erase/device.h"
#include "erase/methods.h"
#include "framework/win/thread.h"
#include "ui/gate.h"
#include "ui/win/erase_windows.h"

namespace blanquet {

// What the dialog gives the worker: the windows it updates and sends its
// status messages to, the dialog's continue flag, the method and the device.
struct EraseJob {
  EraseWindows windows;
  std::atomic<int>* continueErase = nullptr;
  EraseMethod method = FastZeroWrite;
  std::string deviceName;  // opened as "\\.\" + deviceName
  // The device the run writes to: the raw Windows device unless this makes
  // another (a test's device).
  std::function<std::unique_ptr<EraseDevice>()> makeDevice;
};

class EraseWorker : public CWinThread {
 public:
  explicit EraseWorker(EraseJob job);
  // Waits until the thread has ended: its owner lets it go only after the
  // run (a stopped run still finishes its write and its last messages).
  ~EraseWorker() override;

  // Makes the thread, suspended until ResumeThread.
  bool Start() { return CreateThread(CREATE_SUSPENDED); }

  BOOL InitInstance() override { return TRUE; }
  // The erase run; the thread ends with it.
  int Run() override;

  // Called on the dialog's thread, always in pairs, around a question to
  // the user. Hold returns at once, so that the question shows at once even
  // while a write stalls: a write under way completes, and the worker then
  // waits at its gate, before its next write or box, until
  // Release.
  void Hold();
  void Release();
  // Returns once the run, its last messages and the controls' reset are
  // done. Meanwhile `dialog` is disabled but paints, and the run's last
  // boxes show.
  void WaitForRunEnd(HWND dialog);

 private:
  EraseJob job_;
  EraseGate gate_;
};

}  // namespace blanquet
