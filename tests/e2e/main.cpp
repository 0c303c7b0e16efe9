// blanquet-e2e: runs the real Blanquet.exe under Wine as a user would and
// checks what the user sees, from start-up to the end of the program.
//
//   blanquet-e2e.exe BLANQUET_EXE IMAGE [--standard | --shots DIR | --time-erase |
//                                        --damaged-skins]
//
// IMAGE is the Linux path of the scratch image that the prefix maps as
// drive K:. With --shots it only takes the pictures of both dialogs (the
// erase dialog also during a run), the About box and a message box, as
// select-drive.bmp, erase.bmp, erase-running.bmp, about.bmp and
// message-box.bmp in the Linux folder DIR, and of each dialog with a tip
// shown, as select-tip.bmp and erase-tip.bmp. With --time-erase it erases K:
// once with Fast Zero Write and prints the seconds from the answer to the
// erase question to the completion box (bench/gui-vs-console/run). With
// --damaged-skins it runs a copy of the program beside each damaged copy of
// its skin file (cut short at each place of the table, or with bitmaps it
// cannot decode), in folders beside IMAGE, each once to the erase dialog
// and back and to its end.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <psapi.h>

#include "erase/patterns.h"
#include "skin/pe_imports.h"
#include "tests/gui_counts.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/tips.h"
#include "tests/skin/module_damage.h"

using namespace e2e;
using blanquet::testing::CountGuiObjects;
using blanquet::testing::GuiCounts;

namespace {

constexpr const char* kTitle = "Kestrelle Data Sanitizer";
constexpr double kStartSeconds = 90;  // the first start of WMI in a new prefix is slow
constexpr double kStepSeconds = 20;
constexpr double kRunSeconds = 240;
constexpr int kRoundTrips = 50;
constexpr int kLevelTrips = 20;  // round trips over which nothing may leak
constexpr const char* kEraseQuestionText =
    "This operation will permanently destroy all the data. \n\n Data will not be recoverable "
    "after this operation.\n\n Are you sure you want to proceed?";

Report report;
Program app;
Program second;  // the copy that must be refused

HWND WaitForWindow(DWORD pid, bool (*is)(HWND), double seconds) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        for (HWND w : WindowsOf(pid)) {
          if (is(w)) {
            found = w;
            return true;
          }
        }
        return false;
      },
      seconds);
  return found;
}

HWND WaitForBox(DWORD pid, double seconds = kStepSeconds) {
  HWND box = nullptr;
  WaitUntil([&] { return (box = FindBox(pid)) != nullptr; }, seconds);
  return box;
}

// Clicks a button of a box and waits for the box to go. A click that the
// box did not take (it was still coming up) is repeated.
void Answer(HWND box, int button, const std::string& what) {
  HWND control = ::GetDlgItem(box, button);
  if (!control) report.Fatal(what + ": the box has no button " + std::to_string(button));
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!IsVisible(box)) return;
    ClickWindow(control);
    if (WaitUntil([&] { return !IsVisible(box); }, kStepSeconds / 3)) return;
  }
  report.Fatal(what + ": the box stayed after its button was clicked");
}

// Waits for a message box, checks its title and text, and answers it.
void ExpectBox(const std::string& text, int button, const std::string& what,
               double seconds = kStepSeconds) {
  HWND box = WaitForBox(app.pid(), seconds);
  if (!box) report.Fatal(what + ": no message box \"" + text + "\"");
  report.Equal(TextOf(box), kTitle, what + ": the box's title");
  report.Equal(BoxText(box), text, what);
  Answer(box, button, what);
}

void Click(HWND dialog, int id, const std::string& what) {
  HWND control = ::GetDlgItem(dialog, id);
  if (!IsVisible(control) || !IsEnabled(control)) {
    report.Fatal(what + ": control " + std::to_string(id) + " is not there to click");
  }
  ClickWindow(control);
}

int Percent(HWND erase) {
  const std::string text = TextOf(::GetDlgItem(erase, 1012));
  if (text.empty() || text.back() != '%' || text[0] < '0' || text[0] > '9') return -1;
  return std::atoi(text.c_str());
}

bool WaitForPercentAbove(HWND erase, int percent, double seconds) {
  return WaitUntil([&] { return Percent(erase) > percent; }, seconds);
}

