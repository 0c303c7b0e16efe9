/*
 * Gives both main dialogs a shared frame: the program title, the About item, a help icon with
 * tooltips, and message boxes titled with the program name. It also routes close, system-menu and
 * help-icon messages. Subclasses call SetUpMainDialog from OnInitDialog and supply OnExit, which
 * WM_CLOSE also reaches. Messages not handled here fall through to CDialog.
 */
#include "ui/win/main_dialog.h"

#include <htmlhelp.h>

#include "framework/win/app.h"
#include "ui/resource.h"
#include "ui/texts.h"
#include "ui/win/about_dialog.h"

namespace blanquet {

MainDialog::MainDialog(UINT templateId, int helpIconId)
    : CDialog(templateId), helpIconId_(helpIconId) {}

bool MainDialog::PreTranslateMessage(MSG* msg) {
  // Mouse messages are relayed before dispatch so the tooltip sees the pointer hovering over its
  // tools.
  tooltip_.RelayMouseMessage(msg);
  return CDialog::PreTranslateMessage(msg);
}

void MainDialog::SetUpMainDialog(const RECT& helpIconPlace, std::initializer_list<Tip> tips) {
  SetWindowText(kProgramTitle);
  AddAboutItem(*this);

  // SS_NOTIFY makes the static icon report clicks, which OnWndMsg matches as BN_CLICKED with this
  // id.
  helpIcon_.Create("", WS_VISIBLE | SS_ICON | SS_NOTIFY, helpIconPlace, *this, helpIconId_);
  helpIcon_.SetIcon(::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_HELP)));

  // The tips share one look: the dialogs' grey, a third of the screen
  // beneath showing through.
  tooltip_.CreateTipWindow(this, TRUE);
  tooltip_.SetDefaultTransparency(32);
  tooltip_.SetBackgroundColor(RGB(218, 218, 218));
  for (const Tip& tip : tips) tooltip_.AddToolText(tip.control, tip.text);
  tooltip_.AddToolText(&helpIcon_, "Help");
}

int MainDialog::Ask(const char* text, UINT type) {
  return ::MessageBoxA(GetSafeHwnd(), text, kProgramTitle, type);
}

bool MainDialog::AskExit() { return Ask(kExitQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES; }

bool MainDialog::ShowHelp() {
  // A null return means the help viewer did not open.
  return ::HtmlHelpA(GetSafeHwnd(), AfxGetApp()->help_file_path().c_str(), HH_DISPLAY_TOPIC, 0) !=
         nullptr;
}

bool MainDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_SYSCOMMAND:
      if (!HandleAboutCommand(wParam)) break;
      *result = 0;
      return true;
    case WM_CLOSE:
      // Close goes through OnExit, so it asks the same question and holds the worker like the Exit
      // button. Returning true keeps CDialog from ending the dialog by itself.
      OnExit();
      *result = 0;
      return true;
    case WM_COMMAND:
      // Only a click on the help icon is taken here; all other commands go to CDialog.
      if (HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != helpIconId_) break;
      ShowHelp();
      *result = 0;
      return true;
    default:
      break;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

}  // namespace blanquet
