#include "framework/win/dialog.h"

#include "framework/win/app.h"

namespace blanquet {

HWND CDataExchange::Control(int id) const { return ::GetDlgItem(dialog_->GetSafeHwnd(), id); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (!control.GetSafeHwnd()) control.Attach(dx->Control(id));
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
  CWnd control(dx->Control(id));
  if (dx->saveAndValidate()) {
    value = control.GetWindowText();
  } else {
    control.SetWindowText(value);
  }
}

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog() {
  if (hwnd_) ::DestroyWindow(hwnd_);
}

INT_PTR CDialog::DoModal() {
  running_ = true;
  ended_ = false;
  result_ = -1;
  // Without a parent the dialog belongs to the program's main window (the
  // About box to the dialog that opened it), unless it is that window itself.
  HWND owner = parent_ ? parent_->GetSafeHwnd() : nullptr;
  CWinApp* app = AfxGetApp();
  if (!owner && app && app->main_window() && app->main_window() != this) {
    owner = app->main_window()->GetSafeHwnd();
  }
  HWND hwnd = ::CreateDialogParamA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(templateId_), owner,
                                   &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  if (!hwnd) {
    running_ = false;
    return -1;
  }
  if (owner) ::EnableWindow(owner, FALSE);
  if (!ended_) ::ShowWindow(hwnd, SW_SHOWNORMAL);

  MSG msg;
  while (running_) {
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The program ends: leave the quit message for the loops outside.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got == -1) break;
    if (!PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  running_ = false;

  if (owner) ::EnableWindow(owner, TRUE);
  // A run ended by EndDialog returns to its caller, which decides what comes
  // next (the next dialog of a chain, or the end of the program): its window
  // goes without ending the program, even as the main window.
  if (ended_ && app && app->main_window() == this) app->set_main_window(nullptr);
  if (hwnd_) {
    ::SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    ::DestroyWindow(hwnd_);
  }
  return result_;
}

void CDialog::EndDialog(INT_PTR result) {
  result_ = result;
  ended_ = true;
  running_ = false;
  if (hwnd_) ::ShowWindow(hwnd_, SW_HIDE);
}

bool CDialog::UpdateData(bool saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return true;
}

bool CDialog::PreTranslateMessage(MSG* msg) {
  // Tab, arrows, Enter and Escape within the dialog.
  return hwnd_ && ::IsDialogMessageA(hwnd_, msg);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(false);
  return TRUE;
}

bool CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == IDOK) {
      OnOK();
      *result = 0;
      return true;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      OnCancel();
      *result = 0;
      return true;
    }
  }
  return false;
}

namespace {

BOOL CALLBACK ReleasePicture(HWND child, LPARAM) {
  char name[16] = {};
  ::GetClassNameA(child, name, sizeof name);
  const LONG_PTR style = ::GetWindowLongPtrA(child, GWL_STYLE);
  if (::lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_BITMAP) {
    // Taken out of the control first, so that nothing is deleted twice.
    const auto bitmap =
        reinterpret_cast<HGDIOBJ>(::SendMessageA(child, STM_SETIMAGE, IMAGE_BITMAP, 0));
    if (bitmap != nullptr) ::DeleteObject(bitmap);
  }
  return TRUE;
}

}  // namespace

void CDialog::ReleasePictures(HWND dialog) { ::EnumChildWindows(dialog, &ReleasePicture, 0); }

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CDialog*>(lParam);
    ::SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    self->hwnd_ = hwnd;
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
  if (!self) return FALSE;

  LRESULT result = 0;
  const bool handled = self->OnWndMsg(message, wParam, lParam, &result);
  if (message == WM_DESTROY) ReleasePictures(hwnd);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    // The program's main window was destroyed while it ran (not ended by
    // EndDialog): the program ends.
    CWinApp* app = AfxGetApp();
    if (app && app->main_window() == self) {
      app->set_main_window(nullptr);
      ::PostQuitMessage(0);
    }
  }
  if (!handled) return FALSE;
  switch (message) {
    // These return their result directly; every other message through
    // DWLP_MSGRESULT.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      return static_cast<INT_PTR>(result);
    default:
      ::SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
      return TRUE;
  }
}

}  // namespace blanquet
