/*
 * Decides what the select-drive dialog's Next does: report that nothing is selected, report a
 * Windows refusal, or build the erase question together with the selection to hand on.
 */
#include "ui/next_step.h"

#include <optional>

namespace blanquet {

NextStep DecideNext(const DriveSelectionState& state, const WindowsPlace& windows) {
  NextStep step;
  if (state.selectedName.empty()) return step;
  if (std::optional<std::string> refusal =
          WindowsRefusal(state.selectedName, state.physical != 0, windows)) {
    step.kind = NextStep::Kind::Refused;
    step.text = *refusal;
    return step;
  }
  step.kind = NextStep::Kind::Ask;
  // A physical disk is named by its display name in the question; a volume is named by its
  // selected name.
  const std::string& name = state.physical ? state.selectedDisplayName : state.selectedName;
  step.text = std::string(kEraseQuestionStart) + " " + name + "?";
  if (state.physical) {
    step.selection = {state.selectedDisplayName, state.selectedName, 1};
  } else {
    // A volume hands on only the first two characters of its name, no device name, and physical 0.
    step.selection = {state.selectedName.substr(0, 2), std::string(), 0};
  }
  return step;
}

}  // namespace blanquet
