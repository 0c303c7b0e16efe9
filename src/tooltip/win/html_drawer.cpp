/*
 * The Windows side of the HTML tooltip: CTipHtmlDrawer builds a short-lived GdiHtmlDevice over the
 * caller's context for each measure or draw, while its font cache and draw manager live across
 * calls, so fonts survive between paints. Mouse handling asks the layout which link is hovered or
 * clicked, then sets the hand cursor, sends the callback message, or hands a hyperlink target to
 * the opener. Opening tries the shell first, then the command registered for ".htm" documents in
 * the registry. The hand cursor comes from the system, else from a copy taken from the help
 * viewer's module.
 */
#include "tooltip/win/html_drawer.h"

#include <shellapi.h>

#include <vector>

#include "base/win/convert.h"
#include "base/win/unique_handle.h"
#include "tooltip/win/dc_style_metrics.h"

namespace blanquet {
namespace {

// Lets UniqueResource close registry keys, with null as the empty key.
struct RegistryKeyTraits {
  using Type = HKEY;
  static Type Invalid() { return nullptr; }
  static void Close(Type h) { ::RegCloseKey(h); }
};
using UniqueRegistryKey = UniqueResource<RegistryKeyTraits>;

// The default value of root\path; "" when it is missing or not text.
std::string DefaultValue(HKEY root, const std::string& path) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return std::string();
  }
  const UniqueRegistryKey key(opened);
  DWORD type = 0;
  DWORD bytes = 0;
  // The first query only asks for type and size; values that are not text, are empty or exceed
  // 32768 bytes are refused.
  if (::RegQueryValueExA(key.Get(), nullptr, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ) || bytes == 0 || bytes > 32768) {
    return std::string();
  }
  // One zero byte more than the value, since a registry string need not be stored with its
  // terminator.
  std::vector<char> value(bytes + 1, '\0');
  if (::RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &bytes) != ERROR_SUCCESS) {
    return std::string();
  }
  return std::string(value.data());  // up to its terminating zero
}

// Runs a command line, shown normally, without waiting for it.
void RunCommand(std::string commandLine) {
  // CreateProcessA needs a writable command line, so it is taken by value.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
    // The returned handles are wrapped only to close them at once; the child keeps running.
    const UniqueHandle thread(process.hThread);
    const UniqueHandle child(process.hProcess);
  }
}

}  // namespace

std::string ReadOpenCommand(HKEY root, const char* extension) {
  const std::string documentClass = DefaultValue(root, extension);
  if (documentClass.empty()) return std::string();
  // Two lookups, for example ".htm" giving a class name, then that class's "\shell\open\command"
  // key.
  return DefaultValue(root, documentClass + "\\shell\\open\\command");
}

void OpenHyperlink(const std::string& target) {
  if (target.empty()) return;
  const HINSTANCE result =
      ::ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecuteA reports success with a value above 32; anything lower falls back to the
  // registered browser, and an empty command line from BrowserCommandLine runs nothing.
  if (reinterpret_cast<INT_PTR>(result) > 32) return;
  const std::string commandLine =
      BrowserCommandLine(ReadOpenCommand(HKEY_CLASSES_ROOT, ".htm"), target);
  if (!commandLine.empty()) RunCommand(commandLine);
}

std::string HelpViewerPath() {
  char directory[MAX_PATH];
  const UINT n = ::GetWindowsDirectoryA(directory, MAX_PATH);
  // Zero means failure and a value of MAX_PATH or more means the buffer was too small; either
  // gives "".
  if (n == 0 || n >= MAX_PATH) return std::string();
  return std::string(directory, n) + "\\winhlp32.exe";
}

HCURSOR LoadHandCursor(const std::string& helpViewer, UniqueIcon* owned) {
  if (const HCURSOR system = ::LoadCursor(nullptr, IDC_HAND)) return system;
  return CopyViewerHandCursor(helpViewer, owned);
}

HCURSOR CopyViewerHandCursor(const std::string& helpViewer, UniqueIcon* owned) {
  // The previous copy is released first, so a failed load leaves `owned` empty and returns null.
  owned->Reset();
  if (helpViewer.empty()) return nullptr;
  const UniqueModule viewer(
      ::LoadLibraryExA(helpViewer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  if (!viewer) return nullptr;
  // A copy of our own, which outlives the viewer's module.
  owned->Reset(static_cast<HICON>(
      ::LoadImageA(viewer.Get(), MAKEINTRESOURCEA(106), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
  return owned->Get();
}

CTipHtmlDrawer::CTipHtmlDrawer()
    : layout_(ReadColourNames()), instance_(::GetModuleHandleA(nullptr)) {
  // The resource module defaults to the executable's own, until SetResourceModule changes it.
  hand_ = LoadHandCursor(HelpViewerPath(), &ownedHand_);
}

SIZE CTipHtmlDrawer::MeasureHtml(HDC dc, const char* text) {
  GdiHtmlDevice device(dc, fonts_, manager_, instance_);
  // A fresh device per call; its destructor ends any pass the layout began on `dc`.
  return ToSIZE(layout_.Measure(device, text != nullptr ? text : ""));
}

void CTipHtmlDrawer::DrawMeasuredHtml(HDC dc, const RECT& rect) {
  if (dc == nullptr || layout_.Text().empty()) return;
  GdiHtmlDevice device(dc, fonts_, manager_, instance_);
  layout_.Draw(device, FromRECT(rect));
}

void CTipHtmlDrawer::SetLinkCallback(HWND window, UINT message, LPARAM parameter) {
  callbackWindow_ = window;
  // Clearing message and parameter with a null window keeps the send checks below consistent.
  callbackMessage_ = window != nullptr ? message : 0;
  callbackParameter_ = window != nullptr ? parameter : 0;
}

BOOL CTipHtmlDrawer::HitTestCursor(POINT point) {
  const LinkHover hover = layout_.HoverAt(FromPOINT(point));
  // The callback may measure and draw the tip again (the tooltip repaints
  // with the new hover): nothing of the layout is read after it.
  if (hover.changed && callbackWindow_ != nullptr && callbackMessage_ != 0) {
    ::SendMessageA(callbackWindow_, callbackMessage_, static_cast<WPARAM>(hover.hovered),
                   callbackParameter_);
  }
  // TRUE tells the caller the cursor was set here.
  if (hover.overTarget && hand_ != nullptr) {
    ::SetCursor(hand_);
    return TRUE;
  }
  return FALSE;
}

void CTipHtmlDrawer::ClickAt(POINT point) {
  const LinkArea* area = layout_.LinkAt(FromPOINT(point));
  if (area == nullptr || area->target.empty()) return;
  // A copy: opening or the callback may lay the tip out again.
  const std::string target = area->target;
  if (area->kind == LinkKind::kHyperlink) {
    // The cursor is loaded again only when there was none: the one we hold
    // may be on the screen now.
    if (hand_ == nullptr) hand_ = LoadHandCursor(HelpViewerPath(), &ownedHand_);
    if (opener_ != nullptr) opener_(target);
  } else if (area->kind == LinkKind::kMessage && callbackWindow_ != nullptr &&
             callbackMessage_ != 0) {
    ::SendMessageA(callbackWindow_, callbackMessage_, reinterpret_cast<WPARAM>(target.c_str()),
                   callbackParameter_);
  }
}

}  // namespace blanquet
