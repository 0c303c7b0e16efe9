#include "ui/erase_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blanquet {
namespace {

using Events = std::vector<std::string>;

// The steps as the user meets them: "Notice: text", "Reset", ...
Events Shown(const RunEnd& end) {
  Events shown;
  for (const EndStep& step : EndSteps(end)) {
    switch (step.action) {
      case EndStep::Action::RestoreWindow:
        shown.push_back("RestoreWindow");
        break;
      case EndStep::Action::ClearProgress:
        shown.push_back("ClearProgress");
        break;
      case EndStep::Action::Status: {
        const char* const names[] = {"", "Question", "Notice", "Error"};
        const int k = static_cast<int>(step.kind);
        if (step.kind == StatusKind::Reset) {
          shown.push_back("Reset");
        } else {
          shown.push_back(std::string(k <= 3 ? names[k] : "Abandoned") + ": " + step.text);
        }
        break;
      }
    }
  }
  return shown;
}

TEST(EraseMessages, EveryEndShowsItsBoxesInOrder) {
  using O = EraseOutcome;
  using R = Refusal;
  struct Case {
    EraseOutcome outcome;
    Refusal refusal;
    const char* device;
    Events shown;
  };
  const Case cases[] = {
      {O::Completed,
       R::None,
       "K:",
       {"RestoreWindow", "Notice: Erasing Completed Successfully", "Reset", "ClearProgress"}},
      // The progress controls go back before the box of a device that cannot be opened.
      {O::Refused, R::CannotOpen, "K:", {"Reset", "Error: Cannot Open Device"}},
      {O::Refused, R::Optical, "E:", {"Notice: Erasing of Optical Drives not Supported", "Reset"}},
      {O::Refused, R::NoDiskGivenUp, "A:", {"Abandoned: Erasing of drive A: aborted", "Reset"}},
      {O::Refused, R::NoDisk, "K:", {"Error: This Device Can't be Erased / No Disk", "Reset"}},
      {O::Refused, R::InvalidDevice, "K:", {"Error: Invalid Device", "Reset"}},
      {O::Failed, R::None, "K:", {"Error: Erasing of drive K: aborted", "Reset"}},
      {O::Stopped,
       R::None,
       "PHYSICALDRIVE1",
       {"Error: Erasing of drive PHYSICALDRIVE1 aborted", "Reset"}},
  };
  for (const Case& c : cases) {
    const RunEnd end{c.outcome, c.refusal, c.device};
    EXPECT_EQ(Shown(end), c.shown) << EndText(end);
  }
}

// The writing side's failures come with the notice; the read-back's are
// the console's alone.
TEST(EraseMessages, OnlyTheWritingSidesFailuresHaveANotice) {
  using Op = EraseFailure::Operation;
  for (Op op : {Op::Allocating, Op::Writing, Op::Flushing}) {
    EraseFailure failure;
    failure.operation = op;
    EXPECT_STREQ(FailureNotice(failure), "Device Write Failure\n") << OperationName(op);
  }
  for (Op op : {Op::Opening, Op::Reading, Op::Verifying}) {
    EraseFailure failure;
    failure.operation = op;
    EXPECT_EQ(FailureNotice(failure), nullptr) << OperationName(op);
  }
}

}  // namespace
}  // namespace blanquet
