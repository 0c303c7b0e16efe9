// The message that a window procedure of this thread is handling now. The
// framework's routing sets it around each message it routes, so that a
// handler's default processing (CWnd::Default) continues with the right
// window, message and parameters even when messages nest.
#pragma once

#include <windows.h>

namespace blanquet {

struct MessageRecord {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// This thread's record.
MessageRecord& AfxCurrentMessage();

// Sets the thread's record for the life of the scope and puts the one it
// replaced back after, so a message sent from inside a handler leaves the
// outer handler's record as it was.
class CurrentMessageScope {
 public:
  CurrentMessageScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
      : saved_(AfxCurrentMessage()) {
    AfxCurrentMessage() = MessageRecord{hwnd, message, wParam, lParam};
  }
  ~CurrentMessageScope() { AfxCurrentMessage() = saved_; }
  CurrentMessageScope(const CurrentMessageScope&) = delete;
  CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

 private:
  MessageRecord saved_;
};

}  // namespace blanquet
