/*
 * Points the dialog's skin at the style file beside the running program, and loads the program
 * icon only when activating that file succeeded.
 */
#include "ui/win/skin_activation.h"

#include "base/paths.h"
#include "framework/win/app.h"
#include "skin/win/activation.h"
#include "ui/resource.h"

namespace blanquet {

void ActivateSkin(DialogSkin* skin) {
  char program[MAX_PATH] = {};
  ::GetModuleFileNameA(AfxGetInstanceHandle(), program, MAX_PATH);
  skin->modulePath = BesideProgram(program, "Voravaz.msstyles");
  if (ActivateSkinFile(skin->modulePath, skin->themes)) {
    skin->icon = ::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_PROGRAM));
  }
}

}  // namespace blanquet
