/*
 * Runs a CWinThread on a C-runtime thread: CreateThread hands ThreadMain the object, and
 * ThreadMain calls InitInstance, then either Run or ExitInstance alone. Run pumps the thread's
 * queue and ends with ExitInstance, whose code becomes the thread's exit code.
 */
#include "framework/win/thread.h"

#include <process.h>

namespace blanquet {

bool CWinThread::CreateThread(DWORD flags, UINT stackSize, SECURITY_ATTRIBUTES* security) {
  unsigned id = 0;
  // _beginthreadex, not CreateThread: the C runtime sets itself up for the thread.
  const uintptr_t handle = ::_beginthreadex(security, stackSize, &CWinThread::ThreadMain, this,
                                            flags & CREATE_SUSPENDED, &id);
  if (handle == 0) return false;
  thread_.Reset(reinterpret_cast<HANDLE>(handle));
  threadId_ = id;
  return true;
}

int CWinThread::Run() {
  MSG msg;
  for (;;) {
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    // GetMessageA gives 0 for WM_QUIT and -1 on an error; either ends the loop.
    if (got == 0 || got == -1) break;
    if (!PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  return ExitInstance();
}

unsigned __stdcall CWinThread::ThreadMain(void* self) {
  auto* thread = static_cast<CWinThread*>(self);
  const int code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
  // The exit code is kept before deletion, so it survives the object. With auto-delete on, no one
  // may touch the object once its thread may have ended.
  if (thread->autoDelete_) delete thread;
  return static_cast<unsigned>(code);
}

}  // namespace blanquet
