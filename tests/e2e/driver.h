// What the end-to-end driver needs to use Blanquet.exe as a user does: find
// its windows, read them, click them with the mouse, answer its message
// boxes, and wait for each of these with a time limit.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// Counts the checks, prints each one, and remembers whether any failed.
class Report {
 public:
  bool Check(bool ok, const std::string& what);
  bool Equal(const std::string& actual, const std::string& expected, const std::string& what);
  // A step that cannot go on: printed, and the run ends.
  [[noreturn]] void Fatal(const std::string& what);
  int failures() const { return failures_; }
  int checks() const { return checks_; }
  void set_on_fatal(std::function<void()> f) { onFatal_ = std::move(f); }

 private:
  int failures_ = 0;
  int checks_ = 0;
  std::function<void()> onFatal_;
};

// Polls `done` every 20 ms for at most `seconds`.
bool WaitUntil(const std::function<bool()>& done, double seconds);

// A program started by the driver.
class Program {
 public:
  ~Program();
  bool Start(const std::string& exe);
  bool Running() const;
  bool WaitForExit(double seconds, DWORD* code);
  void Kill();
  DWORD pid() const { return pid_; }
  HANDLE process() const { return process_; }

 private:
  HANDLE process_ = nullptr;
  DWORD pid_ = 0;
};

std::string ClassOf(HWND window);
std::string TextOf(HWND window);
bool IsEnabled(HWND window);
bool IsVisible(HWND window);

// The visible top-level windows of a process.
std::vector<HWND> WindowsOf(DWORD pid);

// The program's windows, told apart by their controls.
bool IsSelectDriveDialog(HWND window);
bool IsEraseDialog(HWND window);
// A visible dialog that is neither of the two: a message box or the About box.
HWND FindBox(DWORD pid);
// The text of a message box: its static with text.
std::string BoxText(HWND box);

// Clicks the middle of a window (a control or a tree item rectangle) with
// the mouse.
void ClickWindow(HWND window);
void ClickScreen(POINT point);
// Moves the pointer to a screen point, as the user's hand does, and waits
// until it stays there.
void MovePointer(POINT point);
// Brings the window's top-level window to the front and waits until it is
// the active one.
void Activate(HWND window);
// A key pressed and let go, sent to the window that has the focus.
void PressKey(WORD key);

// The screen point in the middle of the part of a window's caption that
// answers WM_NCHITTEST with `hit` (HTCLOSE, HTMINBUTTON...), searched from
// the right along the caption's middle; false when there is none.
bool FindCaptionHit(HWND window, int hit, POINT* found);
// Clicks the caption button `hit` with the mouse; false when there is none.
bool ClickCaptionButton(HWND window, int hit);

// The drive tree (and list) of another process, read through memory in that process.
class RemoteTree {
 public:
  RemoteTree(HANDLE process, HWND tree);
  ~RemoteTree();
  HTREEITEM Root() const { return Next(nullptr, TVGN_ROOT); }
  HTREEITEM Child(HTREEITEM item) const { return Next(item, TVGN_CHILD); }
  HTREEITEM Sibling(HTREEITEM item) const { return Next(item, TVGN_NEXT); }
  HTREEITEM Selected() const { return Next(nullptr, TVGN_CARET); }
  std::string Text(HTREEITEM item) const;
  bool Bold(HTREEITEM item) const;
  std::vector<HTREEITEM> Children(HTREEITEM item) const;
  // Clicks the item's text.
  bool Click(HTREEITEM item) const;

 private:
  HTREEITEM Next(HTREEITEM item, UINT code) const;
  HANDLE process_;
  HWND tree_;
  void* remote_ = nullptr;
};

// The rows of a list box of another process.
std::vector<std::string> ListRows(HWND list);

// Saves the screen pixels of a window (null: the whole screen), or of a
// rectangle of the screen, as a 24-bit BMP.
bool SaveWindowPicture(HWND window, const std::string& path);
bool SaveScreenPicture(const RECT& rect, const std::string& path);

}  // namespace e2e
