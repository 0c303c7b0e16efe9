// The tree view behind DriveTree and the information list box, in real
// controls (needs a display), and the dialog's path from tree selection to
// list rows.
#include <windows.h>
// commctrl.h builds on windows.h.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drives/win/com_wmi_client.h"
#include "drives/win/info_list.h"
#include "drives/win/tree_view.h"
#include "drives/win/win_drive_system.h"

namespace blanquet {
namespace {

// A plain window holding a tree view and a list box styled like the dialog's.
class ControlsFixture : public ::testing::Test {
 protected:
  // Tree view classes must be registered before a WC_TREEVIEWA window can be created.
  void SetUp() override {
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&init);
    // A plain STATIC window is enough as a parent and as the owner that FillInformationList is
    // given.
    window_ = CreateWindowExA(0, "STATIC", "drives", WS_OVERLAPPEDWINDOW, 0, 0, 640, 400, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    tree_ = CreateWindowExA(
        WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
        10, 10, 280, 340, window_, nullptr, nullptr, nullptr);
    list_ = CreateWindowExA(0, "LISTBOX", "",
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                LBS_NOSEL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
                            300, 10, 300, 340, window_, nullptr, nullptr, nullptr);
    ASSERT_NE(tree_, nullptr);
    ASSERT_NE(list_, nullptr);
    // A known stock font makes the extent checks repeatable. A stock object is never deleted,
    // unlike bigFont_.
    SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  }
  void TearDown() override {
    // The list box is told to drop bigFont_ before the font is deleted, so it never holds a
    // deleted handle.
    if (bigFont_) {
      SendMessageA(list_, WM_SETFONT, 0, 0);
      DeleteObject(bigFont_);
    }
    // Destroying the parent also destroys the tree view and the list box.
    DestroyWindow(window_);
  }

