// The application object: one per program, created before start-up. The
// framework's entry calls its InitInstance once; when that returns false the
// program ends, otherwise the main thread's message loop runs.
#pragma once

#include <windows.h>

#include <string>

#include "framework/win/wnd.h"

namespace blanquet {

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  // The main thread's message loop, until WM_QUIT; returns ExitInstance().
  virtual int Run();
  virtual int ExitInstance() { return 0; }

  HINSTANCE instance() const { return instance_; }
  CWnd* main_window() const { return mainWindow_; }
  void set_main_window(CWnd* window) { mainWindow_ = window; }
  const std::string& help_file_path() const { return helpFilePath_; }
  void set_help_file_path(std::string path) { helpFilePath_ = std::move(path); }
  // The title of the framework's own message boxes.
  const std::string& title() const { return title_; }
  void set_title(std::string title) { title_ = std::move(title); }

 private:
  friend int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int);
  HINSTANCE instance_ = nullptr;
  CWnd* mainWindow_ = nullptr;
  std::string helpFilePath_;
  std::string title_;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

// The body of WinMain.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

}  // namespace blanquet
