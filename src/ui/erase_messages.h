// What the erase dialog shows for what a run tells it: the kinds of its
// status boxes, the notice of a failure, and the steps that show a run's
// end. The engine tells outcomes; these are the dialog's words for them.
#pragma once

#include <string>
#include <vector>

#include "erase/outcome.h"

namespace blanquet {

// The erase dialog's status boxes, and the Reset of its progress controls
// (WM_ERASESTATUS's wParam, for the boxes that come during a run).
enum class StatusKind : int {
  Question = 1,    // OK and Cancel; the answer comes back
  Notice = 2,      // OK, exclamation icon; the method radios are enabled again
  Error = 3,       // OK, stop icon
  Reset = 10,      // no box: the progress caption and percentage are reset
  Abandoned = 11,  // OK, stop icon; the method radios are enabled again
};

constexpr const char* kWriteFailureNotice = "Device Write Failure\n";

// The notice the dialog shows when a run fails on the writing side (a
// pattern buffer, a write, the flush); nullptr for the read-back's
// failures, which the dialog's runs never meet.
const char* FailureNotice(const EraseFailure& failure);

// One thing the dialog does at a run's end.
struct EndStep {
  enum class Action {
    RestoreWindow,  // shown normally, if it was minimised
    Status,         // the box of `kind` with `text`, or the Reset
    ClearProgress,  // the bar to 0, the percentage text to blanks
  };
  Action action = Action::Status;
  StatusKind kind = StatusKind::Reset;
  std::string text;
};

// The steps of a run's end, in the order the user sees them.
std::vector<EndStep> EndSteps(const RunEnd& end);

}  // namespace blanquet
