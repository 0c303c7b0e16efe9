#include "drives/windows_refusal.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

const WindowsPlace kOnDisk0 = {"C:\\WINDOWS", std::vector<std::string>{"PHYSICALDRIVE0"}};
const WindowsPlace kDiskUnknown = {"C:\\WINDOWS", std::nullopt};

// The console names a device by what follows "\\.\"; it is judged as Next
// judges the same drive.
TEST(WindowsRefusal, ConsoleRefusesWhatNextRefuses) {
  struct Case {
    const char* device;
    WindowsPlace windows;
    const char* refusal;  // nullptr: may be erased
  };
  const Case cases[] = {
      {"C:", kOnDisk0, kWindowsDrive},
      {"c:", kOnDisk0, kWindowsDrive},
      {"C:\\", kOnDisk0, kWindowsDrive},
      {"K:", kOnDisk0, nullptr},
      {"PHYSICALDRIVE0", kOnDisk0, kWindowsDrive},
      {"PhysicalDrive0", kOnDisk0, kWindowsDrive},
      {"PHYSICALDRIVE1", kOnDisk0, nullptr},
      {"PHYSICALDRIVE1", kDiskUnknown, kWindowsDiskUnknown},
      {"K:", kDiskUnknown, nullptr},
      // Files, even on the Windows drive: a file holds no drive.
      {"C:\\images\\disk.img", kOnDisk0, nullptr},
      {"PHYSICALDRIVE1.img", kDiskUnknown, nullptr},
      {"Z:\\tmp\\disk.img", kDiskUnknown, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> refusal = ConsoleWindowsRefusal(c.device, c.windows);
    if (c.refusal) {
      EXPECT_EQ(refusal, std::optional<std::string>(c.refusal)) << c.device;
    } else {
      EXPECT_FALSE(refusal) << c.device;
    }
  }
}

}  // namespace
}  // namespace blanquet
