/*
 * Tests the drive tree and the information rows shown for a selected drive, run against
 * FakeDriveSystem and a MemoryDriveTree instead of the real system. InsertDriveRoots makes the two
 * top items, and EnumerateLogicalDrives adds one child per set bit of the drive mask.
 * ShowDriveInformation maps a selected tree item to a disk record or drive letter from the
 * DriveCatalog, returns its rows and updates the DriveSelectionState. PhysicalDiskRows,
 * LogicalDriveRows and SerialNumberRow fix the exact label spacing. DriveListing prints the whole
 * tree with each item's non-empty rows.
 */
#include "drives/drive_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "drives/drive_listing.h"

namespace blanquet {
namespace {

// Drive letters with a type and a volume each; counts the volume queries.
class FakeDriveSystem : public DriveSystem {
 public:
  // Bit 0 is A: and bit 25 is Z:, as built by Letter below.
  std::uint32_t mask = 0;
  std::map<std::string, std::uint32_t> types;
  std::map<std::string, VolumeInformation> volumes;
  std::vector<std::string> queried;

  std::uint32_t LogicalDriveMask() override { return mask; }
  // A root missing from types reports kDriveNoRootDir, which has no type text.
  std::uint32_t DriveType(const std::string& root) override {
    const auto found = types.find(root);
    return found == types.end() ? kDriveNoRootDir : found->second;
  }
  // Each call is logged in queried before the lookup, so tests can count volume reads. An unknown
  // root gives a default VolumeInformation, which looks like a drive without a medium.
  VolumeInformation QueryVolume(const std::string& root) override {
    queried.push_back(root);
    const auto found = volumes.find(root);
    return found == volumes.end() ? VolumeInformation{} : found->second;
  }
};

// Bit for a drive letter: 'A' gives 1u and 'C' gives 1u << 2 = 4. Capital letters A to Z map to
// bits 0 to 25.
constexpr std::uint32_t Letter(char c) { return 1u << (c - 'A'); }

struct TypeCase {
  std::uint32_t type;
  char letter;
  const char* text;
  int image;
};

// The image depends on the letter only for removable drives: A: is drawn as a floppy and any other
// letter as a removable device. Ramdisks and unknown values such as 7 or 0xFFFFFFFF get no text
// and the plain disk image.
TEST(DriveTypes, TextAndImageOfEveryValue) {
  const TypeCase cases[] = {
      {kDriveUnknown, 'C', "Unknown Drive", kImageDisk},
      {kDriveNoRootDir, 'C', "", kImageDisk},
      {kDriveRemovable, 'A', "Removable Drive", kImageFloppyDrive},
      {kDriveRemovable, 'B', "Removable Drive", kImageRemovableDevice},
      {kDriveRemovable, 'E', "Removable Drive", kImageRemovableDevice},
      {kDriveFixed, 'A', "Non Removable Drive", kImageFixedDrive},
      {kDriveRemote, 'Z', "Network Drive", kImageDisk},
      {kDriveCdrom, 'D', "Optical Drive", kImageOpticalDrive},
      {kDriveRamdisk, 'R', "", kImageDisk},
      {7, 'R', "", kImageDisk},
      {0xFFFFFFFFu, 'R', "", kImageDisk},
  };
  for (const TypeCase& c : cases) {
    EXPECT_STREQ(DriveTypeText(c.type), c.text) << c.type;
    EXPECT_EQ(DriveTypeImage(c.type, c.letter), c.image) << c.type << " " << c.letter;
  }
}

TEST(EnumerateLogicalDrives, OneItemPerLetterInLetterOrder) {
  FakeDriveSystem system;
  // Letters A, C, D and Z. The gaps check that unset bits make no item, and Z, the top letter bit,
  // is still read.
  system.mask = Letter('A') | Letter('C') | Letter('D') | Letter('Z');
  system.types = {{"A:\\", kDriveRemovable},
                  {"C:\\", kDriveFixed},
                  {"D:\\", kDriveCdrom},
                  {"Z:\\", kDriveRemote}};
  MemoryDriveTree tree;
  const DriveRoots roots = InsertDriveRoots(tree);
  std::vector<TreeItemId> items;
  EnumerateLogicalDrives(system, tree, roots.logical, items);

  // The items returned are exactly the logical root's children, in the order they were added.
  ASSERT_EQ(items, tree.ChildrenOf(roots.logical));
  ASSERT_EQ(items.size(), 4u);
  const char* texts[] = {"A:\\", "C:\\", "D:\\", "Z:\\"};
  const int images[] = {kImageFloppyDrive, kImageFixedDrive, kImageOpticalDrive, kImageDisk};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(tree.Find(items[i])->text, texts[i]);
    EXPECT_EQ(tree.Find(items[i])->image, images[i]);
  }
  EXPECT_TRUE(tree.ChildrenOf(roots.physical).empty());
  EXPECT_TRUE(system.queried.empty()) << "listing the letters reads no volume";
}

TEST(EnumerateLogicalDrives, BitsBeyondZAndAnEmptyMaskAddNothing) {
  FakeDriveSystem system;
  MemoryDriveTree tree;
  std::vector<TreeItemId> items;
  // An empty mask adds nothing, and kNoTreeItem as the parent still lets items be appended.
  EnumerateLogicalDrives(system, tree, kNoTreeItem, items);
  EXPECT_TRUE(items.empty());
  // Bits 26 to 31 lie beyond Z and are ignored, so only Z: is added.
  system.mask = 0xFC000000u | Letter('Z');
  EnumerateLogicalDrives(system, tree, kNoTreeItem, items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(tree.TextOf(items[0]), "Z:\\");
}

TEST(InsertDriveRoots, TwoBoldComputersAtTheTop) {
  MemoryDriveTree tree;
  const DriveRoots roots = InsertDriveRoots(tree);
  // Physical Drives comes before Logical Drives at the top level.
  EXPECT_EQ(tree.ChildrenOf(kNoTreeItem), (std::vector<TreeItemId>{roots.physical, roots.logical}));
  EXPECT_EQ(tree.Find(roots.physical)->text, "Physical Drives");
  EXPECT_EQ(tree.Find(roots.logical)->text, "Logical Drives");
  for (TreeItemId root : {roots.physical, roots.logical}) {
    EXPECT_EQ(tree.Find(root)->image, kImageComputer);
    EXPECT_TRUE(tree.Find(root)->bold);
  }
}

// A disk with every field filled in. It serves both the row layout tests and as the template for
// the fixture's two disks.
PhysicalDiskRecord FullDisk() {
  PhysicalDiskRecord disk;
  disk.deviceName = "PHYSICALDRIVE0";
  disk.firmware = "3.AAH";
  disk.interfaceType = "IDE";
  disk.totalSectors = "156296385";
  disk.totalCylinders = "9729";
  disk.totalHeads = "255";
  disk.size = "80026361856";
  disk.serialNumber = " WDWMAJ91234";
  disk.displayName = "DiskModel (74.53 GB)";
  return disk;
}

TEST(PhysicalDiskRows, LabelsWithTheirSpacingAndEmptyRowsBetween) {
  // Seventeen rows: the title at 0, an empty row at each odd index, and the eight labeled fields
  // at indices 2 to 16. The spaces after each label vary by label and are part of the expected
  // text. The serial's own leading space adds one more.
  EXPECT_EQ(PhysicalDiskRows(FullDisk()), (std::vector<std::string>{
                                              "Drive Information",
                                              "",
                                              "Drive:    PHYSICALDRIVE0",
                                              "",
                                              "Firmware:    3.AAH",
                                              "",
                                              "Interface Type:   IDE",
                                              "",
                                              "Total Sectors:   156296385",
                                              "",
                                              "Total Cylinders:    9729",
                                              "",
                                              "Total Heads:   255",
                                              "",
                                              "Device Size:    80026361856",
                                              "",
                                              "Serial Number:    WDWMAJ91234",
                                          }));
}

TEST(PhysicalDiskRows, AnEmptyFieldEmptiesItsWholeRowAndKeepsTheOthersInPlace) {
  PhysicalDiskRecord disk = FullDisk();
  disk.serialNumber.clear();
  disk.firmware.clear();
  const std::vector<std::string> rows = PhysicalDiskRows(disk);
  // Firmware is row 4 and serial row 16. Clearing them empties those rows, but the count stays 17,
  // so every other field keeps its index.
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[16], "");
  EXPECT_EQ(rows[2], "Drive:    PHYSICALDRIVE0");
  EXPECT_EQ(rows[14], "Device Size:    80026361856");

  // Wine's disk: no Name and no geometry, only the row 0 title stays.
  const std::vector<std::string> bare = PhysicalDiskRows(PhysicalDiskRecord{});
  EXPECT_EQ(bare[0], "Drive Information");
  // With every field empty, only the title has text.
  for (std::size_t i = 1; i < bare.size(); ++i) EXPECT_EQ(bare[i], "") << i;
}

// The row is "Serial Number:   " plus the serial in hex without leading zeros, and a hyphen then
// goes before the fourth character from the end. For 0xABC the tail is " ABC", so the hyphen falls
// before its space. For 0 the tail is "   0", so the hyphen lands right after the colon.
TEST(SerialNumberRow, HyphenGoesBeforeTheFourthCharacterFromTheEndOfTheRow) {
  const struct {
    std::uint32_t serial;
    const char* row;
  } cases[] = {
      {0x1A2B3C4D, "Serial Number:   1A2B-3C4D"},
      {0x0123ABCD, "Serial Number:   123-ABCD"},  // no leading zero, still four from the end
      {0xFFFFFFFF, "Serial Number:   FFFF-FFFF"},
      {0xABC, "Serial Number:  - ABC"},
      {0, "Serial Number:-   0"},  // an empty drive: the hyphen lands after the colon
  };
  for (const auto& c : cases) EXPECT_EQ(SerialNumberRow(c.serial), c.row) << c.serial;
}

TEST(LogicalDriveRows, AnNtfsVolume) {
  VolumeInformation volume;
  volume.label = "SYSTEM";
  volume.serialNumber = 0x1A2B3C4D;
  volume.fileSystem = "NTFS";
  volume.totalBytes = 80024170496ull;
  volume.freeBytes = 5368709120ull;
  // Eleven rows with an empty row between each labeled one. The type text comes from
  // DriveTypeText, and the byte counts are printed as plain decimals.
  EXPECT_EQ(LogicalDriveRows(kDriveFixed, volume), (std::vector<std::string>{
                                                       "Drive Type:   Non Removable Drive",
                                                       "",
                                                       "Volume Name:   SYSTEM",
                                                       "",
                                                       "Serial Number:   1A2B-3C4D",
                                                       "",
                                                       "File System:   NTFS",
                                                       "",
                                                       "Total Space:   80024170496",
                                                       "",
                                                       "Free Space:   5368709120",
                                                   }));
}

TEST(LogicalDriveRows, ADriveWithoutMediumShowsItsTypeAndZeroes) {
  // A default volume: the empty label shows as "None" and serial 0 goes through SerialNumberRow.
  // The file system stays empty and both sizes are 0.
  EXPECT_EQ(LogicalDriveRows(kDriveCdrom, VolumeInformation{}), (std::vector<std::string>{
                                                                    "Drive Type:   Optical Drive",
                                                                    "",
                                                                    "Volume Name:   None",
                                                                    "",
                                                                    "Serial Number:-   0",
                                                                    "",
                                                                    "File System:   ",
                                                                    "",
                                                                    "Total Space:   0",
                                                                    "",
                                                                    "Free Space:   0",
                                                                }));
  // A type with no text still gives the label and its spaces.
  EXPECT_EQ(LogicalDriveRows(kDriveRamdisk, VolumeInformation{})[0], "Drive Type:   ");
}

// A select-drive dialog's drives without the dialog: two disks, drive
// letters C: and D:, and one stray item under each root that no array knows.
class SelectionFixture : public ::testing::Test {
 protected:
  // The roots must exist before the disks' items are placed under them. Each stray is inserted
  // after the real items, so it is a child of its root that no catalog entry refers to.
  void SetUp() override {
    catalog_.roots = InsertDriveRoots(tree_);
    for (const char* name : {"PHYSICALDRIVE0", "PHYSICALDRIVE1"}) {
      PhysicalDiskRecord disk = FullDisk();
      disk.deviceName = name;
      disk.displayName = std::string("Model ") + name;
      // Each record keeps its own tree item, and the selection tests pass these items in.
      disk.treeItem = tree_.InsertItem(disk.displayName, kImageDisk, catalog_.roots.physical);
      catalog_.disks.push_back(disk);
    }
    strayDisk_ = tree_.InsertItem("Stray disk", kImageDisk, catalog_.roots.physical);
    system_.mask = Letter('C') | Letter('D');
    system_.types = {{"C:\\", kDriveFixed}, {"D:\\", kDriveCdrom}};
    // Only C: has a volume; D: answers with the default, empty VolumeInformation. C:'s label is
    // empty, so it shows as "None".
    system_.volumes["C:\\"] = VolumeInformation{"", 0x1A2B3C4D, "NTFS", 1000, 400};
    // Fills catalog_.logicalItems with C: and then D:, the order the selection tests index into.
    EnumerateLogicalDrives(system_, tree_, catalog_.roots.logical, catalog_.logicalItems);
    strayLetter_ = tree_.InsertItem("Q:\\", kImageDisk, catalog_.roots.logical);
  }

