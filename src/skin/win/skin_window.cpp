/*
 * Gives each skinned window's object a reference count and routes the window's messages into the
 * object's OnMessage. Messages come in through Subclassed, as the window's procedure, or through
 * RouteSystemCall from the redirected system calls. Both paths end in Route, which sets the
 * thread's current message, pushes a DefaultRecord and holds references while OnMessage runs.
 * Default reads the top record to continue the message the way it came in, and CallPrevious falls
 * back to the previous procedure.
 */
#include "skin/win/skin_window.h"

#include "framework/win/current_message.h"
#include "skin/win/api_hooks.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

// A reference held for the length of a scope.
class Hold {
 public:
  // Adds a reference for the scope, so a Release elsewhere, such as the manager detaching the
  // window, cannot delete the object before the scope ends.
  explicit Hold(SkinWindow* window) : window_(window) { window_->AddRef(); }
  ~Hold() { window_->Release(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

 private:
  SkinWindow* window_;
};

}  // namespace

SkinWindow::SkinWindow(const char* skin_class) : skinClassName_(skin_class) {}

SkinWindow::~SkinWindow() = default;

// After a Release that may drop the last reference, the caller must not touch the object again.
void SkinWindow::Release() {
  if (--references_ <= 0) delete this;
}

// manager_ is set before subclassing and stays set if subclassing fails, in which case OnAttach
// does not run.
bool SkinWindow::AttachToWindow(SkinManager& manager, HWND hwnd) {
  manager_ = &manager;
  if (!SubclassWindow(hwnd, &SkinWindow::SubclassProc, &SkinWindow::SubclassProcW)) return false;
  OnAttach();
  return true;
}

void SkinWindow::DetachFromWindow() { UnsubclassWindow(); }

void SkinWindow::OnSkinChanged(bool, bool) {}

bool SkinWindow::OnMessage(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

void SkinWindow::RedrawScrollBar(int) {}

bool SkinWindow::TrackedScrollPos(int, int*) const { return false; }

SkinClass& SkinWindow::GetSkinClass() const { return manager_->GetClass(skinClassName_); }

// Only the top record counts: a message nested under a different one is not seen as being
// processed, even if an outer record carries it.
bool SkinWindow::IsProcessing(UINT message) const {
  return !stack_.empty() && stack_.back().message == message;
}

// Goes through SystemFunction rather than calling DefWindowProc or CallWindowProc by name, since
// those are redirected to RouteSystemCall; a null previous procedure means the default window
// procedure.
LRESULT SkinWindow::CallPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
  const int call = wide_ ? kApiCallWindowProcW : kApiCallWindowProcA;
  const int def = wide_ ? kApiDefWindowProcW : kApiDefWindowProcA;
  if (previousProc_ == nullptr) {
    return FunctionCast<WNDPROC>(SystemFunction(def))(hwnd, message, wParam, lParam);
  }
  using CallFn = LRESULT(WINAPI*)(WNDPROC, HWND, UINT, WPARAM, LPARAM);
  return FunctionCast<CallFn>(SystemFunction(call))(previousProc_, hwnd, message, wParam, lParam);
}

// Takes the message from the thread's current message rather than from arguments, so it continues
// the right message only inside a Route scope; with an empty stack it goes straight to the
// previous procedure.
LRESULT SkinWindow::Default() {
  const MessageRecord& m = AfxCurrentMessage();
  if (stack_.empty()) return CallPrevious(m.hwnd, m.message, m.wParam, m.lParam);
  const DefaultRecord& top = stack_.back();
  switch (top.kind) {
    case DefaultKind::kCallWindowProc: {
      using CallWindowProcFn = LRESULT(WINAPI*)(WNDPROC, HWND, UINT, WPARAM, LPARAM);
      auto call = FunctionCast<CallWindowProcFn>(top.system_function);
      return call(top.previous, m.hwnd, m.message, m.wParam, m.lParam);
    }
    case DefaultKind::kDefWindowProc: {
      auto call = FunctionCast<WNDPROC>(top.system_function);
      return call(m.hwnd, m.message, m.wParam, m.lParam);
    }
    case DefaultKind::kSubclass:
      break;
  }
  return CallPrevious(m.hwnd, m.message, m.wParam, m.lParam);
}

bool SkinWindow::Route(const DefaultRecord& record, HWND hwnd, WPARAM wParam, LPARAM lParam,
                       LRESULT* result) {
  // The Hold is built before the scope and so destroyed after it: if the last reference goes
  // during OnMessage, the object is deleted only on return, after the current message is restored.
  Hold hold(this);
  CurrentMessageScope scope(hwnd, record.message, wParam, lParam);
  stack_.push_back(record);
  AddRef();  // the record's reference
  // What the object leaves unhandled continues along the same record, so
  // a DefWindowProc the previous procedure reaches for this message is
  // not offered to the object a second time.
  if (!OnMessage(record.message, wParam, lParam, result)) *result = Default();
  stack_.pop_back();
  Release();
  return true;
}

LRESULT CALLBACK SkinWindow::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Subclassed(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK SkinWindow::SubclassProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Subclassed(hwnd, message, wParam, lParam);
}

// With no manager or no object for the window, it returns 0 and the message reaches no other
// procedure.
LRESULT SkinWindow::Subclassed(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  SkinManager* manager = SkinManager::Existing();
  SkinWindow* self = manager != nullptr ? manager->FindSkinWindow(hwnd) : nullptr;
  if (self == nullptr) return 0;
  Hold hold(self);
  // On WM_NCDESTROY, Detach may drop the map's reference while the Hold keeps self alive until
  // return; with the skin disabled, the object is skipped and the message goes straight on.
  if (message == WM_NCDESTROY || !manager->enabled()) {
    // Detaching forgets the previous procedure: call through a copy.
    const WNDPROC previous = self->previousProc_;
    const bool wide = self->wide_;
    if (message == WM_NCDESTROY) manager->Detach(hwnd);
    CurrentMessageScope scope(hwnd, message, wParam, lParam);
    using CallFn = LRESULT(WINAPI*)(WNDPROC, HWND, UINT, WPARAM, LPARAM);
    const auto call =
        FunctionCast<CallFn>(SystemFunction(wide ? kApiCallWindowProcW : kApiCallWindowProcA));
    if (previous == nullptr) {
      return FunctionCast<WNDPROC>(SystemFunction(wide ? kApiDefWindowProcW : kApiDefWindowProcA))(
          hwnd, message, wParam, lParam);
    }
    return call(previous, hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  self->Route(DefaultRecord{DefaultKind::kSubclass, nullptr, nullptr, message}, hwnd, wParam,
              lParam, &result);
  return result;
}

bool RouteSystemCall(const DefaultRecord& record, HWND hwnd, WPARAM wParam, LPARAM lParam,
                     LRESULT* result) {
  SkinManager* manager = SkinManager::Existing();
  if (manager == nullptr || !manager->enabled()) return false;
  SkinWindow* self = manager->FindSkinWindow(hwnd);
  // The IsProcessing check stops re-entry: when Default of a WM_PAINT reaches a previous procedure
  // that calls DefWindowProc with WM_PAINT, this returns false and the system's own function runs.
  if (self == nullptr || self->IsProcessing(record.message)) return false;
  return self->Route(record, hwnd, wParam, lParam, result);
}

}  // namespace blanquet
