// skin-gallery: the control gallery drawn with a skin file, to look at.
//
//   skin-gallery SKINFILE [--picture DIR]
//
// Without --picture it stays until the gallery is closed. With it, it saves
// DIR\gallery.bmp (the dialog) and DIR\gallery-popup.bmp (the scrolling
// window) and ends.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "skin/win/skin_manager.h"
#include "tests/e2e/driver.h"
#include "tests/skin/win/gallery/gallery.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: skin-gallery SKINFILE [--picture DIR]\n");
    return 2;
  }
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                     ICC_USEREX_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  blanquet::SkinManager& skin = blanquet::SkinManager::Get();
  if (!skin.LoadSkin(argv[1], "")) {
    std::fprintf(stderr, "skin-gallery: cannot load %s\n", argv[1]);
    return 1;
  }
  blanquet::gallery::Notes notes;
  blanquet::gallery::Windows windows =
      blanquet::gallery::Create(::GetModuleHandleA(nullptr), POINT{20, 20}, &notes);
  if (argc >= 4 && std::string(argv[2]) == "--picture") {
    const std::string dir = argv[3];
    // The activation moves once the program has the foreground, so that
    // the gallery shows its active caption.
    ::SetForegroundWindow(windows.popup);
    ::SetForegroundWindow(windows.dialog);
    for (int i = 0; i < 20; ++i) {  // a moment to settle and paint
      blanquet::gallery::Pump();
      ::Sleep(25);
    }
    const bool saved = e2e::SaveWindowPicture(windows.dialog, dir + "\\gallery.bmp") &&
                       e2e::SaveWindowPicture(windows.popup, dir + "\\gallery-popup.bmp");
    blanquet::gallery::Destroy(windows);
    return saved ? 0 : 1;
  }
  MSG msg;
  while (::IsWindow(windows.dialog) && ::GetMessageA(&msg, nullptr, 0, 0)) {
    if (!::IsDialogMessageA(windows.dialog, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  return 0;
}
