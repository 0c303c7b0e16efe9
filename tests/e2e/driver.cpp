/*
 * Lets a test drive another process's windows from outside, as a user would. Report counts the
 * checks, prints each one, and can end the run through a hook. Program owns the handle of one
 * started process. The free functions find that process's visible top-level windows, read their
 * classes and texts, and send mouse and key input through SendInput. RemoteTree reads a tree view
 * of the other process through a buffer allocated inside it. Waits poll a condition through
 * WaitUntil, and the screen can be saved as a 24-bit BMP.
 */
#include "tests/e2e/driver.h"

#include <cstdio>
#include <cstring>

namespace e2e {

// Flushes after each line so the output is complete even when Fatal later ends the process.
// Returns `ok` so callers can branch on the result.
bool Report::Check(bool ok, const std::string& what) {
  ++checks_;
  if (!ok) ++failures_;
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(stdout);
  return ok;
}

bool Report::Equal(const std::string& actual, const std::string& expected,
                   const std::string& what) {
  const bool ok = actual == expected;
  if (!ok) {
    // Only a mismatch adds the values: actual "Foo" and expected "Bar" print `FAIL what: "Foo",
    // expected "Bar"`.
    return Check(false, what + ": \"" + actual + "\", expected \"" + expected + "\"");
  }
  return Check(true, what);
}

void Report::Fatal(const std::string& what) {
  ++checks_;
  ++failures_;
  std::printf("FAIL %s (cannot go on)\n", what.c_str());
  std::fflush(stdout);
  // The hook runs before exit so it can still act, for example to take a picture or kill started
  // programs.
  if (onFatal_) onFatal_();
  std::exit(1);
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  // The deadline truncates to whole milliseconds: 2.5 seconds gives 2500 ms.
  const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  for (;;) {
    // The condition is tested before the deadline, so it is checked at least once even for zero
    // seconds.
    if (done()) return true;
    if (::GetTickCount64() > end) return false;
    ::Sleep(20);
  }
}

Program::~Program() {
  if (process_) ::CloseHandle(process_);
}

bool Program::Start(const std::string& exe) {
  // Any earlier handle is released first, so one Program can be started again. If CreateProcess
  // fails, process_ stays null and pid_ stays 0.
  if (process_) ::CloseHandle(process_);
  process_ = nullptr;
  pid_ = 0;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // The path is quoted so that spaces do not split it. CreateProcessA may write into the command
  // line, so it gets the string's writable buffer.
  std::string command = "\"" + exe + "\"";
  if (!::CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
    return false;
  }
  ::CloseHandle(info.hThread);
  process_ = info.hProcess;
  pid_ = info.dwProcessId;
  return true;
}

bool Program::Running() const {
  // A zero-timeout wait that times out means the process has not ended yet.
  return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool Program::WaitForExit(double seconds, DWORD* code) {
  // Having no process counts as having exited, and `code` is left as the caller set it.
  if (!process_) return true;
  if (::WaitForSingleObject(process_, static_cast<DWORD>(seconds * 1000)) != WAIT_OBJECT_0) {
    return false;
  }
  if (code) ::GetExitCodeProcess(process_, code);
  return true;
}

// Exit code 99 marks a forced end. The wait of up to 5 s gives the process time to go away.
void Program::Kill() {
  if (Running()) {
    ::TerminateProcess(process_, 99);
    ::WaitForSingleObject(process_, 5000);
  }
}

std::string ClassOf(HWND window) {
  // A failed call leaves the zeroed buffer, so the result is "". Longer class names are cut to 63
  // characters.
  char name[64] = {};
  ::GetClassNameA(window, name, sizeof name);
  return name;
}

std::string TextOf(HWND window) {
  // SMTO_ABORTIFHUNG with 2 s keeps a hung window from blocking the driver; it then yields "". At
  // most 1023 characters are read.
  char text[1024] = {};
  ::SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
  return text;
}

// A null handle reads as not enabled and not visible.
bool IsEnabled(HWND window) { return window && ::IsWindowEnabled(window); }
bool IsVisible(HWND window) { return window && ::IsWindowVisible(window); }

namespace {
// Reaches CollectWindow through the LPARAM of EnumWindows.
struct WindowSearch {
  DWORD pid;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  // Always returns TRUE, so every top-level window is visited.
  if (owner == search->pid && ::IsWindowVisible(window)) search->found.push_back(window);
  return TRUE;
}
}  // namespace

std::vector<HWND> WindowsOf(DWORD pid) {
  WindowSearch search{pid, {}};
  ::EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool IsSelectDriveDialog(HWND window) {
  // GetDlgItem returns null when the control is missing, so ClassOf gives "" and the test is
  // false.
  return ClassOf(::GetDlgItem(window, 1028)) == "SysTreeView32";
}

bool IsEraseDialog(HWND window) { return ::GetDlgItem(window, 1055) != nullptr; }

HWND FindBox(DWORD pid) {
  for (HWND window : WindowsOf(pid)) {
    // "#32770" is the system dialog class. The first match in EnumWindows order is returned.
    if (ClassOf(window) == "#32770" && !IsSelectDriveDialog(window) && !IsEraseDialog(window)) {
      return window;
    }
  }
  return nullptr;
}

std::string BoxText(HWND box) {
  // Walks only the direct children, in z-order. Icon statics are skipped because they hold no
  // message text.
  for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) != "Static") continue;
    const LONG style = ::GetWindowLongA(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) continue;
    std::string text = TextOf(child);
    if (!text.empty()) return text;
  }
  return std::string();
}

