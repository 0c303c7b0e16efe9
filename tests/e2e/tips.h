// The dialogs' balloon tips as a user meets them: the pointer comes to rest
// on a control, and after half a second its tip shows beside the cursor.
#pragma once

#include <windows.h>

#include "tests/e2e/driver.h"

namespace e2e {

// The tip window that a process shows now; null when none shows.
HWND VisibleTip(DWORD pid);

// A point of the dialog's own surface, where no control and so no tip is.
POINT BlankSpot(HWND dialog);

// Moves the pointer from the dialog's blank spot onto the middle of
// `control` and waits for a tip; null when none came. `delayMs` gets the
// time from the pointer's arrival to the tip.
HWND RestOn(DWORD pid, HWND control, double seconds, int* delayMs = nullptr);

// The tips of the select-drive dialog: the delay, the text, where the tip
// is, what hides it and what does not, and a tip near the screen's corner.
void CheckSelectDriveTips(Report& report, DWORD pid, HWND select);
// The tip of the erase dialog's control `id` as its state has it: an
// enabled control shows its words, a disabled one (Stop before a run,
// Erase and Previous during one) no tip.
void CheckEraseTip(Report& report, DWORD pid, HWND erase, int id);
// The same for every tool of the erase dialog.
void CheckEraseTips(Report& report, DWORD pid, HWND erase);

}  // namespace e2e
