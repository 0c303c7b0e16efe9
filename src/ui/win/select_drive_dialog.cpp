#include "ui/win/select_drive_dialog.h"

#include <htmlhelp.h>

#include "drives/win/com_wmi_client.h"
#include "drives/win/info_list.h"
#include "drives/win/tree_view.h"
#include "drives/win/win_drive_system.h"
#include "drives/win/windows_disks.h"
#include "framework/win/app.h"
#include "ui/next_step.h"
#include "ui/resource.h"
#include "ui/texts.h"
#include "ui/win/about_dialog.h"

namespace blanquet {
namespace {

// The image list, in its order: the indexes are the drive tree's images.
constexpr int kTreeBitmaps[] = {
    IDB_FIXED_DRIVE, IDB_FLOPPY_DRIVE,  IDB_OPTICAL_DRIVE,    IDB_COMPUTER,
    IDB_DISK,        IDB_OPTICAL_DRIVE, IDB_REMOVABLE_DEVICE,
};

}  // namespace

const MessageMapEntry<SelectDriveDialog> SelectDriveDialog::kMessageMap[] = {
    OnMessage(WM_SYSCOMMAND, &SelectDriveDialog::OnSysCommand),
    OnMessage(WM_QUERYDRAGICON, &SelectDriveDialog::OnQueryDragIcon),
    OnClicked(IDC_NEXT, &SelectDriveDialog::OnNext),
    OnNotify(IDC_DRIVE_TREE, TVN_SELCHANGEDA, &SelectDriveDialog::OnSelectionChanged),
    OnClicked(IDC_EXIT, &SelectDriveDialog::OnExit),
    OnMessage(WM_CLOSE, &SelectDriveDialog::OnClose),
    OnClicked(IDC_SELECT_HELP, &SelectDriveDialog::OnHelpIcon),
    OnMessage(WM_HELP, &SelectDriveDialog::OnHelpInfo),
};

SelectDriveDialog::SelectDriveDialog() : ResizeDialog(IDD_SELECT_DRIVE, nullptr, 0) {
  ActivateSkin(&skin_);
}

bool SelectDriveDialog::PreTranslateMessage(MSG* msg) {
  tooltip_.RelayMouseMessage(msg);
  return ResizeDialog::PreTranslateMessage(msg);
}

void SelectDriveDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_DRIVE_TREE, tree_);
  DDX_Control(dx, IDC_DRIVE_INFO, info_);
  DDX_Control(dx, IDC_NEXT, next_);
  DDX_Control(dx, IDC_EXIT, exit_);
}

BOOL SelectDriveDialog::OnInitDialog() {
  ResizeDialog::OnInitDialog();
  AddAboutItem(*this);
  SetIcon(skin_.icon, true);
  SetIcon(skin_.icon, false);
  SetWindowText(kProgramTitle);

  const RECT place{542, 1, 542, 1};  // the icon gives the size
  helpIcon_.Create("", WS_VISIBLE | SS_ICON | SS_NOTIFY, place, *this, IDC_SELECT_HELP);
  helpIcon_.SetIcon(::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_HELP)));

  images_.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 1);
  tree_.SetImageList(images_.GetSafeHandle(), TVSIL_NORMAL);
  for (int bitmap : kTreeBitmaps) {
    images_.AddBitmap(AfxGetInstanceHandle(), bitmap, RGB(255, 255, 255));
  }

  tooltip_.CreateTipWindow(this, TRUE);
  tooltip_.SetDefaultTransparency(32);
  tooltip_.AddToolText(&next_, "Click to Erase selected Drive");
  tooltip_.AddToolText(&exit_, "Exits Kestrelle Data Sanitizer");
  tooltip_.AddToolText(&tree_, "Displays list of Physical and Logical drives installed");
  tooltip_.AddToolText(&info_, "Displays details of selected Physical and Logical drive");
  tooltip_.AddToolText(&helpIcon_, "Help");
  tooltip_.SetBackgroundColor(RGB(218, 218, 218));

  TreeViewDriveTree tree(tree_.GetSafeHwnd());
  catalog_.roots = InsertDriveRoots(tree);
  tree_.SetItemHeight(tree_.GetItemHeight() + 4);
  selection_.physical = 0;

  if (!EnumeratePhysicalDisks(GetSafeHwnd(), tree, catalog_.roots.physical, catalog_.disks)) {
    return FALSE;
  }
  WinDriveSystem system;
  EnumerateLogicalDrives(system, tree, catalog_.roots.logical, catalog_.logicalItems);

  const HTREEITEM physical = ToHTREEITEM(catalog_.roots.physical);
  tree_.Expand(physical);
  tree_.SelectItem(tree_.GetChildItem(physical));
  tree_.Expand(ToHTREEITEM(catalog_.roots.logical));
  next_.EnableWindow(true);
  return FALSE;
}

