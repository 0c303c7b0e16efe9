// The worker thread of one erase run. The erase dialog starts one per
// confirmed Erase, suspended, gives it the job and releases it; the worker
// runs the method's writer, puts the dialog's progress controls and buttons
// back, and then idles in its message loop until the program ends.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "base/win/unique_handle.h"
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
  EraseWorker();

  // Before the thread is released.
  void SetJob(EraseJob job) { job_ = std::move(job); }

  BOOL InitInstance() override { return TRUE; }
  // The erase run, then the thread's message loop.
  int Run() override;
  int ExitInstance() override { return CWinThread::ExitInstance(); }

  // Called on the dialog's thread, always in pairs, around a question to
  // the user. Hold returns at once, so that the question shows at once even
  // while a write stalls: a write under way completes, and the worker then
  // waits at its gate, before its next write or status message, until
  // Release.
  void Hold();
  void Release();
  // Returns once the run, its last messages and the controls' reset are
  // done. Meanwhile `dialog` is disabled but paints, and the run's last
  // boxes show.
  void WaitForRunEnd(HWND dialog);

 private:
  EraseJob job_;
  UniqueHandle ended_;  // set when the run has ended
  EraseGate gate_;
};

}  // namespace blanquet
