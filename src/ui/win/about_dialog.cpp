/*
 * Builds the About box and wires it to the system menu of each main dialog. AddAboutItem adds the
 * menu item. HandleAboutCommand runs the box when that command arrives.
 */
#include "ui/win/about_dialog.h"

#include "framework/win/app.h"
#include "ui/resource.h"

namespace blanquet {

AboutDialog::AboutDialog() : CDialog(IDD_ABOUTBOX) {}

void AddAboutItem(const CWnd& dialog) {
  char text[256] = {};
  ::LoadStringA(AfxGetInstanceHandle(), IDS_ABOUTBOX, text, sizeof text);
  HMENU menu = dialog.GetSystemMenu(false);
  // If the string resource is missing or empty, no separator or item is added.
  if (!menu || text[0] == '\0') return;
  ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  ::AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, text);
}

bool HandleAboutCommand(WPARAM command) {
  // The low four bits of a system command are masked off, so 0x0013 still matches 0x0010.
  if ((command & 0xFFF0) != IDM_ABOUTBOX) return false;
  AboutDialog about;
  about.DoModal();
  return true;
}

}  // namespace blanquet
