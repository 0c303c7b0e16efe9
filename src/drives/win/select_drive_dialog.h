// The select-drive dialog: the program's first window, and the one the
// erase dialog goes back to. A tree of the physical disks and drive letters,
// the details of the selected one, Next and Exit.
#pragma once

#include <windows.h>

#include <optional>

#include "drives/drive_info.h"
#include "framework/win/message_map.h"
#include "framework/win/toolkit.h"
#include "ui/dialog_tooltip.h"
#include "ui/skin_activation.h"

namespace blanquet {

class SelectDriveDialog : public ResizeDialog {
 public:
  // Activates the skin.
  SelectDriveDialog();

  bool PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  std::optional<LRESULT> OnSysCommand(WPARAM command, LPARAM);
  std::optional<LRESULT> OnQueryDragIcon(WPARAM, LPARAM);
  std::optional<LRESULT> OnClose(WPARAM, LPARAM);
  std::optional<LRESULT> OnHelpInfo(WPARAM, LPARAM);
  LRESULT OnSelectionChanged(NMHDR* header);
  void OnNext();
  void OnExit();
  void OnHelpIcon();
  bool ShowHelp();
  // Empties both arrays and the tree.
  void ForgetDrives();

  static const MessageMapEntry<SelectDriveDialog> kMessageMap[];

  DriveCatalog catalog_;           // disk records, drive letter items, the two roots
  DriveSelectionState selection_;  // selected name and display name, physical flag
  CImageList images_;
  TreeCtrl tree_;
  ListBoxCtrl info_;
  CButton next_;
  CButton exit_;
  DialogTooltip tooltip_;
  CStatic helpIcon_;
  DialogSkin skin_;
};

}  // namespace blanquet