std::string DosPath(const std::string& unixPath) {
  std::string path = "Z:" + unixPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

ULONGLONG WriteTime(const std::string& path) {
  HANDLE file = ::CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  FILETIME written{};
  ::GetFileTime(file, nullptr, nullptr, &written);
  ::CloseHandle(file);
  return (ULONGLONG(written.dwHighDateTime) << 32) | written.dwLowDateTime;
}

// True when every 1024-byte block of the image is the random block.
bool ImageHoldsRandomBlock(const std::string& path, std::string* why) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    *why = "cannot open " + path;
    return false;
  }
  const auto& block = blanquet::RandomBlock();
  std::vector<unsigned char> buffer(1 << 20);
  unsigned long long offset = 0;
  size_t got;
  bool same = true;
  while (same && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
    for (size_t i = 0; i < got; ++i) {
      if (buffer[i] != block[(offset + i) % block.size()]) {
        *why = "byte " + std::to_string(offset + i) + " differs";
        same = false;
        break;
      }
    }
    offset += got;
  }
  std::fclose(in);
  if (same && offset == 0) {
    *why = "the image is empty";
    return false;
  }
  return same;
}

std::vector<HWND> MethodRadios(HWND erase) {
  std::vector<HWND> radios;
  for (int id = 1055; id <= 1063; ++id) radios.push_back(::GetDlgItem(erase, id));
  return radios;
}

bool AllEnabled(const std::vector<HWND>& windows, bool enabled) {
  for (HWND w : windows) {
    if (IsEnabled(w) != enabled) return false;
  }
  return true;
}

// The worker's reset at the end of a run: Erase back, Stop gone.
void WaitForRunEnd(HWND erase) {
  WaitUntil(
      [&] {
        return IsEnabled(::GetDlgItem(erase, 1028)) && !IsEnabled(::GetDlgItem(erase, 1013));
      },
      kStepSeconds);
}

// The erase dialog's controls once a run has ended with a box that gives
// the radios back (a completion, or a stop).
void CheckIdleControls(HWND erase, const std::string& when) {
  report.Check(AllEnabled(MethodRadios(erase), true), when + ": the method radios are enabled");
  report.Check(IsEnabled(::GetDlgItem(erase, 1028)), when + ": Erase is enabled");
  report.Check(IsEnabled(::GetDlgItem(erase, 1009)), when + ": Previous is enabled");
  report.Check(!IsEnabled(::GetDlgItem(erase, 1013)), when + ": Stop is disabled");
  report.Equal(TextOf(::GetDlgItem(erase, 1065)), "Progress", when + ": the caption");
  report.Check(!IsVisible(::GetDlgItem(erase, 1012)), when + ": the percentage is hidden");
}

// Waits for the help viewer's window, checks its title and closes it.
bool HelpWindowOpens() {
  HWND help = nullptr;
  WaitUntil(
      [&] {
        for (HWND w : WindowsOf(app.pid())) {
          if (ClassOf(w) == "HH Parent") help = w;
        }
        return help != nullptr;
      },
      kStepSeconds);
  if (!help) return false;
  const bool titled = TextOf(help) == "Kestrelle Data Sanitizer Help";
  ::PostMessageA(help, WM_CLOSE, 0, 0);
  WaitUntil([&] { return !IsVisible(help); }, kStepSeconds);
  return titled;
}

// Whether some import of `library` in the module `module` of `process`
// leads into the process's own program file.
bool ImportsLeadInto(HANDLE process, const char* module, const char* library) {
  HMODULE modules[512];
  DWORD needed = 0;
  if (!::EnumProcessModules(process, modules, sizeof modules, &needed)) return false;
  MODULEINFO program{}, target{};
  bool found = false;
  for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 512; ++i) {
    char name[MAX_PATH] = {};
    ::GetModuleBaseNameA(process, modules[i], name, MAX_PATH);
    if (i == 0) ::GetModuleInformation(process, modules[i], &program, sizeof program);
    if (_stricmp(name, module) == 0) {
      found = ::GetModuleInformation(process, modules[i], &target, sizeof target) != 0;
    }
  }
  if (!found) return false;
  std::vector<std::uint8_t> image(target.SizeOfImage);
  SIZE_T read = 0;
  ::ReadProcessMemory(process, target.lpBaseOfDll, image.data(), image.size(), &read);
  const auto first = reinterpret_cast<std::uintptr_t>(program.lpBaseOfDll);
  const std::uintptr_t last = first + program.SizeOfImage;
  bool leads = false;
  blanquet::ForEachImportSlot(image.data(), read, library,
                              [&](std::size_t, std::uint64_t value) {
                                leads = leads || (value >= first && value < last);
                              });
  return leads;
}

