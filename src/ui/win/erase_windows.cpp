/*
 * Applies one row of the control table to real windows. Each switch becomes an EnableWindow call,
 * each non-null text a SetWindowText call, and the percentage's visibility a ShowWindow call.
 */
#include "ui/win/erase_windows.h"

namespace blanquet {
namespace {

void SetEnabled(HWND window, Switch s) {
  if (s != Switch::Keep) ::EnableWindow(window, s == Switch::On);
}

}  // namespace

void EraseWindows::Apply(EraseEvent event) const {
  const EraseControlsChange& change = ChangeFor(event);
  // A single switch covers all nine radios.
  for (HWND radio : radios) SetEnabled(radio, change.radios);
  SetEnabled(erase, change.erase);
  SetEnabled(previous, change.previous);
  SetEnabled(stop, change.stop);
  SetEnabled(exit, change.exit);
  if (change.caption) ::SetWindowTextA(caption, change.caption);
  if (change.percentText) ::SetWindowTextA(percent, change.percentText);
  // Keep leaves the percentage text shown or hidden as it was.
  if (change.percentVisible != Switch::Keep) {
    ::ShowWindow(percent, change.percentVisible == Switch::On ? SW_SHOW : SW_HIDE);
  }
}

}  // namespace blanquet
