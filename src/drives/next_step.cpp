#include "drives/next_step.h"

#include <cctype>

namespace blanquet {
namespace {

bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool HoldsWindows(const DriveSelectionState& state, const std::string& windowsDirectory,
                  const std::optional<std::vector<std::string>>& windowsDisks) {
  if (state.physical) {
    if (!windowsDisks) return true;  // unknown: no disk is safe to offer
    for (const std::string& disk : *windowsDisks) {
      if (SameLetters(disk, state.selectedName)) return true;
    }
    return false;
  }
  // A drive letter: the first character of its root path against the
  // Windows directory's, whatever their case.
  return !windowsDirectory.empty() &&
         SameLetters(state.selectedName.substr(0, 1), windowsDirectory.substr(0, 1));
}

}  // namespace

NextStep DecideNext(const DriveSelectionState& state, const std::string& windowsDirectory,
                    const std::optional<std::vector<std::string>>& windowsDisks) {
  NextStep step;
  if (state.selectedName.empty()) return step;
  if (HoldsWindows(state, windowsDirectory, windowsDisks)) {
    step.kind = NextStep::Kind::WindowsDrive;
    return step;
  }
  step.kind = NextStep::Kind::Ask;
  const std::string& name = state.physical ? state.selectedDisplayName : state.selectedName;
  step.question = std::string(kEraseQuestionStart) + " " + name + "?";
  if (state.physical) {
    step.selection = {state.selectedDisplayName, state.selectedName, 1};
  } else {
    step.selection = {state.selectedName.substr(0, 2), std::string(), 0};
  }
  return step;
}

}  // namespace blanquet
