// The application object: the single-instance guard, the common controls,
// the help file path, and the chain of modal dialogs the program is made of.
#pragma once

#include "base/win/unique_handle.h"
#include "framework/win/app.h"

namespace blanquet {

constexpr const char* kAlreadyRunning =
    "Blanquet already running.\nPlease close the running instance first.";
constexpr const char* kFailedToLoad = "Failed to load Blanquet";
constexpr const char* kInstanceMutexName = "GlobalMutex";

class EraseApp : public CWinApp {
 public:
  EraseApp();
  // Runs the whole program inside: the first select-drive dialog and every
  // dialog it leads to. Returns false, so that the program then ends.
  BOOL InitInstance() override;

 private:
  // Select-drive dialog, erase dialog, and back, until one of them ends
  // with Exit.
  void RunDialogChain();

  // Held, never released, until the process ends.
  UniqueHandle instanceMutex_;
};

}  // namespace blanquet
