// Skin activation, run by the constructor of every select-drive dialog: the
// skin file beside the program is loaded with its last complete theme
// (skin/win/activation.h). Without the file the program is drawn by the
// system, and the dialog keeps no icon of its own.
#pragma once

#include <windows.h>

#include <string>

#include "skin/theme_list.h"

namespace blanquet {

// What activation leaves with the select-drive dialog that ran it.
struct DialogSkin {
  std::string modulePath;  // the skin module beside the program
  SkinThemeList themes;    // the themes it offers
  HICON icon = nullptr;    // the dialog's icon; none without a skin
};

void ActivateSkin(DialogSkin* skin);

}  // namespace blanquet
