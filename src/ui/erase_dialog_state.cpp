/*
 * Keeps the erase dialog's control changes as a table with one row per event, and applies a row to
 * a plain model of the controls. ChangeFor finds an event's row by a linear scan. Apply copies
 * each Switch that is not Keep into its flag, and each non-null text into its string.
 * EraseWindows::Apply reads the same rows for the real windows, so one edit to a row changes both.
 * ControlAtPoint hit-tests child rectangles for help requests.
 */
#include "ui/erase_dialog_state.h"

namespace blanquet {
namespace {

constexpr Switch K = Switch::Keep, On = Switch::On, Off = Switch::Off;

// event, radios, erase, previous, stop, exit, percent shown, caption, percent text
constexpr EraseControlsChange kChanges[] = {
    {EraseEvent::EraseConfirmed, Off, Off, Off, On, K, On, kErasingCaption, nullptr},
    {EraseEvent::StopConfirmed, On, On, On, Off, K, Off, kProgressCaption, nullptr},
    {EraseEvent::ExitConfirmed, K, K, On, Off, K, Off, nullptr, nullptr},
    {EraseEvent::PreviousPressed, K, K, K, K, Off, K, nullptr, nullptr},
    {EraseEvent::Notice, On, K, K, K, K, K, nullptr, nullptr},
    {EraseEvent::Abandoned, On, K, K, K, K, K, nullptr, nullptr},
    {EraseEvent::Reset, K, K, K, K, K, Off, kProgressCaption, nullptr},
    {EraseEvent::RunEnded, K, On, On, Off, K, K, nullptr, kIdlePercentText},
};

void Set(Switch s, bool& value) {
  if (s != Switch::Keep) value = s == Switch::On;
}

}  // namespace

const EraseControlsChange& ChangeFor(EraseEvent event) {
  for (const EraseControlsChange& change : kChanges) {
    if (change.event == event) return change;
  }
  // The table has one row for each of the eight enumerators, so this fallback to the
  // EraseConfirmed row is not reached for a valid event.
  return kChanges[0];  // every event has its row
}

void Apply(const EraseControlsChange& change, EraseControls& controls) {
  Set(change.radios, controls.radios);
  Set(change.erase, controls.erase);
  Set(change.previous, controls.previous);
  Set(change.stop, controls.stop);
  Set(change.exit, controls.exit);
  Set(change.percentVisible, controls.percentVisible);
  // Null texts are skipped: the Reset row sets the caption to "Progress" but leaves the percentage
  // text as it is.
  if (change.caption) controls.caption = change.caption;
  if (change.percentText) controls.percentText = change.percentText;
}

int ControlAtPoint(const std::vector<ChildControl>& children, Point mouse) {
  for (const ChildControl& child : children) {
    // Ids of -1 and 0xFFFF are skipped, so a label lying over a control does not take the request.
    if (child.id == -1 || child.id == 0xFFFF) continue;
    if (child.screenRect.Contains(mouse)) return child.id;
  }
  // 0 tells OnHelpInfo that no control was found, and it shows no help.
  return 0;
}

}  // namespace blanquet
