// The drive the user chose in the select-drive dialog, as the erase dialog
// receives it.
#pragma once

#include <cstdint>
#include <string>

namespace blanquet {

struct DriveSelection {
  // How the drive is named to the user: a disk's display name, or a drive
  // letter and its colon ("K:").
  std::string displayText;
  // The name after "\\.\" of a physical disk (PHYSICALDRIVE0); empty for a
  // drive letter, which is opened by its display text.
  std::string deviceName;
  std::int32_t physical = 0;

  // The name the writer opens, after "\\.\".
  const std::string& OpenName() const { return physical ? deviceName : displayText; }
};

}  // namespace blanquet