HWND FindSelectDialog(double seconds) {
  HWND select = WaitForWindow(app.pid(), IsSelectDriveDialog, seconds);
  if (!select) report.Fatal("the select-drive dialog appears");
  return select;
}

// The select-drive dialog gives its Exit button back once a box of Next has
// been answered.
bool ExitComesBack(HWND select) {
  return WaitUntil([&] { return IsEnabled(::GetDlgItem(select, 1030)); }, kStepSeconds);
}

// Selects a tree item by its text under a root, with the mouse.
void SelectDrive(HWND select, const std::string& text) {
  RemoteTree tree(app.process(), ::GetDlgItem(select, 1028));
  const HTREEITEM logical = tree.Sibling(tree.Root());
  for (HTREEITEM item : tree.Children(logical)) {
    if (tree.Text(item) != text) continue;
    bool selected = false;
    for (int attempt = 0; attempt < 3 && !selected; ++attempt) {
      tree.Click(item);
      selected = WaitUntil([&] { return tree.Selected() == item; }, kStepSeconds / 3);
    }
    if (!selected) report.Fatal("clicking " + text + " selects it");
    HWND list = ::GetDlgItem(select, 1029);
    WaitUntil(
        [&] {
          const auto rows = ListRows(list);
          return !rows.empty() && rows[0].rfind("Drive Type:", 0) == 0;
        },
        kStepSeconds);
    return;
  }
  report.Fatal("the tree has the drive " + text);
}

HWND OpenEraseDialog(HWND select) {
  SelectDrive(select, "K:\\");
  Click(select, 1009, "Next");
  ExpectBox("Are you sure you want to ERASE K:\\?", IDYES, "Next on K:\\ asks");
  HWND erase = WaitForWindow(app.pid(), IsEraseDialog, kStepSeconds);
  if (!erase) report.Fatal("Yes opens the erase dialog");
  return erase;
}

// A dialog and the tip of one of its controls.
void TakeTipShot(HWND dialog, int control, const std::string& path) {
  HWND tip = RestOn(app.pid(), ::GetDlgItem(dialog, control), kStepSeconds);
  if (!report.Check(tip != nullptr, "a tip for the picture")) return;
  ::Sleep(300);
  RECT both, tipRect;
  ::GetWindowRect(dialog, &both);
  ::GetWindowRect(tip, &tipRect);
  ::UnionRect(&both, &both, &tipRect);
  report.Check(SaveScreenPicture(both, path), "the picture of a tip");
  MovePointer(POINT{0, 0});
  WaitUntil([&] { return VisibleTip(app.pid()) == nullptr; }, kStepSeconds);
}

// A select-drive dialog as it must come up, every time: its title, its
// help icon, the tree with its roots, the disks and every drive letter, the
// first disk selected and its information in the list. `which` names it.
void CheckSelectDriveDialog(HWND select, const std::string& which) {
  const std::string of = which + ": ";
  report.Equal(TextOf(select), kTitle, of + "the title");
  HWND help = ::GetDlgItem(select, 136);
  report.Check(IsVisible(help) && ::SendMessageA(help, STM_GETICON, 0, 0) != 0,
               of + "the help icon is there");
  RemoteTree tree(app.process(), ::GetDlgItem(select, 1028));
  const HTREEITEM physical = tree.Root();
  const HTREEITEM logical = tree.Sibling(physical);
  report.Equal(tree.Text(physical), "Physical Drives", of + "the first root");
  report.Equal(tree.Text(logical), "Logical Drives", of + "the second root");
  report.Check(tree.Bold(physical) && tree.Bold(logical), of + "both roots are bold");
  report.Check(!tree.Sibling(logical), of + "there are only two roots");
  const auto disks = tree.Children(physical);
  report.Check(!disks.empty(), of + "Wine's disk is under Physical Drives");
  for (HTREEITEM disk : disks) {
    const std::string text = tree.Text(disk);
    report.Check(text.size() > 5 && (text.find(" GB)") != std::string::npos ||
                                     text.find(" MB)") != std::string::npos),
                 of + "a disk shows its model and size: " + text);
  }
  std::vector<std::string> letters;
  const DWORD mask = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (mask & (1u << i)) letters.push_back(std::string(1, char('A' + i)) + ":\\");
  }
  std::vector<std::string> shown;
  for (HTREEITEM item : tree.Children(logical)) shown.push_back(tree.Text(item));
  std::string list;
  for (const auto& s : shown) list += s + " ";
  report.Check(shown == letters, of + "Logical Drives lists every drive letter in order: " + list);
  report.Check(!disks.empty() && tree.Selected() == disks[0], of + "the first disk is selected");
  const auto rows = ListRows(::GetDlgItem(select, 1029));
  report.Check(!rows.empty() && rows[0] == "Drive Information",
               of + "the list shows the first disk's information: " +
                   (rows.empty() ? std::string("no rows") : rows[0]));
}