  // Reads the rows back in list order so whole fills can be compared, empty rows included.
  std::vector<std::string> ListRows() {
    std::vector<std::string> rows;
    const LRESULT count = SendMessageA(list_, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char text[512] = {};
      SendMessageA(list_, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  }
  // Fills the list, then reads the horizontal extent that FillInformationList has just set.
  LRESULT ExtentAfter(const std::vector<std::string>& rows) {
    FillInformationList(list_, window_, rows);
    return SendMessageA(list_, LB_GETHORIZONTALEXTENT, 0, 0);
  }
  UINT ItemState(TreeItemId item, UINT mask) {
    return static_cast<UINT>(
        SendMessageA(tree_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(ToHTREEITEM(item)), mask));
  }
  int ItemImage(TreeItemId item, bool selected) {
    TVITEMA query = {};
    query.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    query.hItem = ToHTREEITEM(item);
    SendMessageA(tree_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
    return selected ? query.iSelectedImage : query.iImage;
  }
  // A null parent starts from the first root. The walk follows next siblings until the control
  // returns a null handle, which converts to a false id.
  std::vector<TreeItemId> Children(TreeItemId parent) {
    std::vector<TreeItemId> children;
    auto next = [&](UINT how, TreeItemId from) {
      return FromHTREEITEM(reinterpret_cast<HTREEITEM>(
          SendMessageA(tree_, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(ToHTREEITEM(from)))));
    };
    for (TreeItemId c = next(parent ? TVGN_CHILD : TVGN_ROOT, parent); c; c = next(TVGN_NEXT, c)) {
      children.push_back(c);
    }
    return children;
  }

  HWND window_ = nullptr;
  HWND tree_ = nullptr;
  HWND list_ = nullptr;
  HFONT bigFont_ = nullptr;
};

TEST_F(ControlsFixture, TreeViewKeepsTextsImagesParentsAndBold) {
  TreeViewDriveTree tree(tree_);
  const DriveRoots roots = InsertDriveRoots(tree);
  // Both roots are top-level in insertion order, physical first.
  EXPECT_EQ(Children(kNoTreeItem), (std::vector<TreeItemId>{roots.physical, roots.logical}));
  for (TreeItemId root : {roots.physical, roots.logical}) {
    EXPECT_EQ(ItemState(root, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));
    EXPECT_EQ(ItemImage(root, false), kImageComputer);
    EXPECT_EQ(ItemImage(root, true), kImageComputer);
    EXPECT_EQ(tree.ParentOf(root), kNoTreeItem);
  }
  EXPECT_EQ(tree.TextOf(roots.logical), "Logical Drives");

  const TreeItemId first = tree.InsertItem("C:\\", kImageFixedDrive, roots.logical);
  const TreeItemId second = tree.InsertItem("D:\\", kImageOpticalDrive, roots.logical);
  EXPECT_EQ(Children(roots.logical), (std::vector<TreeItemId>{first, second}));
  EXPECT_EQ(tree.ParentOf(second), roots.logical);
  EXPECT_EQ(tree.TextOf(second), "D:\\");
  EXPECT_EQ(ItemImage(second, true), kImageOpticalDrive);
  EXPECT_EQ(ItemState(first, TVIS_BOLD), 0u);
  // Queries on kNoTreeItem give neutral values instead of reaching the control.
  EXPECT_EQ(tree.ParentOf(kNoTreeItem), kNoTreeItem);
  EXPECT_EQ(tree.TextOf(kNoTreeItem), "");
}

TEST_F(ControlsFixture, FillingReplacesEveryRowEmptyRowsIncluded) {
  // The first fill's rows must not survive the second, and an empty vector clears the list.
  FillInformationList(list_, window_, {"Drive Information", "", "Drive:    PHYSICALDRIVE0"});
  FillInformationList(list_, window_, {"Drive Type:   Optical Drive", "", "Volume Name:   None"});
  EXPECT_EQ(ListRows(),
            (std::vector<std::string>{"Drive Type:   Optical Drive", "", "Volume Name:   None"}));
  FillInformationList(list_, window_, {});
  EXPECT_TRUE(ListRows().empty());
}

TEST_F(ControlsFixture, TheExtentFollowsTheLastRowInsertedInTheListsFont) {
  const std::string longRow = "Interface Type:   a rather long interface description text";
  const LRESULT longExtent = ExtentAfter({longRow});
  const LRESULT shortExtent = ExtentAfter({"Free Space:   0"});
  EXPECT_GT(longExtent, shortExtent);
  EXPECT_GT(shortExtent, 0);
  // The long row above the last one is cut off: the extent is the last row's.
  EXPECT_EQ(ExtentAfter({longRow, "", "Free Space:   0"}), shortExtent);
  // An empty last row still has its three border widths.
  EXPECT_EQ(ExtentAfter({longRow, ""}), 3 * GetSystemMetrics(SM_CXBORDER));

  // A negative height asks GDI for a 40-pixel character height, far larger than DEFAULT_GUI_FONT.
  bigFont_ = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  ASSERT_NE(bigFont_, nullptr);
  SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(bigFont_), 0);
  // The same row measures wider, so the extent comes from the list's current font.
  EXPECT_GT(ExtentAfter({"Free Space:   0"}), shortExtent);
}

TEST_F(ControlsFixture, SelectingADriveLetterFillsTheListFromTheLiveVolume) {
  TreeViewDriveTree tree(tree_);
  WinDriveSystem system;
  DriveCatalog catalog;
  catalog.roots = InsertDriveRoots(tree);
  // Uses the machine's real drive letters, so only C: is assumed to exist.
  EnumerateLogicalDrives(system, tree, catalog.roots.logical, catalog.logicalItems);
  ASSERT_FALSE(catalog.logicalItems.empty());

  TreeItemId drive = kNoTreeItem;
  for (TreeItemId item : catalog.logicalItems) {
    if (tree.TextOf(item) == "C:\\") drive = item;
  }
  ASSERT_NE(drive, kNoTreeItem);
  EXPECT_EQ(ItemImage(drive, false), kImageFixedDrive);

  DriveSelectionState state;
  FillInformationList(list_, window_, ShowDriveInformation(drive, tree, system, catalog, state));
  const std::vector<std::string> rows = ListRows();
  // A live volume gives 11 rows. Their values depend on the machine, so only the type and the file
  // system label are checked.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "Drive Type:   Non Removable Drive");
  EXPECT_EQ(rows[6].rfind("File System:   ", 0), 0u);
  EXPECT_EQ(state.selectedName, "C:\\");
  // Selecting a drive records its name and enables Next, and selecting a root clears both below.
  EXPECT_TRUE(state.nextEnabled);

  // Back on a root: the list empties and Next goes off.
  FillInformationList(list_, window_,
                      ShowDriveInformation(catalog.roots.logical, tree, system, catalog, state));
  EXPECT_TRUE(ListRows().empty());
  EXPECT_FALSE(state.nextEnabled);
}

TEST_F(ControlsFixture, WinesDisksGoUnderPhysicalDrivesAndShowTheirRows) {
  TreeViewDriveTree tree(tree_);
  WinDriveSystem system;
  DriveCatalog catalog;
  catalog.roots = InsertDriveRoots(tree);
  // This overload takes the owner window and reports failure through its result, so a false return
  // stops the test.
  ASSERT_TRUE(EnumeratePhysicalDisks(window_, tree, catalog.roots.physical, catalog.disks));
  ASSERT_FALSE(catalog.disks.empty());
  EXPECT_EQ(Children(catalog.roots.physical).size(), catalog.disks.size());

  const PhysicalDiskRecord& disk = catalog.disks[0];
  EXPECT_EQ(tree.TextOf(disk.treeItem), disk.displayName);
  EXPECT_EQ(ItemImage(disk.treeItem, true), kImageDisk);
  DriveSelectionState state;
  FillInformationList(list_, window_,
                      ShowDriveInformation(disk.treeItem, tree, system, catalog, state));
  const std::vector<std::string> rows = ListRows();
  // A physical disk gives 17 rows, with the device size on row 14.
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[0], "Drive Information");
  EXPECT_EQ(rows[2], "");  // Wine gives no Name
  EXPECT_EQ(rows[6], "Interface Type:   IDE");
  EXPECT_EQ(rows[14], "Device Size:    " + disk.size);
  // state.physical is set to 1 when a physical disk is selected.
  EXPECT_EQ(state.physical, 1);
  EXPECT_EQ(state.selectedDisplayName, disk.displayName);
}

}  // namespace
}  // namespace blanquet
