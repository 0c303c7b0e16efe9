// Skin activation, run by the constructor of every select-drive dialog.
// Until the skin framework is there, it activates nothing: the program is
// drawn by the system, and the dialog keeps no skin and no icon of its own.
#pragma once

#include <windows.h>

#include <string>

namespace blanquet {

// What activation leaves with the select-drive dialog that ran it.
struct DialogSkin {
  std::string modulePath;  // the skin module beside the program
  HICON icon = nullptr;    // the dialog's icon; none without a skin
};

void ActivateSkin(DialogSkin* skin);

}  // namespace blanquet
