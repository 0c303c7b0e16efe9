// The worker thread of one erase run. The erase dialog starts one per
// confirmed Erase, suspended, gives it the job and releases it; the worker
// runs the method's writer, puts the dialog's progress controls and buttons
// back, and then idles in its message loop until the program ends.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "base/win/unique_handle.h"
#include "erase/gate.h"
#include "erase/methods.h"
#include "erase/win/erase_windows.h"
#include "framework/win/thread.h"

namespace blanquet {

// What the dialog gives the worker: the windows it updates and sends its
// status messages to, the dialog's continue flag, the method and the device.
struct EraseJob {
  EraseWindows windows;
  std::atomic<int>* continueErase = nullptr;
  EraseMethod method = FastZeroWrite;
  std::string deviceName;  // opened as "\\.\" + deviceName
};

class CMyThread : public CWinThread {
 public:
  CMyThread();

  // Before the thread is released.
  void SetJob(EraseJob job) { job_ = std::move(job); }

  BOOL InitInstance() override { return TRUE; }
  // The erase run, then the thread's message loop.
  int Run() override;
  int ExitInstance() override { return CWinThread::ExitInstance(); }

  // Called on the dialog's thread, always in pairs. Hold returns once the
  // worker waits at its gate between two chunks or has ended its run; the
  // dialog's thread handles the worker's messages meanwhile.
  void Hold();
  void Release();
  // Returns once the run, its last messages and the controls' reset are done.
  void WaitForRunEnd();

 private:
  // Waits, handling the messages other threads send to this one, until `done`.
  template <class Done>
  void HandleSentMessagesUntil(Done done);

  EraseJob job_;
  UniqueHandle rested_;  // set by the worker each time it comes to rest
  EraseGate gate_;
};

}  // namespace blanquet
