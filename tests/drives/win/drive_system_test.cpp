// The kernel's drive letters in Wine's prefix: C: (drive_c) and Z: (/).
#include <gtest/gtest.h>
#include <windows.h>

#include "drives/win/win_drive_system.h"

namespace blanquet {
namespace {

TEST(WinDriveSystem, FixedDriveCOfThePrefix) {
  WinDriveSystem system;
  // Bit 0 is A:, so C: is bit 2.
  ASSERT_NE(system.LogicalDriveMask() & (1u << ('C' - 'A')), 0u);
  EXPECT_EQ(system.DriveType("C:\\"), kDriveFixed);
  const VolumeInformation volume = system.QueryVolume("C:\\");
  EXPECT_FALSE(volume.fileSystem.empty());
  EXPECT_GT(volume.totalBytes, 0u);
  EXPECT_GE(volume.totalBytes, volume.freeBytes);
}

TEST(WinDriveSystem, ALetterWithoutADriveGivesTheZeroValues) {
  WinDriveSystem system;
  const std::uint32_t mask = system.LogicalDriveMask();
  // Walks up from A: to the first letter whose bit is clear in the mask.
  char letter = 'A';
  while (letter <= 'Z' && (mask >> (letter - 'A') & 1)) ++letter;
  ASSERT_LE(letter, 'Z') << "every letter is taken";
  const std::string root = RootPathOf(letter);
  // A letter without a drive reports no root directory, and QueryVolume leaves every field at its
  // zero value.
  EXPECT_EQ(system.DriveType(root), kDriveNoRootDir);
  const VolumeInformation volume = system.QueryVolume(root);
  EXPECT_EQ(volume.label, "");
  EXPECT_EQ(volume.serialNumber, 0u);
  EXPECT_EQ(volume.fileSystem, "");
  EXPECT_EQ(volume.totalBytes, 0u);
  EXPECT_EQ(volume.freeBytes, 0u);
}

TEST(WinDriveSystem, EveryLetterOfTheMaskBecomesAnItemInOrder) {
  WinDriveSystem system;
  MemoryDriveTree tree;
  const DriveRoots roots = InsertDriveRoots(tree);
  std::vector<TreeItemId> items;
  EnumerateLogicalDrives(system, tree, roots.logical, items);

  std::string expected, listed;
  const std::uint32_t mask = system.LogicalDriveMask();
  // Builds the expected root paths from each set bit, A to Z in order, to match the order of the
  // items.
  for (int bit = 0; bit < 26; ++bit) {
    if (mask >> bit & 1) expected += RootPathOf(static_cast<char>('A' + bit));
  }
  for (TreeItemId item : items) listed += tree.TextOf(item);
  EXPECT_EQ(listed, expected);
  // Wine's prefix is assumed to map C: to drive_c and Z: to /, so both must be listed.
  EXPECT_NE(listed.find("C:\\"), std::string::npos);
  EXPECT_NE(listed.find("Z:\\"), std::string::npos);
}

}  // namespace
}  // namespace blanquet
