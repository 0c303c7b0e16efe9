/*
 * Turns what a run reports into what the erase dialog shows. FailureNotice picks the text shown
 * for a failed operation. EndSteps lists the dialog's actions at a run's end in order.
 * OnEraseEnded then plays those actions one by one.
 */
#include "ui/erase_messages.h"

namespace blanquet {

// Allocating, writing and flushing map to the write-failure notice. Any other operation gets
// nullptr, and DialogObserver::Failure then shows no box.
const char* FailureNotice(const EraseFailure& failure) {
  using Operation = EraseFailure::Operation;
  switch (failure.operation) {
    case Operation::Allocating:
    case Operation::Writing:
    case Operation::Flushing:
      return kWriteFailureNotice;
    case Operation::Opening:
    case Operation::Reading:
    case Operation::Verifying:
      break;
  }
  return nullptr;
}

std::vector<EndStep> EndSteps(const RunEnd& end) {
  using Action = EndStep::Action;
  // This step carries no text: kind Reset makes ShowStatus apply the Reset row instead of showing
  // a box.
  const EndStep reset{Action::Status, StatusKind::Reset, std::string()};
  const EndStep restore{Action::RestoreWindow, StatusKind::Reset, std::string()};
  const EndStep clear{Action::ClearProgress, StatusKind::Reset, std::string()};
  const std::string text = EndText(end);
  switch (end.outcome) {
    case EraseOutcome::Completed:
      // A completed run restores the window, shows the notice, resets the caption, and clears the
      // bar, in that order.
      return {restore, {Action::Status, StatusKind::Notice, text}, reset, clear};
    case EraseOutcome::Refused:
      switch (end.refusal) {
        case Refusal::CannotOpen:  // the progress controls are put back before the box
          return {reset, {Action::Status, StatusKind::Error, text}};
        case Refusal::Optical:
          return {{Action::Status, StatusKind::Notice, text}, reset};
        case Refusal::NoDiskGivenUp:
          return {{Action::Status, StatusKind::Abandoned, text}, reset};
        case Refusal::None:
        case Refusal::NoDisk:
        case Refusal::InvalidDevice:
          break;
      }
      break;
    case EraseOutcome::Failed:
    case EraseOutcome::Stopped:
      break;
  }
  // Failed and Stopped runs, and the refusals None, NoDisk and InvalidDevice, all end here: an
  // error box, then the Reset.
  return {{Action::Status, StatusKind::Error, text}, reset};
}

}  // namespace blanquet
