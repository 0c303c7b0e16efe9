/*
 * The program's single application object registers itself in g_app. AfxWinMain finds it there,
 * stores the instance, calls InitInstance and then Run. A CResourceException becomes an error box.
 */
#include "framework/win/app.h"

#include "framework/win/exceptions.h"

namespace blanquet {
namespace {
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  // Only the object still registered clears g_app.
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
  MSG msg;
  // GetMessage returns 0 on WM_QUIT and -1 on error: the loop ends on both.
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return ExitInstance();
}

CWinApp* AfxGetApp() { return g_app; }

HINSTANCE AfxGetInstanceHandle() {
  // Falls back to the module handle while no instance is stored.
  return g_app && g_app->instance() ? g_app->instance() : ::GetModuleHandleA(nullptr);
}

void AfxThrowResourceException() { throw CResourceException(); }

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CWinApp* app = AfxGetApp();
  if (!app) return -1;
  app->instance_ = instance;
  try {
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
  } catch (const CResourceException& e) {
    // Ends the program with its reason instead of an abnormal end.
    ::MessageBoxA(nullptr, e.what(), app->title().c_str(), MB_ICONERROR | MB_OK);
    return -1;
  }
}

}  // namespace blanquet