// The program's GDI and USER objects once the dialog `select` is drawn and
// the program waits for input.
GuiCounts SettledGuiCounts(HWND select) {
  ::WaitForInputIdle(app.process(), 5000);
  ::RedrawWindow(select, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  DWORD_PTR ignored = 0;
  ::SendMessageTimeoutA(select, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
  ::Sleep(300);
  return CountGuiObjects(app.process());
}

// The user who changes their mind, `times` over: K:\, Next, Yes, and
// Previous. Every screen is a new dialog; returns the last select-drive
// dialog.
HWND GoBackAndForth(HWND select, int times) {
  for (int i = 1; i <= times; ++i) {
    const std::string trip = "round trip " + std::to_string(i) + ": ";
    HWND erase = OpenEraseDialog(select);
    if (!WaitUntil([&] { return !::IsWindow(select); }, kStepSeconds)) {
      report.Fatal(trip + "the select-drive dialog is gone once the erase dialog shows");
    }
    Click(erase, 1009, "Previous");
    HWND next = nullptr;
    WaitUntil(
        [&] {
          next = WaitForWindow(app.pid(), IsSelectDriveDialog, 0);
          return next && !::IsWindow(erase);
        },
        kStartSeconds);
    if (!next || ::IsWindow(erase)) {
      report.Fatal(trip + "Previous ends the erase dialog and shows a new select-drive dialog");
    }
    select = next;
  }
  return select;
}


int TakeShots(const std::string& exe, const std::string& dir) {
  MovePointer(POINT{0, 0});  // off the dialogs, where no tip comes
  if (!app.Start(exe)) report.Fatal("Blanquet.exe starts");
  HWND select = FindSelectDialog(kStartSeconds);
  ::Sleep(500);  // let it finish painting
  report.Check(SaveWindowPicture(select, dir + "\\select-drive.bmp"), "the select-drive picture");
  TakeTipShot(select, 1009, dir + "\\select-tip.bmp");
  ::PostMessageA(select, WM_SYSCOMMAND, 0x10, 0);
  if (HWND about = WaitForBox(app.pid())) {
    ::Sleep(300);
    report.Check(SaveWindowPicture(about, dir + "\\about.bmp"), "the About picture");
    Answer(about, IDOK, "the About box's OK");
  }
  HWND erase = OpenEraseDialog(select);
  MovePointer(POINT{0, 0});
  ::Sleep(700);
  report.Check(SaveWindowPicture(erase, dir + "\\erase.bmp"), "the erase picture");
  TakeTipShot(erase, 1028, dir + "\\erase-tip.bmp");
  // A run of Gutmann's passes on K:, with its question box on the way,
  // pictured a little way in and then stopped.
  Click(erase, 1062, "Peter Guttman");
  Click(erase, 1028, "Erase");
  if (HWND box = WaitForBox(app.pid())) {
    ::Sleep(300);
    report.Check(SaveWindowPicture(box, dir + "\\message-box.bmp"), "the message box picture");
    Answer(box, IDYES, "Erase asks first");
    MovePointer(POINT{0, 0});  // no tip in the running picture
  }
  if (WaitForPercentAbove(erase, 2, kRunSeconds)) {
    report.Check(SaveWindowPicture(erase, dir + "\\erase-running.bmp"), "the running picture");
  }
  Click(erase, 1013, "Stop");
  ExpectBox("Do You Really Want To Stop?", IDYES, "Stop asks");
  ExpectBox("Erasing of drive K: aborted", IDOK, "Yes ends the run");
  app.Kill();
  return report.failures() == 0 ? 0 : 1;
}

// One erase of K: with Fast Zero Write, timed as a user sees it: from the
// Yes to the erase question until the completion box shows.
int TimeErase(const std::string& exe) {
  if (!app.Start(exe)) report.Fatal("Blanquet.exe starts");
  HWND erase = OpenEraseDialog(FindSelectDialog(kStartSeconds));
  Click(erase, 1028, "Erase");
  HWND box = WaitForBox(app.pid());
  if (!box || BoxText(box) != kEraseQuestionText) report.Fatal("Erase asks first");
  Answer(box, IDYES, "Erase asks first");
  LARGE_INTEGER frequency, start, end;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  HWND done = nullptr;
  for (;;) {
    done = FindBox(app.pid());
    if (done && IsVisible(done)) break;
    ::Sleep(1);
  }
  ::QueryPerformanceCounter(&end);
  if (BoxText(done) != "Erasing Completed Successfully") report.Fatal("the erase completes");
  std::printf("gui_seconds %.3f\n", double(end.QuadPart - start.QuadPart) / frequency.QuadPart);
  app.Kill();
  return 0;
}

// The program beside each damaged copy of its skin file: it comes up with
// its drive tree, drawn by the skin only where the copy is whole (cut only
// past its last section), goes to the erase dialog and back, and ends when
// Exit is answered Yes.
int RunDamagedSkins(const std::string& exe, const std::string& work) {
  const std::string folder = exe.substr(0, exe.find_last_of("\\/") + 1);
  blanquet::testing::Bytes module;
  if (!blanquet::testing::ReadFileBytes(folder + "Voravaz.msstyles", module)) {
    report.Fatal("the skin file beside " + exe + " can be read");
  }
  struct Case {
    std::string what;
    blanquet::testing::Bytes bytes;
    bool skinned;
  };
  std::vector<Case> cases;
  for (const auto& cut : blanquet::testing::ModuleCuts(module)) {
    cases.push_back({"cut " + cut.where,
                     blanquet::testing::Bytes(module.begin(), module.begin() + cut.length),
                     !blanquet::testing::CutIsRefused(module, cut.length)});
  }
  for (auto damage :
       {blanquet::testing::BitmapDamage::kHuge, blanquet::testing::BitmapDamage::kEmpty,
        blanquet::testing::BitmapDamage::kColourTable}) {
    cases.push_back({blanquet::testing::DamageName(damage),
                     blanquet::testing::DamageBitmaps(module, damage), false});
  }
  if (cases.size() != 9) report.Fatal("the table has six cuts and three damages");
  MovePointer(POINT{0, 0});  // off the dialogs, where no tip comes
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string dir = work + "\\damaged-skin-" + std::to_string(i);
    ::CreateDirectoryA(dir.c_str(), nullptr);
    const std::string copy = dir + "\\Blanquet.exe";
    if (!::CopyFileA(exe.c_str(), copy.c_str(), FALSE) ||
        !blanquet::testing::WriteFileBytes(dir + "\\Voravaz.msstyles", c.bytes.data(),
                                           c.bytes.size())) {
      report.Fatal(c.what + ": the program and its skin file are copied");
    }
    const ULONGLONG started = ::GetTickCount64();
    if (!app.Start(copy)) report.Fatal(c.what + ": Blanquet.exe starts");
    HWND select = FindSelectDialog(kStartSeconds);
    report.Check(ImportsLeadInto(app.process(), "COMCTL32.DLL", "USER32.DLL") == c.skinned,
                 c.what + (c.skinned ? ": drawn by the skin" : ": drawn the standard way"));
    CheckSelectDriveDialog(select, c.what);
    select = GoBackAndForth(select, 1);
    report.Equal(TextOf(select), kTitle, c.what + ": back in the select-drive dialog");
    Click(select, 1030, "Exit");
    ExpectBox("Exit Kestrelle Data Sanitizer?", IDYES, c.what + ": Exit asks");
    DWORD code = 1;
    report.Check(app.WaitForExit(kStepSeconds, &code) && code == 0,
                 c.what + ": the program ends with code 0");
    app.Kill();
    std::printf("%s: %.1f s\n", c.what.c_str(), (::GetTickCount64() - started) / 1000.0);
  }
  std::printf("%d checks, %d failed\n", report.checks(), report.failures());
  return report.failures() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: blanquet-e2e BLANQUET_EXE IMAGE [--standard] [--shots DIR]\n");
    return 2;
  }
  const std::string exe = argv[1];
  const std::string image = DosPath(argv[2]);
  // On a step that cannot go on: a picture of the screen beside the image.
  const std::string failurePicture = image.substr(0, image.find_last_of('\\')) + "\\failure.bmp";
  report.set_on_fatal([failurePicture] {
    SaveWindowPicture(nullptr, failurePicture);
    std::printf("the screen is in %s\n", failurePicture.c_str());
    second.Kill();
    app.Kill();
  });
  if (argc >= 5 && std::string(argv[3]) == "--shots") return TakeShots(exe, DosPath(argv[4]));
  // --standard: the program runs without Voravaz.msstyles beside it.
  const bool skinned = !(argc >= 4 && std::string(argv[3]) == "--standard");
  if (argc >= 4 && std::string(argv[3]) == "--time-erase") return TimeErase(exe);
  if (argc >= 4 && std::string(argv[3]) == "--damaged-skins") {
    return RunDamagedSkins(exe, image.substr(0, image.find_last_of('\\')));
  }

  const ULONGLONG started = ::GetTickCount64();

  // --- Start-up, and a second copy refused.
  if (!app.Start(exe)) report.Fatal("Blanquet.exe starts");
  HWND select = FindSelectDialog(kStartSeconds);
  report.Equal(TextOf(select), kTitle, "the select-drive dialog's title");
  // With its skin file the program has redirected the system's colours in
  // every module: COMCTL32's imports lead into Blanquet.exe.
  report.Check(ImportsLeadInto(app.process(), "COMCTL32.DLL", "USER32.DLL") == skinned,
               skinned ? "with the skin file: COMCTL32 asks the skin for its colours"
                       : "without the skin file: COMCTL32 asks the system");
  {
    if (!second.Start(exe)) report.Fatal("a second Blanquet.exe starts");
    HWND box = WaitForBox(second.pid());
    if (!box) report.Fatal("a second copy shows a message box");
    report.Equal(BoxText(box),
                 "Blanquet already running.\nPlease close the running instance first.",
                 "a second copy is refused");
    report.Equal(TextOf(box), kTitle, "the refusal's title");
    report.Check(WindowsOf(second.pid()).size() == 1, "the second copy shows no other window");
    Answer(box, IDOK, "the refusal's OK");
    DWORD code = 0;
    report.Check(second.WaitForExit(kStepSeconds, &code), "the second copy ends after OK");
    report.Check(IsVisible(select), "the first copy still shows its dialog");
  }

  // --- The drive tree.
  CheckSelectDriveDialog(select, "the first dialog");

  // --- The tips, with the real pointer.
  CheckSelectDriveTips(report, app.pid(), select);

  // --- About from the system menu.
  ::PostMessageA(select, WM_SYSCOMMAND, 0x10, 0);
  {
    HWND about = WaitForBox(app.pid());
    report.Check(about && TextOf(about) == "About Blanquet",
                 "the system menu's About opens the About box");
    if (about) Answer(about, IDOK, "the About box's OK");
  }

  // --- Help from the help icon.
  ClickWindow(::GetDlgItem(select, 136));
  report.Check(HelpWindowOpens(), "the help icon opens the help file");

  // --- The Windows drive is refused.
  SelectDrive(select, "C:\\");
  Click(select, 1009, "Next");
  ExpectBox("Drive containing Operating System cannot be Erased.", IDOK, "Next on C:\\ is refused");
  report.Check(IsVisible(select) && ExitComesBack(select),
               "after the refusal the dialog stays, Exit enabled");

  // --- The erase question, answered No and then Yes.
  SelectDrive(select, "K:\\");
  Click(select, 1009, "Next");
  ExpectBox("Are you sure you want to ERASE K:\\?", IDNO, "Next on K:\\ asks");
  report.Check(IsVisible(select) && ExitComesBack(select), "No leaves the dialog, Exit enabled");
  HWND erase = OpenEraseDialog(select);
  report.Check(!IsVisible(select), "the select-drive dialog is hidden");
  report.Equal(TextOf(erase), kTitle, "the erase dialog's title");
  report.Equal(TextOf(::GetDlgItem(erase, 1011)), "K:\\", "the erase dialog shows the drive");
  report.Check(::SendMessageA(::GetDlgItem(erase, 1055), BM_GETCHECK, 0, 0) == BST_CHECKED,
               "Fast Zero Write is selected");
  report.Check(!IsEnabled(::GetDlgItem(erase, 1013)), "Stop starts disabled");
  CheckEraseTips(report, app.pid(), erase);

  // --- Context help: F1 on a method's radio opens the help file.
  Click(erase, 1060, "VSITR");
  PressKey(VK_F1);
  report.Check(HelpWindowOpens(), "F1 on a method opens the help file");

  // --- Method 2 over the whole image.
  Click(erase, 1057, "DOD-5220.22M");
  Click(erase, 1028, "Erase");
  ExpectBox(kEraseQuestionText, IDYES, "Erase asks first");
  ExpectBox("Erasing Completed Successfully", IDOK, "method 2 completes", kRunSeconds);
  {
    std::string why;
    report.Check(ImageHoldsRandomBlock(image, &why),
                 "the image holds the random block throughout " + why);
  }
  WaitForRunEnd(erase);
  CheckIdleControls(erase, "after the completion");
  report.Equal(TextOf(::GetDlgItem(erase, 1012)), "0  %", "the hidden percentage holds 0  %");

  // --- A long run: Stop answered No, Exit refused, Stop answered Yes.
  Click(erase, 1062, "Peter Guttman");
  Click(erase, 1028, "Erase");
  ExpectBox(kEraseQuestionText, IDYES, "Erase asks first");
  if (!WaitForPercentAbove(erase, 0, kRunSeconds)) report.Fatal("the run shows its percentage");
  report.Check(!AllEnabled(MethodRadios(erase), true) && !IsEnabled(::GetDlgItem(erase, 1028)) &&
                   !IsEnabled(::GetDlgItem(erase, 1009)) && IsEnabled(::GetDlgItem(erase, 1013)),
               "while running: radios, Erase and Previous disabled, Stop enabled");
  report.Equal(TextOf(::GetDlgItem(erase, 1065)), "Erasing...", "while running: the caption");
  CheckEraseTip(report, app.pid(), erase, 1013);  // Stop, enabled now

  {
    // The image's write time follows the run, so that it can tell a held run.
    const ULONGLONG before = WriteTime(image);
    report.Check(WaitUntil([&] { return WriteTime(image) != before; }, kStepSeconds),
                 "while running the image is being written");
  }
  Click(erase, 1013, "Stop");
  {
    HWND box = WaitForBox(app.pid());
    if (!box) report.Fatal("Stop asks");
    report.Equal(BoxText(box), "Do You Really Want To Stop?", "Stop asks");
    // While the question is open nothing is written.
    const ULONGLONG written = WriteTime(image);
    const int percent = Percent(erase);
    ::Sleep(400);
    report.Check(written != 0 && WriteTime(image) == written && Percent(erase) == percent,
                 "while Stop asks, the run is held: the image is not written");
    Answer(box, IDNO, "Stop answered No");
  }
  const int afterNo = Percent(erase);
  report.Check(WaitForPercentAbove(erase, afterNo, kRunSeconds), "after No the run goes on");

  Click(erase, 2, "Exit");
  ExpectBox("Exit Kestrelle Data Sanitizer?", IDYES, "Exit asks during a run");
  ExpectBox("Please stop the running process first", IDOK, "Exit is refused during a run");
  const int afterExit = Percent(erase);
  report.Check(IsVisible(erase), "the erase dialog stays");
  report.Check(WaitForPercentAbove(erase, afterExit, kRunSeconds),
               "after the refusal the run goes on");

  Click(erase, 1013, "Stop");
  ExpectBox("Do You Really Want To Stop?", IDYES, "Stop asks again");
  ExpectBox("Erasing of drive K: aborted", IDOK, "Yes ends the run");
  CheckIdleControls(erase, "after the stop");

  // --- Previous: a fresh select-drive dialog.
  Click(erase, 1009, "Previous");
  HWND fresh = nullptr;
  WaitUntil(
      [&] {
        fresh = WaitForWindow(app.pid(), IsSelectDriveDialog, 0);
        return fresh && fresh != select;
      },
      kStartSeconds);
  report.Check(fresh && fresh != select, "Previous shows a new select-drive dialog");
  report.Check(!IsVisible(erase), "the erase dialog is hidden");
  if (!fresh) report.Fatal("a select-drive dialog after Previous");
  {
    RemoteTree tree(app.process(), ::GetDlgItem(fresh, 1028));
    report.Check(tree.Text(tree.Root()) == "Physical Drives" &&
                     !tree.Children(tree.Sibling(tree.Root())).empty(),
                 "the new dialog has read the drives again");
  }

  // --- Back and forth: one modal run at a time, so the last select-drive
  // dialog comes up as whole as the first (nested runs once left the 17th
  // without caption, tree or icon).
  // Each select-drive dialog loads the skin again: after the first round
  // trip, twenty more leave the process's GDI and USER objects where they
  // were.
  {
    const ULONGLONG tripsStarted = ::GetTickCount64();
    fresh = GoBackAndForth(fresh, 1);
    const GuiCounts first = SettledGuiCounts(fresh);
    fresh = GoBackAndForth(fresh, kLevelTrips);
    const GuiCounts level = SettledGuiCounts(fresh);
    report.Check(level.gdi == first.gdi,
                 std::to_string(kLevelTrips) + " more round trips: GDI objects " +
                     std::to_string(first.gdi) + ", then " + std::to_string(level.gdi));
    report.Check(level.user == first.user,
                 std::to_string(kLevelTrips) + " more round trips: USER objects " +
                     std::to_string(first.user) + ", then " + std::to_string(level.user));
    fresh = GoBackAndForth(fresh, kRoundTrips - 1 - kLevelTrips);
    std::printf("%d round trips in %.1f s\n", kRoundTrips,
                (::GetTickCount64() - tripsStarted) / 1000.0);
    CheckSelectDriveDialog(fresh, "after " + std::to_string(kRoundTrips) + " round trips");
  }

  // --- Exit answered No, from the select-drive dialog and its close box.
  Click(fresh, 1030, "Exit");
  ExpectBox("Exit Kestrelle Data Sanitizer?", IDNO, "Exit asks");
  report.Check(IsVisible(fresh), "No keeps the dialog");
  if (!ClickCaptionButton(fresh, HTCLOSE)) report.Fatal("the caption has a close button");
  ExpectBox("Exit Kestrelle Data Sanitizer?", IDNO, "its caption's close button asks the same");
  report.Check(IsVisible(fresh), "No keeps it again");

  // --- A drive whose writes fail: L: is mapped to an image that is not
  // there, so Wine gives the drive's folder, which takes no write.
  SelectDrive(fresh, "L:\\");
  Click(fresh, 1009, "Next");
  ExpectBox("Are you sure you want to ERASE L:\\?", IDYES, "Next on L:\\ asks");
  HWND second = nullptr;
  WaitUntil(
      [&] {
        second = WaitForWindow(app.pid(), IsEraseDialog, 0);
        return second && second != erase;
      },
      kStepSeconds);
  if (!second || second == erase) report.Fatal("a new erase dialog for L:");
  report.Equal(TextOf(::GetDlgItem(second, 1011)), "L:\\", "the new erase dialog shows L:\\");
  Click(second, 1028, "Erase");
  ExpectBox(kEraseQuestionText, IDYES, "Erase asks first");
  ExpectBox("Device Write Failure\n", IDOK, "L: fails its write", kRunSeconds);
  ExpectBox("Erasing of drive L: aborted", IDOK, "the failed run is aborted");
  WaitForRunEnd(second);
  CheckIdleControls(second, "after the write failure");

  // --- Exit from the erase dialog's close box ends the program.
  if (!ClickCaptionButton(second, HTCLOSE)) report.Fatal("the erase dialog's close button");
  ExpectBox("Exit Kestrelle Data Sanitizer?", IDYES, "the erase dialog's close button asks");
  DWORD code = 0;
  report.Check(app.WaitForExit(kStepSeconds, &code), "Yes ends the program");

  std::printf("%d checks, %d failed, %.1f s\n", report.checks(), report.failures(),
              (::GetTickCount64() - started) / 1000.0);
  app.Kill();
  return report.failures() == 0 ? 0 : 1;
}