bool SelectDriveDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return DispatchMessageMap(*this, kMessageMap, message, wParam, lParam, result) ||
         ResizeDialog::OnWndMsg(message, wParam, lParam, result);
}

std::optional<LRESULT> SelectDriveDialog::OnSysCommand(WPARAM command, LPARAM) {
  if (HandleAboutCommand(command)) return 0;
  return std::nullopt;
}

std::optional<LRESULT> SelectDriveDialog::OnQueryDragIcon(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(skin_.icon);
}

LRESULT SelectDriveDialog::OnSelectionChanged(NMHDR* header) {
  const auto* change = reinterpret_cast<const NMTREEVIEWA*>(header);
  TreeViewDriveTree tree(tree_.GetSafeHwnd());
  WinDriveSystem system;
  const std::vector<std::string> rows = ShowDriveInformation(FromHTREEITEM(change->itemNew.hItem),
                                                             tree, system, catalog_, selection_);
  FillInformationList(info_.GetSafeHwnd(), GetSafeHwnd(), rows);
  next_.EnableWindow(selection_.nextEnabled);
  return 0;
}

void SelectDriveDialog::OnNext() {
  const NextStep step = DecideNext(selection_, FindWindowsPlace());
  if (step.kind == NextStep::Kind::NothingSelected) {
    ::MessageBoxA(GetSafeHwnd(), kSelectDevice, kProgramTitle, MB_OK);
    return;
  }
  exit_.EnableWindow(false);
  if (step.kind == NextStep::Kind::Refused) {
    ::MessageBoxA(GetSafeHwnd(), step.text.c_str(), kProgramTitle, MB_OK);
    exit_.EnableWindow(true);
    return;
  }
  if (::MessageBoxA(GetSafeHwnd(), step.text.c_str(), kProgramTitle, MB_YESNO | MB_ICONQUESTION) !=
      IDYES) {
    exit_.EnableWindow(true);
    return;
  }

  chosen_ = step.selection;
  ForgetDrives();
  EndDialog(IDOK);
}

void SelectDriveDialog::OnExit() {
  if (::MessageBoxA(GetSafeHwnd(), kExitQuestion, kProgramTitle, MB_YESNO | MB_ICONQUESTION) !=
      IDYES) {
    return;
  }
  ForgetDrives();
  EndDialog(IDOK);
}

std::optional<LRESULT> SelectDriveDialog::OnClose(WPARAM, LPARAM) {
  OnExit();
  return 0;
}

void SelectDriveDialog::ForgetDrives() {
  catalog_.Clear();
  tree_.DeleteAllItems();
}

bool SelectDriveDialog::ShowHelp() {
  return ::HtmlHelpA(GetSafeHwnd(), AfxGetApp()->help_file_path().c_str(), HH_DISPLAY_TOPIC, 0) !=
         nullptr;
}

void SelectDriveDialog::OnHelpIcon() { ShowHelp(); }

std::optional<LRESULT> SelectDriveDialog::OnHelpInfo(WPARAM, LPARAM) {
  return ShowHelp() ? TRUE : FALSE;
}

}  // namespace blanquet
