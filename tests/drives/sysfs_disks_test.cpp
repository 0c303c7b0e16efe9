#include "drives/sysfs_disks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace blanquet {
namespace {

namespace fs = std::filesystem;

// A /sys/block of its own in a temporary folder.
class SysBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sysblock-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Add(const std::string& name, const char* sectors, const char* model) {
    fs::create_directories(dir_ / name / "device");
    std::ofstream(dir_ / name / "size") << sectors;
    if (model) std::ofstream(dir_ / name / "device" / "model") << model;
  }

  fs::path dir_;
};

TEST_F(SysBlock, EachEntryInNameOrderWithModelAndSize) {
  Add("sdb", "1048576\n", "USB Stick       \n");  // sysfs pads the model with blanks
  Add("sda", "156301488\n", "WDC WD800JB\n");
  Add("vda", "2048\n", nullptr);
  Add("loop0", "0\n", nullptr);  // an unused loop device: nothing to list
  MemoryDriveTree tree;
  const DriveRoots roots = InsertDriveRoots(tree);
  std::vector<PhysicalDiskRecord> disks;
  EnumerateSysfsDisks(dir_.string(), tree, roots.physical, disks);

  ASSERT_EQ(disks.size(), 3u);
  EXPECT_EQ(disks[0].deviceName, "/dev/sda");
  EXPECT_EQ(disks[0].size, "80026361856");
  EXPECT_EQ(disks[0].displayName, "WDC WD800JB (74.53 GB)");
  EXPECT_EQ(disks[1].displayName, "USB Stick (512.00 MB)");
  EXPECT_EQ(disks[2].displayName, "vda (1.00 MB)");
  EXPECT_EQ(tree.ChildrenOf(roots.physical).size(), 3u);
  EXPECT_EQ(tree.TextOf(disks[2].treeItem), "vda (1.00 MB)");
}

TEST_F(SysBlock, AMissingFolderListsNothing) {
  MemoryDriveTree tree;
  std::vector<PhysicalDiskRecord> disks;
  EnumerateSysfsDisks((dir_ / "absent").string(), tree, kNoTreeItem, disks);
  EXPECT_TRUE(disks.empty());
}

}  // namespace
}  // namespace blanquet
