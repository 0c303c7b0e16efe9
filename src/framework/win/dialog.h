// Modal dialogs built from a dialog template. DoModal creates the dialog
// and runs its own message loop, in which every message of the thread
// passes PreTranslateMessage before it is dispatched; EndDialog hides the
// dialog at once and ends the loop when the current handler returns. The
// caller of DoModal decides what follows: a main window ended by EndDialog
// does not end the program by itself.
#pragma once

#include <windows.h>

#include <string>

#include "framework/win/wnd.h"

namespace blanquet {

class CDialog;

// Data exchange between a dialog's members and its controls.
class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, bool saveAndValidate)
      : dialog_(dialog), saveAndValidate_(saveAndValidate) {}
  CDialog* dialog() const { return dialog_; }
  // True when the controls' contents go into the members.
  bool saveAndValidate() const { return saveAndValidate_; }
  HWND Control(int id) const;

 private:
  CDialog* dialog_;
  bool saveAndValidate_;
};

// Binds a wrapper to the dialog's control `id` (once).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Moves a text between a member and the control `id`.
void DDX_Text(CDataExchange* dx, int id, std::string& value);

class CDialog : public CWnd {
 public:
  CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Creates the dialog, shows it and runs its loop; returns the result that
  // EndDialog gave, or -1 when the dialog could not be created. The owner
  // (the parent, else the program's main window) is disabled meanwhile.
  INT_PTR DoModal();
  void EndDialog(INT_PTR result);
  bool UpdateData(bool saveAndValidate = true);

  // Every message of the thread, before it is dispatched while this
  // dialog's loop runs. True when it was handled and must not be dispatched.
  bool PreTranslateMessage(MSG* msg) override;

 protected:
  virtual void DoDataExchange(CDataExchange*) {}
  // Base initialisation transfers the members into the controls. The result
  // is that of WM_INITDIALOG: true to let the system set the focus.
  virtual BOOL OnInitDialog();
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // The dialog's messages; the base ends the dialog on IDOK and IDCANCEL.
  // True when handled, with the message's result in *result.
  virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  // The bitmaps a dialog's picture controls show came from its template and
  // belong to the dialog: the controls do not delete them, so each dialog
  // deletes them when it is destroyed (a chain of dialogs would otherwise
  // leave three behind at every round trip).
  static void ReleasePictures(HWND dialog);
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  UINT templateId_;
  CWnd* parent_;
  bool running_ = false;
  bool ended_ = false;
  INT_PTR result_ = -1;
};

}  // namespace blanquet
