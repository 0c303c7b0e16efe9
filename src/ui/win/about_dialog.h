// The About box, offered by both main dialogs through their system menu.
#pragma once

#include <windows.h>

#include "framework/win/dialog.h"

namespace blanquet {

// Template 100: the program icon, "Blanquet Version 1.0 " and OK.
class AboutDialog : public CDialog {
 public:
  AboutDialog();
};

// Appends a separator and "&About Blanquet..." (string 101, command 16) to
// the dialog's system menu, when the string is there and the menu exists.
void AddAboutItem(const CWnd& dialog);

// WM_SYSCOMMAND: runs the About box for command 16 (low four bits ignored)
// and returns true; false for every other command, which gets the default.
bool HandleAboutCommand(WPARAM command);

}  // namespace blanquet
