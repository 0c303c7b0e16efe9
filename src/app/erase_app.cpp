#include "app/erase_app.h"

#include <commctrl.h>

#include "app/paths.h"
#include "drives/win/select_drive_dialog.h"
#include "ui/texts.h"

namespace blanquet {

EraseApp::EraseApp() { EnableHtmlHelp(); }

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
  SetRegistryKey(kRegistryKey);

  SelectDriveDialog dialog;
  set_main_window(&dialog);
  dialog.DoModal();
  return FALSE;
}

}  // namespace blanquet
