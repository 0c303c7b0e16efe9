// User-interface threads. A CWinThread runs InitInstance, then Run (the
// thread's message loop, until WM_QUIT) and ExitInstance, and deletes
// itself when its thread ends unless told otherwise.
#pragma once

#include <windows.h>

#include "base/win/unique_handle.h"

namespace blanquet {

class CWinThread {
 public:
  CWinThread() = default;
  virtual ~CWinThread() = default;
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  // Starts the thread; with CREATE_SUSPENDED it waits for ResumeThread.
  bool CreateThread(DWORD flags = 0, UINT stackSize = 0, SECURITY_ATTRIBUTES* security = nullptr);
  DWORD ResumeThread() { return ::ResumeThread(thread_.Get()); }
  bool SetThreadPriority(int priority) { return ::SetThreadPriority(thread_.Get(), priority) != 0; }

  HANDLE thread_handle() const { return thread_.Get(); }
  DWORD thread_id() const { return threadId_; }
  void set_auto_delete(bool autoDelete) { autoDelete_ = autoDelete; }

  // False ends the thread at once (through ExitInstance).
  virtual BOOL InitInstance() { return FALSE; }
  // The thread's message loop; returns ExitInstance() after WM_QUIT.
  virtual int Run();
  virtual int ExitInstance() { return 0; }
  // Every message of the loop before it is dispatched; true when handled.
  virtual bool PreTranslateMessage(MSG*) { return false; }

 private:
  static unsigned __stdcall ThreadMain(void* self);

  UniqueHandle thread_;
  DWORD threadId_ = 0;
  bool autoDelete_ = true;
};

// Makes a T (a CWinThread), starts its thread with the given priority,
// stack size and creation flags, and returns it; null when the thread could
// not be started.
template <class T>
T* AfxBeginThread(int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0, DWORD flags = 0,
                  SECURITY_ATTRIBUTES* security = nullptr) {
  T* thread = new T;
  if (!thread->CreateThread(flags | CREATE_SUSPENDED, stackSize, security)) {
    delete thread;
    return nullptr;
  }
  thread->SetThreadPriority(priority);
  if (!(flags & CREATE_SUSPENDED)) thread->ResumeThread();
  return thread;
}

}  // namespace blanquet
