/*
 * Tests DecideNext, which takes the current drive selection, the Windows directory and the disks
 * holding the Windows volume. It returns either a refusal kind or an Ask with a question and the
 * selection to hand on. Each case names what it covers, and the second test checks the question
 * text and the OpenName used later.
 */
#include "drives/next_step.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

// Field order is name, display name, physical flag, Next enabled. A drive letter has no display
// name and physical 0; a disk has physical 1.
DriveSelectionState Logical(const char* root) { return {root, "", 0, true}; }
DriveSelectionState Disk(const char* device, const char* display) {
  return {device, display, 1, true};
}

const std::vector<std::string> kDisk0 = {"PHYSICALDRIVE0"};

TEST(NextStepTest, RefusesWhatIsNotThereAndWhatHoldsWindows) {
  struct Case {
    const char* what;
    DriveSelectionState state;
    const char* windows;
    // The disks holding the Windows volume; nullopt means they are unknown.
    std::optional<std::vector<std::string>> windowsDisks;
    NextStep::Kind kind;
  };
  // A letter is refused when it matches the Windows directory's drive in either case. A disk is
  // refused when it matches any listed disk, also in either case, so "PhysicalDrive2" matches
  // "PHYSICALDRIVE2". When the list is unknown, every disk is refused.
  const Case cases[] = {
      {"nothing selected", {}, "C:\\WINDOWS", kDisk0, NextStep::Kind::NothingSelected},
      {"the Windows drive", Logical("C:\\"), "C:\\WINDOWS", kDisk0, NextStep::Kind::WindowsDrive},
      {"the Windows drive, its directory in lower case", Logical("C:\\"), "c:\\windows", kDisk0,
       NextStep::Kind::WindowsDrive},
      {"another drive letter", Logical("D:\\"), "C:\\WINDOWS", kDisk0, NextStep::Kind::Ask},
      {"the disk holding the Windows volume", Disk("PHYSICALDRIVE0", "Model (74.53 GB)"),
       "C:\\WINDOWS", kDisk0, NextStep::Kind::WindowsDrive},
      {"a Windows volume spanning two disks", Disk("PhysicalDrive2", "Model (74.53 GB)"),
       "C:\\WINDOWS", std::vector<std::string>{"PHYSICALDRIVE0", "PHYSICALDRIVE2"},
       NextStep::Kind::WindowsDrive},
      {"another disk", Disk("PHYSICALDRIVE1", "Model (74.53 GB)"), "C:\\WINDOWS", kDisk0,
       NextStep::Kind::Ask},
      {"a disk while Windows' disk is unknown", Disk("PHYSICALDRIVE1", "Model (74.53 GB)"),
       "C:\\WINDOWS", std::nullopt, NextStep::Kind::WindowsDrive},
      // A disk's name begins with P: Windows on P: says nothing about disks.
      {"another disk, Windows on P:", Disk("PHYSICALDRIVE1", "Model (74.53 GB)"), "P:\\WINDOWS",
       kDisk0, NextStep::Kind::Ask},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideNext(c.state, c.windows, c.windowsDisks).kind, c.kind) << c.what;
  }
}

TEST(NextStepTest, AsksByTheDrivesNameAndHandsItOn) {
  // For a letter, the question names the root path, while the handed-on display text and OpenName
  // drop the trailing backslash. A disk is asked for by its display name and opened by its device
  // name.
  NextStep letter = DecideNext(Logical("D:\\"), "C:\\WINDOWS", kDisk0);
  EXPECT_EQ(letter.question, "Are you sure you want to ERASE D:\\?");
  EXPECT_EQ(letter.selection.displayText, "D:");
  EXPECT_EQ(letter.selection.deviceName, "");
  EXPECT_EQ(letter.selection.physical, 0);
  EXPECT_EQ(letter.selection.OpenName(), "D:");

  NextStep disk = DecideNext(Disk("PHYSICALDRIVE1", "DiskModel (74.53 GB)"), "C:\\WINDOWS", kDisk0);
  EXPECT_EQ(disk.question, "Are you sure you want to ERASE DiskModel (74.53 GB)?");
  EXPECT_EQ(disk.selection.displayText, "DiskModel (74.53 GB)");
  EXPECT_EQ(disk.selection.deviceName, "PHYSICALDRIVE1");
  EXPECT_EQ(disk.selection.physical, 1);
  EXPECT_EQ(disk.selection.OpenName(), "PHYSICALDRIVE1");
}

}  // namespace
}  // namespace blanquet
