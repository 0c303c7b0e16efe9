/*
 * Drives the dialogs' tips with the real pointer and checks what a user would see. RestOn moves
 * the pointer to a blank spot of the dialog, waits for any tip to go, then moves onto a control's
 * middle and polls VisibleTip, which finds the process's window of class CTipWindow.
 * CheckSelectDriveTips uses RestOn to time the tip's delay, read its text and place, and try what
 * hides it. CheckEraseTip looks its id up in a table of the erase dialog's tools and expects
 * either the words or, for a disabled control, no tip. Both checks put the pointer back on a blank
 * spot once they are done with a control.
 */
#include "tests/e2e/tips.h"

#include <cstdio>
#include <string>

namespace e2e {
namespace {

constexpr int kShadow = 6;  // the tip window's shadow, right and below

// Screen coordinates of the window's centre: a rectangle from 100 to 300 across and 50 to 90 down
// gives (200, 70).
POINT Middle(HWND window) {
  RECT r;
  ::GetWindowRect(window, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT Cursor() {
  POINT p{};
  ::GetCursorPos(&p);
  return p;
}

// Polls for up to `seconds`; callers use the result of WaitUntil as whether the tip went in time.
bool TipGoes(DWORD pid, double seconds) {
  return WaitUntil([&] { return VisibleTip(pid) == nullptr; }, seconds);
}

// Rests on a control and checks the text of its tip.
HWND ExpectTip(Report& report, DWORD pid, HWND control, const std::string& text,
               const std::string& what) {
  HWND tip = RestOn(pid, control, 5);
  // On no tip this returns null with a failed check, so callers skip what needs the tip; a wrong
  // text does not change the return.
  if (!report.Check(tip != nullptr, what + " shows a tip")) return nullptr;
  report.Equal(TextOf(tip), text, what + "'s tip");
  return tip;
}

// Every tool of the erase dialog, with the words of its tip.
struct EraseTool {
  int id;
  const char* what;
  const char* text;
};
// CheckEraseTip searches this table by id; `what` names the control in report messages and `text`
// is the expected tip.
constexpr EraseTool kEraseTools[] = {
    {1028, "Erase", "Click to Erase selected Drive"},
    {1009, "Previous", "Opens Select Drive Dialog"},
    {1010, "the progress bar", "Displays percentage of drive erased"},
    {1013, "Stop", "Stops Erasing process"},
    {2, "Exit", "Exits Kestrelle Data Sanitizer"},
    {137, "the erase dialog's help icon", "Help"},
};

}  // namespace

HWND VisibleTip(DWORD pid) {
  // The first of the process's windows with the tip class wins.
  for (HWND w : WindowsOf(pid)) {
    if (ClassOf(w) == "CTipWindow") return w;
  }
  return nullptr;
}

POINT BlankSpot(HWND dialog) {
  RECT client;
  ::GetClientRect(dialog, &client);
  // Scans the client area on a 6-pixel grid, from the bottom row upward and left to right, so a
  // client of 200 by 100 tries (4, 96) and then (10, 96) first. It takes the first point where the
  // hit test returns the dialog itself, meaning no visible control covers it.
  for (int y = client.bottom - 4; y > client.top; y -= 6) {
    for (int x = client.left + 4; x < client.right; x += 6) {
      if (::ChildWindowFromPointEx(dialog, POINT{x, y}, CWP_SKIPINVISIBLE) == dialog) {
        POINT p{x, y};
        ::ClientToScreen(dialog, &p);
        return p;
      }
    }
  }
  // A fully covered dialog gives the screen origin, not a point of the dialog.
  return POINT{0, 0};
}

HWND RestOn(DWORD pid, HWND control, double seconds, int* delayMs) {
  // From a spot without a tip, so that the tool counts as newly entered.
  MovePointer(BlankSpot(::GetAncestor(control, GA_ROOT)));
  // Any earlier tip must be gone before the pointer moves onto the control.
  TipGoes(pid, 2);
  ::Sleep(100);
  // Taken just before the move, so the measured delay includes the move and the polling interval.
  const ULONGLONG moved = ::GetTickCount64();
  MovePointer(Middle(control));
  HWND tip = nullptr;
  // The lambda keeps each poll's result, so `tip` ends as the found window or null after the
  // timeout.
  WaitUntil([&] { return (tip = VisibleTip(pid)) != nullptr; }, seconds);
  if (delayMs) *delayMs = static_cast<int>(::GetTickCount64() - moved);
  return tip;
}

void CheckSelectDriveTips(Report& report, DWORD pid, HWND select) {
  Activate(select);
  HWND next = ::GetDlgItem(select, 1009);
  int delay = 0;
  HWND tip = RestOn(pid, next, 5, &delay);
  if (!report.Check(tip != nullptr, "resting on Next shows a tip")) return;
  std::printf("     the tip showed %d ms after the pointer came to rest on Next\n", delay);
  // A timer's delay: never early, late as much as the machine is busy.
  report.Check(delay >= 450, "the tip waits half a second: " + std::to_string(delay) + " ms");
  report.Equal(ClassOf(tip), "CTipWindow", "the tip's window class");
  report.Equal(TextOf(tip), "Click to Erase selected Drive", "Next's tip");
  {
    RECT r;
    ::GetWindowRect(tip, &r);
    const POINT c = Cursor();
    // The tip's bottom minus the shadow must equal the cursor's y exactly, and the cursor's x must
    // lie strictly within the tip.
    report.Check(r.bottom - kShadow == c.y && r.left < c.x && c.x < r.right,
                 "the tip stands above the cursor, its anchor on it");
  }

  // The move the system makes at an unchanged position changes nothing.
  {
    // Posts a move at the cursor's own position in Next's client coordinates, then gives the
    // dialog 300 ms to react.
    POINT client = Cursor();
    ::ScreenToClient(next, &client);
    ::PostMessageA(next, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    ::Sleep(300);
    report.Check(IsVisible(tip), "a mouse move at the same place leaves the tip");
  }

  // A move within Next hides it, and it stays away while the pointer does.
  const POINT on = Cursor();
  // A move of 3 and 1 pixels, small enough to stay on Next.
  MovePointer(POINT{on.x + 3, on.y + 1});
  report.Check(TipGoes(pid, 2), "a move within Next hides the tip");
  ::Sleep(1200);
  report.Check(VisibleTip(pid) == nullptr, "the tip does not come back while on Next");

  // Left and entered again, it shows again, and goes by itself after 5 s.
  tip = RestOn(pid, next, 5);
  if (report.Check(tip != nullptr, "leaving Next and coming back shows the tip again")) {
    // Timed from when RestOn returned, after the tip showed, so `lasted` falls a little short of
    // the tip's life; the 4500 bound allows for that.
    const ULONGLONG shown = ::GetTickCount64();
    TipGoes(pid, 15);
    const int lasted = static_cast<int>(::GetTickCount64() - shown);
    std::printf("     the tip hid itself after %d ms\n", lasted);
    report.Check(lasted >= 4500 && VisibleTip(pid) == nullptr,
                 "the tip hides by itself after 5 s: " + std::to_string(lasted) + " ms");
  }

  // A key press and a click hide it.
  if (RestOn(pid, next, 5)) {
    PressKey(VK_SHIFT);
    report.Check(TipGoes(pid, 2), "a key press hides the tip");
  }
  HWND info = ::GetDlgItem(select, 1029);
  if (ExpectTip(report, pid, info, "Displays details of selected Physical and Logical drive",
                "the drive information list")) {
    // The cursor is still on the list's middle, where RestOn left it.
    ClickScreen(Cursor());
    report.Check(TipGoes(pid, 2), "a click hides the tip");
  }
  ExpectTip(report, pid, ::GetDlgItem(select, 1028),
            "Displays list of Physical and Logical drives installed", "the drive tree");
  ExpectTip(report, pid, ::GetDlgItem(select, 136), "Help", "the help icon");

  // With Exit in the screen's bottom right corner, the tip stays on the
  // screen (its shadow may fall off it).
  RECT placed;
  ::GetWindowRect(select, &placed);
  HWND exit = ::GetDlgItem(select, 1030);
  const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  // The dialog shifts so that Exit's middle lands 8 pixels from the right and bottom edges. With a
  // screen 1920 wide, the dialog's left at 500 and Exit's middle at 700, the new left is 500 +
  // 1920 - 8 - 700 = 1712, putting Exit's middle at 1912.
  const POINT exitMiddle = Middle(exit);
  ::SetWindowPos(select, nullptr, placed.left + screen.right - 8 - exitMiddle.x,
                 placed.top + screen.bottom - 8 - exitMiddle.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::Sleep(300);
  tip = ExpectTip(report, pid, exit, "Exits Kestrelle Data Sanitizer", "Exit in the corner");
  if (tip) {
    RECT r;
    ::GetWindowRect(tip, &r);
    // Only the right and bottom edges allow for the shadow.
    report.Check(r.left >= screen.left && r.top >= screen.top &&
                     r.right - kShadow <= screen.right && r.bottom - kShadow <= screen.bottom,
                 "the tip near the right and bottom edges stays on the screen: " +
                     std::to_string(r.left) + "," + std::to_string(r.top) + " - " +
                     std::to_string(r.right) + "," + std::to_string(r.bottom));
  }
  ::SetWindowPos(select, nullptr, placed.left, placed.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::Sleep(300);
  // The check ends off every control, so the next RestOn starts from a fresh entry.
  MovePointer(BlankSpot(select));
  TipGoes(pid, 2);
}

void CheckEraseTip(Report& report, DWORD pid, HWND erase, int id) {
  for (const EraseTool& tool : kEraseTools) {
    // Only the first entry with the matching id is checked; an unknown id falls through to the
    // failed check below.
    if (tool.id != id) continue;
    HWND control = ::GetDlgItem(erase, tool.id);
    if (IsEnabled(control)) {
      ExpectTip(report, pid, control, tool.text, tool.what);
    } else {
      // From a blank spot onto the disabled control, then 1.5 s, three times the show delay,
      // before expecting no tip.
      MovePointer(BlankSpot(erase));
      TipGoes(pid, 2);
      MovePointer(Middle(control));
      ::Sleep(1500);
      report.Check(VisibleTip(pid) == nullptr,
                   std::string("the disabled ") + tool.what + " shows no tip");
    }
    MovePointer(BlankSpot(erase));
    TipGoes(pid, 2);
    return;
  }
  report.Check(false, "a tool " + std::to_string(id) + " of the erase dialog");
}

void CheckEraseTips(Report& report, DWORD pid, HWND erase) {
  for (const EraseTool& tool : kEraseTools) CheckEraseTip(report, pid, erase, tool.id);
}

}  // namespace e2e
