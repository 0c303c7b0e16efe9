// What both of the program's main dialogs, select-drive and erase, have
// alike: the program's title, the About item of the system menu, the help
// icon that opens the help file, tips on their controls from a table of
// control and text, and the close box that does what Exit does.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "framework/win/dialog.h"
#include "framework/win/wnd.h"
#include "tooltip/win/tip_window.h"

namespace blanquet {

class MainDialog : public CDialog {
 public:
  // The tips see every message of the thread first.
  bool PreTranslateMessage(MSG* msg) override;

 protected:
  // A control and the text of its tip.
  struct Tip {
    CWnd* control;
    const char* text;
  };

  // The dialog of `templateId`, whose help icon will be control `helpIconId`.
  MainDialog(UINT templateId, int helpIconId);

  // From OnInitDialog, once the controls are bound: the title, the About
  // item, the help icon at `helpIconPlace` (client pixels; the icon gives
  // its size), and the tips of `tips` and of the help icon.
  void SetUpMainDialog(const RECT& helpIconPlace, std::initializer_list<Tip> tips);

  // A message box with the program's title; its answer.
  int Ask(const char* text, UINT type);
  // "Exit Kestrelle Data Sanitizer?": true for Yes.
  bool AskExit();
  // The help file at its first topic; true when a help window came.
  bool ShowHelp();

  // Exit, and the close box, which does the same: each dialog's own.
  virtual void OnExit() = 0;

  // The About command, the close box and the help icon's click; every other
  // message goes to the base dialog.
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  const int helpIconId_;
  CStatic helpIcon_;
  CTipWindow tooltip_;
};

}  // namespace blanquet
