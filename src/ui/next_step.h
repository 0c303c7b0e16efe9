// What the select-drive dialog's Next does with the selection: refuse it,
// or ask the erase question and hand the drive on.
#pragma once

#include <string>

#include "drives/drive_info.h"
#include "drives/drive_selection.h"
#include "drives/windows_refusal.h"

namespace blanquet {

constexpr const char* kSelectDevice = "Please Select a Device/Drive";
constexpr const char* kEraseQuestionStart = "Are you sure you want to ERASE";

struct NextStep {
  enum class Kind {
    NothingSelected,  // "Please Select a Device/Drive"
    Refused,          // the drive holds Windows: `text` says why
    Ask,              // `text` is the erase question; on Yes the erase dialog gets `selection`
  };
  Kind kind = Kind::NothingSelected;
  std::string text;
  DriveSelection selection;
};

NextStep DecideNext(const DriveSelectionState& state, const WindowsPlace& windows);

}  // namespace blanquet
