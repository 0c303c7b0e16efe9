/*
 * Runs the select-drive dialog. OnInitDialog fills the drive tree from the physical disks and then
 * the drive letters, a change of selection refills the details list and sets Next, and Next or
 * Exit ends the dialog. The handlers share the catalog and the selection state, and ForgetDrives
 * empties both the catalog and the tree before each EndDialog. The message map answers first, and
 * MainDialog gets what it leaves.
 */
#include "ui/win/select_drive_dialog.h"

#include "drives/win/com_wmi_client.h"
#include "drives/win/info_list.h"
#include "drives/win/tree_view.h"
#include "drives/win/win_drive_system.h"
#include "drives/win/windows_disks.h"
#include "framework/win/app.h"
#include "ui/next_step.h"
#include "ui/resource.h"
#include "ui/texts.h"

namespace blanquet {
namespace {

// The image list, in its order: the indexes are the drive tree's images.
constexpr int kTreeBitmaps[] = {
    IDB_FIXED_DRIVE, IDB_FLOPPY_DRIVE,  IDB_OPTICAL_DRIVE,    IDB_COMPUTER,
    IDB_DISK,        IDB_OPTICAL_DRIVE, IDB_REMOVABLE_DEVICE,
};

}  // namespace

const MessageMapEntry<SelectDriveDialog> SelectDriveDialog::kMessageMap[] = {
    OnMessage(WM_QUERYDRAGICON, &SelectDriveDialog::OnQueryDragIcon),
    OnClicked(IDC_NEXT, &SelectDriveDialog::OnNext),
    OnNotify(IDC_DRIVE_TREE, TVN_SELCHANGEDA, &SelectDriveDialog::OnSelectionChanged),
    OnClicked(IDC_EXIT, &SelectDriveDialog::OnExit),
    OnMessage(WM_HELP, &SelectDriveDialog::OnHelpInfo),
};

SelectDriveDialog::SelectDriveDialog() : MainDialog(IDD_SELECT_DRIVE, IDC_SELECT_HELP) {
  ActivateSkin(&skin_);
}

void SelectDriveDialog::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_DRIVE_TREE, tree_);
  DDX_Control(dx, IDC_DRIVE_INFO, info_);
  DDX_Control(dx, IDC_NEXT, next_);
  DDX_Control(dx, IDC_EXIT, exit_);
}

BOOL SelectDriveDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The help icon's place is a single point, as left equals right and top equals bottom, because
  // the icon gives its own size.
  SetUpMainDialog({542, 1, 542, 1},
                  {{&next_, "Click to Erase selected Drive"},
                   {&exit_, "Exits Kestrelle Data Sanitizer"},
                   {&tree_, "Displays list of Physical and Logical drives installed"},
                   {&info_, "Displays details of selected Physical and Logical drive"}});
  SetIcon(skin_.icon, true);
  SetIcon(skin_.icon, false);

  // Room for 3 images, growing by 1. The loop adds all seven bitmaps in kTreeBitmaps order with
  // white as the mask colour, so that order is the tree's image indexes.
  images_.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 1);
  tree_.SetImageList(images_.GetSafeHandle(), TVSIL_NORMAL);
  for (int bitmap : kTreeBitmaps) {
    images_.AddBitmap(AfxGetInstanceHandle(), bitmap, RGB(255, 255, 255));
  }

  TreeViewDriveTree tree(tree_.GetSafeHwnd());
  catalog_.roots = InsertDriveRoots(tree);
  tree_.SetItemHeight(tree_.GetItemHeight() + 4);
  selection_.physical = 0;

  // When disk enumeration fails, the drive letters are never listed and Next is never enabled.
  // Both exits return FALSE.
  if (!EnumeratePhysicalDisks(GetSafeHwnd(), tree, catalog_.roots.physical, catalog_.disks)) {
    return FALSE;
  }
  WinDriveSystem system;
  EnumerateLogicalDrives(system, tree, catalog_.roots.logical, catalog_.logicalItems);

  const HTREEITEM physical = ToHTREEITEM(catalog_.roots.physical);
  tree_.Expand(physical);
  // Selecting the first child of the physical root raises TVN_SELCHANGED, so OnSelectionChanged
  // fills the details list for it.
  tree_.SelectItem(tree_.GetChildItem(physical));
  tree_.Expand(ToHTREEITEM(catalog_.roots.logical));
  next_.EnableWindow(true);
  return FALSE;
}

bool SelectDriveDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Only a message the map does not handle goes on to MainDialog.
  return DispatchMessageMap(*this, kMessageMap, message, wParam, lParam, result) ||
         MainDialog::OnWndMsg(message, wParam, lParam, result);
}

std::optional<LRESULT> SelectDriveDialog::OnQueryDragIcon(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(skin_.icon);
}

// ShowDriveInformation builds the rows for the newly selected item and updates selection_, whose
// nextEnabled then sets the Next button.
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
  // DecideNext weighs the selection against where Windows is installed. With nothing selected it
  // only asks for a device, a refusal shows its reason, and only a Yes to the confirmation records
  // the selection.
  const NextStep step = DecideNext(selection_, FindWindowsPlace());
  if (step.kind == NextStep::Kind::NothingSelected) {
    Ask(kSelectDevice, MB_OK);
    return;
  }
  // Exit stays disabled while a box is up, and it is enabled again on every path that keeps the
  // dialog open.
  exit_.EnableWindow(false);
  if (step.kind == NextStep::Kind::Refused) {
    Ask(step.text.c_str(), MB_OK);
    exit_.EnableWindow(true);
    return;
  }
  if (Ask(step.text.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
    exit_.EnableWindow(true);
    return;
  }

  // chosen_ is set only here, so any other way of ending the dialog leaves it empty.
  chosen_ = step.selection;
  ForgetDrives();
  EndDialog(IDOK);
}

void SelectDriveDialog::OnExit() {
  // A No keeps the dialog and its drives as they were.
  if (!AskExit()) return;
  ForgetDrives();
  EndDialog(IDOK);
}

void SelectDriveDialog::ForgetDrives() {
  catalog_.Clear();
  tree_.DeleteAllItems();
}

std::optional<LRESULT> SelectDriveDialog::OnHelpInfo(WPARAM, LPARAM) {
  // WM_HELP gets TRUE only when a help window opened.
  return ShowHelp() ? TRUE : FALSE;
}

}  // namespace blanquet
