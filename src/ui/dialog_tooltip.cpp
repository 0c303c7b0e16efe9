/*
 * Each call of the dialog's tooltip ignores its arguments and does nothing, and creating the tip
 * window always reports success.
 */
#include "ui/dialog_tooltip.h"

namespace blanquet {

bool DialogTooltip::CreateTipWindow(const CWnd&, bool) { return true; }
void DialogTooltip::SetDefaultTransparency(int) {}
void DialogTooltip::SetBackgroundColor(Colour) {}
void DialogTooltip::AddToolText(const CWnd&, const char*, const RECT*, UINT) {}
void DialogTooltip::RelayMouseMessage(const MSG*) {}

}  // namespace blanquet