  // Every selection goes through the shared state_, so each call sees what the previous one left
  // there.
  std::vector<std::string> Select(TreeItemId item) {
    return ShowDriveInformation(item, tree_, system_, catalog_, state_);
  }

  MemoryDriveTree tree_;
  FakeDriveSystem system_;
  DriveCatalog catalog_;
  DriveSelectionState state_;
  TreeItemId strayDisk_ = kNoTreeItem;
  TreeItemId strayLetter_ = kNoTreeItem;
};

TEST_F(SelectionFixture, ADiskSelectsItsDeviceAndDisplayName) {
  // Selecting a disk returns the same rows PhysicalDiskRows builds, marks the selection physical
  // and enables Next, all without reading a volume.
  EXPECT_EQ(Select(catalog_.disks[1].treeItem), PhysicalDiskRows(catalog_.disks[1]));
  EXPECT_EQ(state_.selectedName, "PHYSICALDRIVE1");
  EXPECT_EQ(state_.selectedDisplayName, "Model PHYSICALDRIVE1");
  EXPECT_EQ(state_.physical, 1);
  EXPECT_TRUE(state_.nextEnabled);
  EXPECT_TRUE(system_.queried.empty());
}

TEST_F(SelectionFixture, ADriveLetterSelectsItsRootPathAndQueriesTheVolumeEachTime) {
  // A disk is selected first, so the checks below show that a letter replaces the disk's display
  // name and physical flag.
  Select(catalog_.disks[0].treeItem);
  const std::vector<std::string> rows = Select(catalog_.logicalItems[0]);
  EXPECT_EQ(rows, LogicalDriveRows(kDriveFixed, system_.volumes["C:\\"]));
  EXPECT_EQ(rows[2], "Volume Name:   None");
  EXPECT_EQ(state_.selectedName, "C:\\");
  EXPECT_EQ(state_.selectedDisplayName, "");
  EXPECT_EQ(state_.physical, 0);
  EXPECT_TRUE(state_.nextEnabled);

  Select(catalog_.logicalItems[1]);
  Select(catalog_.logicalItems[0]);
  // No volume is cached: C: is read again on its second selection, giving three reads for three
  // letter selections.
  EXPECT_EQ(system_.queried, (std::vector<std::string>{"C:\\", "D:\\", "C:\\"}));
  // A drive without a medium can still be selected.
  EXPECT_EQ(state_.selectedName, "C:\\");
  EXPECT_TRUE(state_.nextEnabled);
}

TEST_F(SelectionFixture, ARootOrNoItemEmptiesTheListAndDisablesNext) {
  // Each case starts from a selected disk, so the clearing of the name and display name can be
  // seen.
  for (TreeItemId item : {catalog_.roots.physical, catalog_.roots.logical, kNoTreeItem}) {
    Select(catalog_.disks[0].treeItem);
    EXPECT_TRUE(Select(item).empty());
    EXPECT_EQ(state_.selectedName, "");
    EXPECT_EQ(state_.selectedDisplayName, "");
    EXPECT_FALSE(state_.nextEnabled);
  }
}

// The strays sit under the right roots but match no record or letter item. They give no rows,
// clear the selection and keep Next disabled, and the stray letter reads no volume.
TEST_F(SelectionFixture, ItemsNoArrayKnowsShowNothingAndKeepNextDisabled) {
  Select(catalog_.disks[0].treeItem);
  EXPECT_TRUE(Select(strayDisk_).empty());
  EXPECT_EQ(state_.selectedName, "");
  EXPECT_FALSE(state_.nextEnabled);

  EXPECT_TRUE(Select(strayLetter_).empty());
  EXPECT_EQ(state_.physical, 0);
  EXPECT_FALSE(state_.nextEnabled);
  EXPECT_TRUE(system_.queried.empty());
}

TEST_F(SelectionFixture, TheListingPrintsEachDriveWithItsNonEmptyRows) {
  catalog_.disks[1].serialNumber.clear();
  catalog_.disks[1].totalHeads.clear();
  // Each root is printed, then each child's text, then its rows indented by two spaces. Empty rows
  // are left out, so the second disk's cleared serial and heads disappear, and the strays appear
  // as bare lines. The letters' rows show that their volumes are read.
  const std::string listing = DriveListing(tree_, system_, catalog_);
  EXPECT_EQ(listing,
            "Physical Drives\n"
            "Model PHYSICALDRIVE0\n"
            "  Drive Information\n"
            "  Drive:    PHYSICALDRIVE0\n"
            "  Firmware:    3.AAH\n"
            "  Interface Type:   IDE\n"
            "  Total Sectors:   156296385\n"
            "  Total Cylinders:    9729\n"
            "  Total Heads:   255\n"
            "  Device Size:    80026361856\n"
            "  Serial Number:    WDWMAJ91234\n"
            "Model PHYSICALDRIVE1\n"
            "  Drive Information\n"
            "  Drive:    PHYSICALDRIVE1\n"
            "  Firmware:    3.AAH\n"
            "  Interface Type:   IDE\n"
            "  Total Sectors:   156296385\n"
            "  Total Cylinders:    9729\n"
            "  Device Size:    80026361856\n"
            "Stray disk\n"
            "Logical Drives\n"
            "C:\\\n"
            "  Drive Type:   Non Removable Drive\n"
            "  Volume Name:   None\n"
            "  Serial Number:   1A2B-3C4D\n"
            "  File System:   NTFS\n"
            "  Total Space:   1000\n"
            "  Free Space:   400\n"
            "D:\\\n"
            "  Drive Type:   Optical Drive\n"
            "  Volume Name:   None\n"
            "  Serial Number:-   0\n"
            "  File System:   \n"
            "  Total Space:   0\n"
            "  Free Space:   0\n"
            "Q:\\\n");
}

}  // namespace
}  // namespace blanquet
