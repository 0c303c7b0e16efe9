// Blanquet.exe: Kestrelle Data Sanitizer.
#include <windows.h>

#include "app/erase_app.h"
#include "framework/win/app.h"

namespace {
// Constructed before WinMain runs, so the program's single EraseApp exists once AfxWinMain starts.
blanquet::EraseApp theApp;
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  // The result of WinMain is the process exit code.
  return blanquet::AfxWinMain(instance, previous, commandLine, show);
}
