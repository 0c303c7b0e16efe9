// What the select-drive dialog's Next does with the selection: refuse it,
// or ask the erase question and hand the drive on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drives/drive_info.h"
#include "erase/drive_selection.h"

namespace blanquet {

constexpr const char* kSelectDevice = "Please Select a Device/Drive";
constexpr const char* kWindowsDrive = "Drive containing Operating System cannot be Erased.";
constexpr const char* kEraseQuestionStart = "Are you sure you want to ERASE";

struct NextStep {
  enum class Kind {
    NothingSelected,  // "Please Select a Device/Drive"
    WindowsDrive,     // "Drive containing Operating System cannot be Erased."
    Ask,              // the erase question; on Yes the erase dialog gets `selection`
  };
  Kind kind = Kind::NothingSelected;
  std::string question;
  DriveSelection selection;
};

// `windowsDirectory` is the Windows directory (C:\WINDOWS); `windowsDisks`
// the device names of the physical disks its volume lies on (PHYSICALDRIVE0),
// or nothing when they could not be found out. A drive letter is refused
// when it is the Windows directory's letter; a physical disk when it holds
// the Windows volume, and every physical disk when that is unknown.
NextStep DecideNext(const DriveSelectionState& state, const std::string& windowsDirectory,
                    const std::optional<std::vector<std::string>>& windowsDisks);

}  // namespace blanquet
