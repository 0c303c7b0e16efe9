// The select-drive dialog: the program's first window, and the one the
// erase dialog goes back to. A tree of the physical disks and drive letters,
// the details of the selected one, Next and Exit. It ends with the drive the
// user confirmed, or with none (Exit); the shell opens what follows.
#pragma once

#include <windows.h>

#include <optional>

#include "drives/drive_info.h"
#include "drives/drive_selection.h"
#include "framework/win/message_map.h"
#include "framework/win/toolkit.h"
#include "ui/win/main_dialog.h"
#include "ui/win/skin_activation.h"

namespace blanquet {

class SelectDriveDialog : public MainDialog {
 public:
  // Activates the skin.
  SelectDriveDialog();

  // After the run: the drive confirmed with Next, or none when the dialog
  // ended otherwise (Exit, Escape, Enter).
  const std::optional<DriveSelection>& chosen() const { return chosen_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  std::optional<LRESULT> OnQueryDragIcon(WPARAM, LPARAM);
  std::optional<LRESULT> OnHelpInfo(WPARAM, LPARAM);
  LRESULT OnSelectionChanged(NMHDR* header);
  void OnNext();
  void OnExit() override;
  // Forgets the drives: the catalog and the tree's items.
  void ForgetDrives();

  static const MessageMapEntry<SelectDriveDialog> kMessageMap[];

  DriveCatalog catalog_;           // disk records, drive letter items, the two roots
  DriveSelectionState selection_;  // selected name and display name, physical flag
  CImageList images_;
  TreeCtrl tree_;
  ListBoxCtrl info_;
  CButton next_;
  CButton exit_;
  DialogSkin skin_;
  std::optional<DriveSelection> chosen_;
};

}  // namespace blanquet
