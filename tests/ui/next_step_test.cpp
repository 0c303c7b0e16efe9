#include "ui/next_step.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

DriveSelectionState Logical(const char* root) { return {root, "", 0, true}; }
DriveSelectionState Disk(const char* device, const char* display) {
  return {device, display, 1, true};
}

const WindowsPlace kOnDisk0 = {"C:\\WINDOWS", std::vector<std::string>{"PHYSICALDRIVE0"}};
const WindowsPlace kDiskUnknown = {"C:\\WINDOWS", std::nullopt};

TEST(NextStepTest, RefusesWhatIsNotThereAndWhatHoldsWindows) {
  using K = NextStep::Kind;
  struct Case {
    const char* what;
    DriveSelectionState state;
    WindowsPlace windows;
    K kind;
    const char* text;  // the refusal's, for a refusal
  };
  const Case cases[] = {
      {"nothing selected", {}, kOnDisk0, K::NothingSelected, ""},
      {"the Windows drive", Logical("C:\\"), kOnDisk0, K::Refused, kWindowsDrive},
      {"the Windows drive, its directory in lower case",
       Logical("C:\\"),
       {"c:\\windows", kOnDisk0.disks},
       K::Refused,
       kWindowsDrive},
      {"another drive letter", Logical("D:\\"), kOnDisk0, K::Ask, ""},
      {"a drive letter while Windows' disk is unknown", Logical("D:\\"), kDiskUnknown, K::Ask, ""},
      {"the disk holding the Windows volume", Disk("PHYSICALDRIVE0", "Model (74.53 GB)"), kOnDisk0,
       K::Refused, kWindowsDrive},
      {"a Windows volume spanning two disks",
       Disk("PhysicalDrive2", "Model (74.53 GB)"),
       {"C:\\WINDOWS", std::vector<std::string>{"PHYSICALDRIVE0", "PHYSICALDRIVE2"}},
       K::Refused,
       kWindowsDrive},
      {"another disk", Disk("PHYSICALDRIVE1", "Model (74.53 GB)"), kOnDisk0, K::Ask, ""},
      // Not that it holds Windows: that no one knows which disk does.
      {"a disk while Windows' disk is unknown", Disk("PHYSICALDRIVE1", "Model (74.53 GB)"),
       kDiskUnknown, K::Refused, kWindowsDiskUnknown},
      // A disk's name begins with P: Windows on P: says nothing about disks.
      {"another disk, Windows on P:",
       Disk("PHYSICALDRIVE1", "Model (74.53 GB)"),
       {"P:\\WINDOWS", kOnDisk0.disks},
       K::Ask,
       ""},
  };
  for (const Case& c : cases) {
    const NextStep step = DecideNext(c.state, c.windows);
    EXPECT_EQ(step.kind, c.kind) << c.what;
    if (c.kind == K::Refused) {
      EXPECT_EQ(step.text, c.text) << c.what;
    }
  }
}

TEST(NextStepTest, AsksByTheDrivesNameAndHandsItOn) {
  NextStep letter = DecideNext(Logical("D:\\"), kOnDisk0);
  EXPECT_EQ(letter.text, "Are you sure you want to ERASE D:\\?");
  EXPECT_EQ(letter.selection.displayText, "D:");
  EXPECT_EQ(letter.selection.deviceName, "");
  EXPECT_EQ(letter.selection.physical, 0);
  EXPECT_EQ(letter.selection.OpenName(), "D:");

  NextStep disk = DecideNext(Disk("PHYSICALDRIVE1", "DiskModel (74.53 GB)"), kOnDisk0);
  EXPECT_EQ(disk.text, "Are you sure you want to ERASE DiskModel (74.53 GB)?");
  EXPECT_EQ(disk.selection.displayText, "DiskModel (74.53 GB)");
  EXPECT_EQ(disk.selection.deviceName, "PHYSICALDRIVE1");
  EXPECT_EQ(disk.selection.physical, 1);
  EXPECT_EQ(disk.selection.OpenName(), "PHYSICALDRIVE1");
}

}  // namespace
}  // namespace blanquet
