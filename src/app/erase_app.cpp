#include "app/erase_app.h"

#include <commctrl.h>

#include <optional>

#include "base/paths.h"
#include "ui/texts.h"
#include "ui/win/erase_dialog.h"
#include "ui/win/select_drive_dialog.h"

namespace blanquet {

EraseApp::EraseApp() { set_title(kProgramTitle); }

BOOL EraseApp::InitInstance() {
  // A second copy finds the mutex of the first and goes.
  ::SetLastError(NO_ERROR);
  instanceMutex_.Reset(::CreateMutexA(nullptr, TRUE, kInstanceMutexName));
  const DWORD error = ::GetLastError();
  if (error == ERROR_ALREADY_EXISTS) {
    ::MessageBoxA(nullptr, kAlreadyRunning, kProgramTitle, MB_ICONERROR | MB_OK);
    return FALSE;
  }
  if (error != NO_ERROR || !instanceMutex_) {
    ::MessageBoxA(nullptr, kFailedToLoad, kProgramTitle, MB_ICONERROR | MB_OK);
    return FALSE;
  }

  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = 8;
  controls.dwICC = 0xFF;  // list view, tree view, bar, tab, up-down, progress, hot key, animation
  ::InitCommonControlsEx(&controls);

  char modulePath[MAX_PATH] = {};
  ::GetModuleFileNameA(instance(), modulePath, MAX_PATH);
  set_help_file_path(HelpFilePathFor(modulePath));

  CWinApp::InitInstance();

  RunDialogChain();
  return FALSE;
}

// The screens follow each other in this loop, one modal run at a time: each
// dialog ends with its outcome and is destroyed before the next is made.
// Running the next dialog from inside a handler of the one before would nest
// one more modal run per change of screen, and after a few dozen round trips
// the stack gave out inside a dialog's initialisation (it came up without
// caption, tree or icon).
void EraseApp::RunDialogChain() {
  for (;;) {
    std::optional<DriveSelection> selection;
    {
      SelectDriveDialog select;  // activates the skin, anew for every screen
      set_main_window(&select);
      select.DoModal();
      selection = select.chosen();
    }
    if (!selection) return;  // Exit: the program ends

    EraseDialog erase;
    erase.SetDriveSelection(*selection);
    set_main_window(&erase);
    erase.DoModal();
    if (erase.end() != EraseDialog::End::Previous) return;
  }
}

}  // namespace blanquet
