// The refusal of the drive that holds Windows: the select-drive dialog's
// Next and the console tool refuse it with the same decision and texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace blanquet {

constexpr const char* kWindowsDrive = "Drive containing Operating System cannot be Erased.";
constexpr const char* kWindowsDiskUnknown =
    "Disk containing Operating System could not be identified.\n"
    "Physical Drives cannot be Erased.";

// Where Windows is: `directory` the Windows directory (C:\WINDOWS), `disks`
// the device names of the physical disks its volume lies on (PHYSICALDRIVE0),
// or nothing when they could not be found out.
struct WindowsPlace {
  std::string directory;
  std::optional<std::vector<std::string>> disks;
};

// The refusal of a drive that holds Windows, or nothing when it may be
// erased. A drive letter (its root path C:\, or C:) is refused when it is
// the Windows directory's letter; a physical disk (its device name) when it
// holds the Windows volume, and, with a text of its own, every physical
// disk when the disks of that volume are not known.
std::optional<std::string> WindowsRefusal(const std::string& name, bool physical,
                                          const WindowsPlace& windows);

// The same for a device as the console names it, after "\\.\": a drive
// letter ("K:" or "K:\") or a physical disk (PHYSICALDRIVE1); any other name
// is a file, which holds no drive.
std::optional<std::string> ConsoleWindowsRefusal(const std::string& deviceName,
                                                 const WindowsPlace& windows);

}  // namespace blanquet
