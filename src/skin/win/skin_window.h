// The skin object of one window: the base of the frame and control objects.
// The manager attaches one to every window of its thread by class name
// (skin/attach_table.h); from then on the window's messages are offered to
// the object first, through three entries:
//   - the common subclass procedure (SubclassProc), which the window's
//     procedure becomes when the object is attached;
//   - the redirected DefWindowProcA/W and CallWindowProcA/W (RouteSystemCall),
//     for modules that hand a message on to the system directly;
//   - the object's own Default, which continues along the entry the message
//     came in by.
// Each entry pushes a record onto the object's stack for the time the
// object handles the message, so Default knows where to continue and a
// DefWindowProc that Default itself reaches is not routed back. Each record
// holds a reference: an object whose window is destroyed while one of its
// messages is being handled lives until that handling ends.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/win/wnd.h"

namespace blanquet {

class SkinClass;
class SkinManager;

// How a message reached the object, and so how Default continues it.
enum class DefaultKind {
  kSubclass = 0,        // the common subclass procedure: the previous procedure
  kCallWindowProc = 1,  // a CallWindowProc: the system's own, with its procedure
  kDefWindowProc = 2,   // a DefWindowProc: the system's own
};

struct DefaultRecord {
  DefaultKind kind = DefaultKind::kSubclass;
  // The system's own CallWindowProcA/W (kind 1) or DefWindowProcA/W (kind 2).
  FARPROC system_function = nullptr;
  WNDPROC previous = nullptr;  // kind 1: the procedure CallWindowProc was given
  UINT message = 0;
};

class SkinWindow : public CWnd {
 public:
  // `skin_class` names the class of the skin that the object draws with
  // ("WINDOW", "BUTTON", ...).
  explicit SkinWindow(const char* skin_class);
  ~SkinWindow() override;
  SkinWindow(const SkinWindow&) = delete;
  SkinWindow& operator=(const SkinWindow&) = delete;

  // References: the manager's window map holds one, each record of the
  // stack one more. The object deletes itself when the last goes.
  void AddRef() { ++references_; }
  void Release();

  // Subclasses `hwnd` with the common procedure and runs OnAttach. False
  // when the window's procedure could not be replaced.
  bool AttachToWindow(SkinManager& manager, HWND hwnd);
  // Puts the previous procedure back and forgets the window.
  void DetachFromWindow();

  // Called once the window is subclassed: the object's own set-up.
  virtual void OnAttach() {}
  // The skin was loaded, unloaded or its options changed.
  virtual void OnSkinChanged(bool was_enabled, bool enabled);
  // The object's handler: true when it handled the message, with the
  // message's result in *result. The message is also the thread's current
  // one (AfxCurrentMessage), which Default continues.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Continues the current message along the entry it came in by.
  LRESULT Default() override;

  // Repaints the window's own scroll bar SB_HORZ or SB_VERT (the scroll bar
  // redirections call it after changing a bar without redrawing).
  virtual void RedrawScrollBar(int bar);
  // While the object tracks the thumb of window scroll bar `bar` (SB_HORZ,
  // SB_VERT or SB_CTL), its tracked position; false otherwise.
  virtual bool TrackedScrollPos(int bar, int* position) const;

  SkinManager* manager() const { return manager_; }
  const std::string& skin_class_name() const { return skinClassName_; }
  // The class of the loaded skin this object draws with.
  SkinClass& GetSkinClass() const;
  // Whether the message on top of the stack is `message`.
  bool IsProcessing(UINT message) const;
  std::size_t stack_depth() const { return stack_.size(); }
  // The record of the message being handled now, or null.
  const DefaultRecord* top_record() const { return stack_.empty() ? nullptr : &stack_.back(); }

  // The common subclass procedure of every skinned window, in its ANSI and
  // Unicode forms: a window keeps the character set of its own procedure.
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  // Offers one message to the object under a record of `kind`; true when it
  // handled it.
  bool Route(const DefaultRecord& record, HWND hwnd, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  static LRESULT Subclassed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The previous procedure, or the system's default, in the window's
  // character set.
  LRESULT CallPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const;

  friend bool RouteSystemCall(const DefaultRecord& record, HWND hwnd, WPARAM wParam, LPARAM lParam,
                              LRESULT* result);

  SkinManager* manager_ = nullptr;
  std::string skinClassName_;
  std::vector<DefaultRecord> stack_;
  int references_ = 0;
};

// The entry of the redirected DefWindowProcA/W (kind 2) and CallWindowProcA/W
// (kind 1): offers the message to the window's object when the skin is
// applied, the window has one and it is not already handling this very
// message. False when the system's own function must run.
bool RouteSystemCall(const DefaultRecord& record, HWND hwnd, WPARAM wParam, LPARAM lParam,
                     LRESULT* result);

}  // namespace blanquet
