// blanquet-install-check: checks a folder that a release put on a Windows
// machine (the installed program folder, or the unpacked portable zip) the
// way a user meets it.
//
//   blanquet-install-check.exe FOLDER [PICTURE.bmp]
//
// Every shipped module carries the project's version; the skin module beside
// Blanquet.exe is one the program can use; Blanquet.exe started from FOLDER
// shows its first window and an About box with the version. PICTURE, when
// given, receives that first window.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/version.h"
#include "base/win/gdi.h"
#include "tests/e2e/driver.h"

using namespace e2e;

namespace {

constexpr double kStartSeconds = 90;  // WMI's first start in a new prefix is slow
constexpr double kStepSeconds = 20;

Report report;

// One value of a version resource's string table (US English, Unicode).
std::string VersionString(const std::vector<char>& block, const char* name) {
  const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!::VerQueryValueA(block.data(), key.c_str(), &value, &length) || length == 0) return "";
  return std::string(static_cast<const char*>(value));
}

void CheckVersion(const std::string& folder, const char* file) {
  const std::string path = folder + "\\" + file;
  const std::string what = std::string(file) + ": ";
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (!report.Check(size != 0, what + "has a version resource")) return;
  std::vector<char> block(size);
  if (!report.Check(::GetFileVersionInfoA(path.c_str(), 0, size, block.data()) != 0,
                    what + "its version resource reads")) {
    return;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  const bool hasFixed = ::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed),
                                         &length) &&
                        length >= sizeof *fixed;
  if (report.Check(hasFixed, what + "has fixed version numbers")) {
    const DWORD high = MAKELONG(BLANQUET_VERSION_MINOR, BLANQUET_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, BLANQUET_VERSION_PATCH);
    report.Check(fixed->dwFileVersionMS == high && fixed->dwFileVersionLS == low &&
                     fixed->dwProductVersionMS == high && fixed->dwProductVersionLS == low,
                 what + "file and product version " BLANQUET_VERSION ".0");
  }
  report.Equal(VersionString(block, "FileVersion"), BLANQUET_VERSION, what + "FileVersion");
  report.Equal(VersionString(block, "ProductVersion"), BLANQUET_VERSION, what + "ProductVersion");
  report.Equal(VersionString(block, "CompanyName"), "Kestrelle", what + "CompanyName");
  report.Equal(VersionString(block, "ProductName"), "Kestrelle Data Sanitizer",
               what + "ProductName");
  report.Equal(VersionString(block, "OriginalFilename"), file, what + "OriginalFilename");
}

// What skin activation looks for beside the program: a module with the
// style's name (string 5000) and its theme listing.
void CheckSkinBeside(const std::string& folder) {
  const std::string path = folder + "\\Voravaz.msstyles";
  blanquet::UniqueModule skin(::LoadLibraryExA(
      path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!report.Check(skin.Valid(), "Voravaz.msstyles beside Blanquet.exe loads")) return;
  char name[256] = {};
  ::LoadStringA(skin.Get(), 5000, name, sizeof name);
  report.Equal(name, "Voravaz", "the skin module's name");
  report.Check(::FindResourceA(skin.Get(), "THEMES_INI", "TEXTFILE") != nullptr,
               "the skin module holds its theme listing");
}

HWND WaitForWindow(DWORD pid, bool (*is)(HWND), double seconds) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND w : WindowsOf(pid)) {
          if (is(w)) found = w;
        }
        return found != nullptr;
      },
      seconds);
  return found;
}

void CheckProgramStarts(const std::string& folder, const std::string& picture) {
  Program app;
  if (!report.Check(app.Start(folder + "\\Blanquet.exe"), "Blanquet.exe starts")) return;
  HWND select = WaitForWindow(app.pid(), IsSelectDriveDialog, kStartSeconds);
  if (report.Check(select != nullptr, "its first window, the select-drive dialog, appears")) {
    report.Equal(TextOf(select), "Kestrelle Data Sanitizer", "the first window's title");
    if (!picture.empty()) {
      ::Sleep(500);  // let it finish painting
      report.Check(SaveWindowPicture(select, picture), "the first window's picture");
    }
    ::PostMessageA(select, WM_SYSCOMMAND, 0x10, 0);  // the system menu's About
    HWND about = nullptr;
    WaitUntil([&] { return (about = FindBox(app.pid())) != nullptr; }, kStepSeconds);
    if (report.Check(about != nullptr, "the About box opens")) {
      report.Equal(BoxText(about), "Blanquet Version " BLANQUET_VERSION_SHORT " ",
                   "the About box's version");
    }
  }
  app.Kill();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: blanquet-install-check FOLDER [PICTURE.bmp]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string picture = argc >= 3 ? argv[2] : "";
  for (const char* file : {"Blanquet.exe", "blanquet-erase.exe", "Voravaz.msstyles"}) {
    CheckVersion(folder, file);
  }
  CheckSkinBeside(folder);
  CheckProgramStarts(folder, picture);
  std::printf("%d checks, %d failed\n", report.checks(), report.failures());
  return report.failures() == 0 ? 0 : 1;
}