namespace {
// A mouse event at a screen point.
void MouseEvent(POINT point, DWORD flags) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  // Absolute input uses 0..65535 across the screen, and adding half the divisor rounds. For width
  // 1024: x 0 gives 512/1023, which is 0; x 1023 gives 65535.
  input.mi.dx = static_cast<LONG>((point.x * 65535LL + width / 2) / (width - 1));
  input.mi.dy = static_cast<LONG>((point.y * 65535LL + height / 2) / (height - 1));
  // MOVE comes with every event, so the button events also land at `point`.
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  ::SendInput(1, &input, sizeof(INPUT));
}
}  // namespace

void ClickScreen(POINT point) {
  // Every event carries its position: the pointer may still be on its way
  // from the last click when the button goes down.
  MouseEvent(point, 0);
  ::Sleep(30);
  MouseEvent(point, MOUSEEVENTF_LEFTDOWN);
  ::Sleep(30);
  MouseEvent(point, MOUSEEVENTF_LEFTUP);
}

void MovePointer(POINT point) {
  // Under Wine's virtual desktop the X server's pointer trails the injected
  // moves and can pull the cursor back to where it was a move ago: move
  // again until the cursor stays where it was sent.
  MouseEvent(point, 0);
  // Eight steady polls in a row at 20 ms each, about 160 ms, count as settled. After 3 s the
  // function returns quietly.
  int steady = 0;
  WaitUntil(
      [&] {
        POINT now{};
        ::GetCursorPos(&now);
        if (now.x == point.x && now.y == point.y) return ++steady >= 8;
        steady = 0;
        MouseEvent(point, 0);
        return false;
      },
      3);
}

void PressKey(WORD key) {
  INPUT input[2] = {};
  // Down and up are sent in one SendInput call, so no other input comes between them.
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, input, sizeof(INPUT));
}

// A click that comes while activation moves is lost: wait for it.
void Activate(HWND window) {
  // Foreground is a property of top-level windows, so the root is used.
  HWND root = ::GetAncestor(window, GA_ROOT);
  if (::GetForegroundWindow() == root) return;
  ::SetForegroundWindow(root);
  // SetForegroundWindow can be refused. The function gives up after 2 s without reporting it.
  WaitUntil([&] { return ::GetForegroundWindow() == root; }, 2);
}

void ClickWindow(HWND window) {
  RECT rect;
  ::GetWindowRect(window, &rect);
  Activate(window);
  // The window rectangle is in screen coordinates, so its middle can go straight to ClickScreen.
  ClickScreen(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

bool FindCaptionHit(HWND window, int hit, POINT* found) {
  RECT r;
  if (!::GetWindowRect(window, &r)) return false;
  const int y = r.top + 14;  // across the caption buttons, below the top frame
  auto hit_at = [&](int x) {
    // WM_NCHITTEST takes screen coordinates packed into lParam.
    return ::SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hit;
  };
  // Scans from the right for the first matching x, then extends left to the start of the run. For
  // a button at 580..600 it finds 600, then 580, and returns x 590.
  for (int x = r.right - 1; x > r.left; --x) {
    if (!hit_at(x)) continue;
    int left = x;
    while (left > r.left && hit_at(left - 1)) --left;
    *found = POINT{(left + x) / 2, y};
    return true;
  }
  return false;
}

bool ClickCaptionButton(HWND window, int hit) {
  Activate(window);
  POINT point{};
  if (!FindCaptionHit(window, hit, &point)) return false;
  ClickScreen(point);
  return true;
}

RemoteTree::RemoteTree(HANDLE process, HWND tree) : process_(process), tree_(tree) {
  // Tree messages that carry pointers need addresses valid in the target, hence memory in that
  // process. If the allocation fails, remote_ stays null.
  remote_ = ::VirtualAllocEx(process_, nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteTree::~RemoteTree() {
  if (remote_) ::VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
}

HTREEITEM RemoteTree::Next(HTREEITEM item, UINT code) const {
  return reinterpret_cast<HTREEITEM>(
      ::SendMessageA(tree_, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

std::string RemoteTree::Text(HTREEITEM item) const {
  // The item record, and its text buffer right behind it, in the other
  // process.
  auto* base = static_cast<char*>(remote_);
  TVITEMA tv{};
  tv.mask = TVIF_TEXT | TVIF_HANDLE;
  tv.hItem = item;
  // The record sits at offset 0 and the text at 512, with 256 characters, so it ends at 768,
  // within the 4096 bytes.
  tv.pszText = base + 512;
  tv.cchTextMax = 256;
  // Zeroing the remote text first means the read-back holds nothing left from an earlier item.
  char zero[256] = {};
  ::WriteProcessMemory(process_, base + 512, zero, sizeof zero, nullptr);
  ::WriteProcessMemory(process_, base, &tv, sizeof tv, nullptr);
  if (!::SendMessageA(tree_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(base))) return "";
  char text[256] = {};
  ::ReadProcessMemory(process_, base + 512, text, sizeof text - 1, nullptr);
  return text;
}

bool RemoteTree::Bold(HTREEITEM item) const {
  // TVM_GETITEMSTATE returns the state directly, so no remote buffer is needed.
  return (::SendMessageA(tree_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_BOLD) &
          TVIS_BOLD) != 0;
}

std::vector<HTREEITEM> RemoteTree::Children(HTREEITEM item) const {
  std::vector<HTREEITEM> children;
  for (HTREEITEM c = Child(item); c; c = Sibling(c)) children.push_back(c);
  return children;
}

bool RemoteTree::Click(HTREEITEM item) const {
  RECT rect{};
  std::memcpy(&rect, &item, sizeof item);  // in: the item; out: its rectangle
  ::WriteProcessMemory(process_, remote_, &rect, sizeof rect, nullptr);
  // wParam TRUE asks for the rectangle of the item's text only. It comes back in client
  // coordinates, hence ClientToScreen below.
  if (!::SendMessageA(tree_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(remote_))) {
    return false;
  }
  ::ReadProcessMemory(process_, remote_, &rect, sizeof rect, nullptr);
  POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ::ClientToScreen(tree_, &middle);
  Activate(tree_);
  ClickScreen(middle);
  return true;
}

std::vector<std::string> ListRows(HWND list) {
  // Wine carries LB_GETTEXT across processes in UTF-16 whatever the caller
  // asked for: ask for UTF-16 and convert.
  std::vector<std::string> rows;
  // A negative LB_ERR count makes the loop run zero times.
  const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    // A negative length is clamped to 0, and one extra slot holds the terminator.
    std::vector<wchar_t> wide(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide.data()));
    char text[1024] = {};
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, text, sizeof text - 1, nullptr, nullptr);
    rows.push_back(text);
  }
  return rows;
}

bool SaveWindowPicture(HWND window, const std::string& path) {
  RECT rect;
  if (window) {
    ::GetWindowRect(window, &rect);
  } else {
    // A null window means the whole primary screen.
    rect = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  return SaveScreenPicture(rect, path);
}

bool SaveScreenPicture(const RECT& rect, const std::string& path) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A positive height makes the rows bottom-up, the order a BMP file stores, so the bits can be
  // written as they are.
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  ::GdiFlush();
  // Rows are padded to 4 bytes: width 101 gives 303 bytes and a stride of 304.
  const DWORD stride = ((width * 3) + 3) & ~3u;
  const DWORD imageBytes = stride * height;
  BITMAPFILEHEADER file{};
  // 0x4D42 is "BM" in little-endian, the BMP signature.
  file.bfType = 0x4D42;
  // A 24-bit image has no colour table, so the pixels follow the two headers directly.
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + imageBytes;
  bool saved = false;
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    // The result is true only if all three writes succeed. The GDI objects are released whatever
    // the outcome.
    saved = std::fwrite(&file, sizeof file, 1, out) == 1 &&
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
            std::fwrite(bits, imageBytes, 1, out) == 1;
    std::fclose(out);
  }
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return saved;
}

}  // namespace e2e
