// The functions that stand in for the system's while a skin is applied.
// Each calls the system's own function through SystemFunction of its own
// index when it does not answer itself.
#include "skin/win/api_replacements.h"

#include <uxtheme.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/win/convert.h"
#include "skin/edge_plan.h"
#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/text_scan.h"
#include "skin/theme_list.h"
#include "skin/win/api_hooks.h"
#include "skin/win/part_render.h"
#include "skin/win/screen.h"
#include "skin/win/skin_window.h"

namespace blanquet {
namespace {

template <typename Fn>
Fn System(int index) {
  // Casts the system's own function stored under `index` to `Fn`; the caller must name the type
  // that matches that index, because nothing here checks it.
  return FunctionCast<Fn>(SystemFunction(index));
}

// The manager while a skin is applied, else null.
SkinManager* Applied() {
  SkinManager* manager = SkinManager::Existing();
  // Null both when no manager exists and when one exists but is switched off, so every replacement
  // that tests this falls through to the system.
  return manager != nullptr && manager->enabled() ? manager : nullptr;
}

// The skin object of `hwnd` while a skin is applied.
SkinWindow* SkinnedWindow(HWND hwnd) {
  SkinManager* manager = Applied();
  // Null when no skin is applied or `hwnd` has no skin object, which sends the scroll-bar
  // replacements straight to the system.
  return manager != nullptr ? manager->FindSkinWindow(hwnd) : nullptr;
}

// LOAD_LIBRARY_AS_DATAFILE, its exclusive form and LOAD_LIBRARY_AS_IMAGE_RESOURCE
// map a module without running it: it has no import table to rewrite.
constexpr DWORD kMappedAsData = 0x2 | 0x20 | 0x40;

// A failed load gives null, which is passed back untouched. A loaded module has its imports
// rewritten so that its own calls also reach these replacements.
HMODULE Rewritten(HMODULE module) {
  if (module != nullptr) ApiHookTable::Get().RewriteModule(module);
  return module;
}

HMODULE WINAPI HookLoadLibraryA(LPCSTR name) {
  // The system loads the module first and only its result is rewritten.
  return Rewritten(System<decltype(&::LoadLibraryA)>(kApiLoadLibraryA)(name));
}

HMODULE WINAPI HookLoadLibraryW(LPCWSTR name) {
  return Rewritten(System<decltype(&::LoadLibraryW)>(kApiLoadLibraryW)(name));
}

HMODULE WINAPI HookLoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags) {
  HMODULE module = System<decltype(&::LoadLibraryExA)>(kApiLoadLibraryExA)(name, file, flags);
  // A module mapped with any of the data flags is returned as loaded and left unrewritten.
  return (flags & kMappedAsData) ? module : Rewritten(module);
}

HMODULE WINAPI HookLoadLibraryExW(LPCWSTR name, HANDLE file, DWORD flags) {
  HMODULE module = System<decltype(&::LoadLibraryExW)>(kApiLoadLibraryExW)(name, file, flags);
  return (flags & kMappedAsData) ? module : Rewritten(module);
}

HMODULE WINAPI HookGetModuleHandleA(LPCSTR name) {
  if (name != nullptr && EqualsNoCase(name, "UxTheme.dll")) return UXTHEME_FAKE_HANDLE;
  return System<decltype(&::GetModuleHandleA)>(kApiGetModuleHandleA)(name);
}

FARPROC WINAPI HookGetProcAddress(HMODULE module, LPCSTR name) {
  const auto system = System<decltype(&::GetProcAddress)>(kApiGetProcAddress);
  // A value that fits in 16 bits is an ordinal, not a name pointer, so the table, which is keyed
  // by name, cannot answer it.
  if (reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF) return system(module, name);
  const ApiHookTable& table = ApiHookTable::Get();
  if (module == UXTHEME_FAKE_HANDLE) {
    // The stand-in handle is no module: what the table does not answer
    // does not exist.
    if (const ApiHookEntry* entry = table.Find("UXTHEME.DLL", name)) return entry->replacement;
    ::SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  // Any other module is looked up by its file name, so a function this table replaces is handed
  // out as the replacement to whoever asks for its address.
  const std::string file = ModuleFileName(module);
  if (file == "UXTHEME.DLL") return system(module, name);
  if (const ApiHookEntry* entry = table.Find(file.c_str(), name)) return entry->replacement;
  return system(module, name);
}

LRESULT WINAPI HookDefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI HookDefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

template <typename WndClass, typename Fn>
ATOM RegisterWithSystemDefault(const WndClass* wc, int register_index, WNDPROC hook,
                               int def_index) {
  const auto system = System<Fn>(register_index);
  // A null class and a class with its own procedure go to the system unchanged.
  if (wc == nullptr || wc->lpfnWndProc != hook) return system(wc);
  // A class whose procedure is DefWindowProc, taken through a rewritten
  // import, gets the system's own: the class outlives the skin.
  WndClass copy = *wc;
  // The caller's structure is left as it was; only the local copy gets the system's DefWindowProc
  // of the matching character set.
  copy.lpfnWndProc = System<WNDPROC>(def_index);
  return system(&copy);
}

ATOM WINAPI HookRegisterClassA(const WNDCLASSA* wc) {
  return RegisterWithSystemDefault<WNDCLASSA, decltype(&::RegisterClassA)>(
      wc, kApiRegisterClassA, &HookDefWindowProcA, kApiDefWindowProcA);
}

ATOM WINAPI HookRegisterClassW(const WNDCLASSW* wc) {
  return RegisterWithSystemDefault<WNDCLASSW, decltype(&::RegisterClassW)>(
      wc, kApiRegisterClassW, &HookDefWindowProcW, kApiDefWindowProcW);
}

// The record carries the system function, so RouteSystemCall can call it itself. When it takes the
// message, its result is returned and the system function is not called here.
LRESULT DefWindowProcVia(int index, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const FARPROC system = SystemFunction(index);
  LRESULT result = 0;
  if (RouteSystemCall(DefaultRecord{DefaultKind::kDefWindowProc, system, nullptr, message}, hwnd,
                      wParam, lParam, &result)) {
    return result;
  }
  // The message reaches the system's own DefWindowProc only when the router left it alone.
  return FunctionCast<WNDPROC>(system)(hwnd, message, wParam, lParam);
}

LRESULT WINAPI HookDefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcVia(kApiDefWindowProcA, hwnd, message, wParam, lParam);
}

LRESULT WINAPI HookDefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcVia(kApiDefWindowProcW, hwnd, message, wParam, lParam);
}

LRESULT CallWindowProcVia(int index, WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam,
                          LPARAM lParam) {
  // Same path as DefWindowProcVia, but the record also carries the procedure the caller wanted
  // called.
  const FARPROC system = SystemFunction(index);
  LRESULT result = 0;
  if (RouteSystemCall(DefaultRecord{DefaultKind::kCallWindowProc, system, proc, message}, hwnd,
                      wParam, lParam, &result)) {
    return result;
  }
  using Fn = LRESULT(WINAPI*)(WNDPROC, HWND, UINT, WPARAM, LPARAM);
  return FunctionCast<Fn>(system)(proc, hwnd, message, wParam, lParam);
}

LRESULT WINAPI HookCallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
  return CallWindowProcVia(kApiCallWindowProcA, proc, hwnd, message, wParam, lParam);
}

LRESULT WINAPI HookCallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
  return CallWindowProcVia(kApiCallWindowProcW, proc, hwnd, message, wParam, lParam);
}

DWORD WINAPI HookGetSysColor(int index) {
  if (SkinManager* manager = Applied()) {
    const Colour colour = manager->metrics().ColourOf(index);
    // kNoSkinColour marks an index the skin leaves alone, and that index is answered by the
    // system.
    if (colour != kNoSkinColour) return colour;
  }
  return System<decltype(&::GetSysColor)>(kApiGetSysColor)(index);
}

HBRUSH WINAPI HookGetSysColorBrush(int index) {
  if (SkinManager* manager = Applied()) {
    // A null brush from the skin means the system's brush is used.
    if (HBRUSH brush = manager->metrics().BrushOf(index)) return brush;
  }
  return System<decltype(&::GetSysColorBrush)>(kApiGetSysColorBrush)(index);
}

// The record's size as callers of either layout give it: with or without
// the padded border width at its end.
bool IsNonClientMetrics(const void* record) {
  const UINT size = static_cast<const NONCLIENTMETRICSA*>(record)->cbSize;
  return size == 340 || size == sizeof(NONCLIENTMETRICSA);
}

BOOL WINAPI HookSystemParametersInfoA(UINT action, UINT param, PVOID data, UINT ini) {
  const BOOL result = System<decltype(&::SystemParametersInfoA)>(kApiSystemParametersInfoA)(
      action, param, data, ini);
  // The system always fills the record first; the skin can only overwrite parts of a successful
  // answer.
  SkinManager* manager = Applied();
  if (!result || manager == nullptr || action != SPI_GETNONCLIENTMETRICS || data == nullptr ||
      !IsNonClientMetrics(data) || manager->schema() == nullptr) {
    // Only a successful SPI_GETNONCLIENTMETRICS query with a record of a known size and a loaded
    // schema is changed.
    return result;
  }
  auto* metrics = static_cast<NONCLIENTMETRICSA*>(data);
  const std::uint32_t sysmetrics = SkinClassHash("SYSMETRICS");
  SkinLogFont font;
  // Each font is replaced only when the schema has it. The other fields, and a font the schema
  // lacks, keep the system's values.
  if (manager->schema()->GetFont(sysmetrics, 0, 0, kTmtMenuFont, font) == kSkinOk) {
    metrics->lfMenuFont = ToLOGFONTA(font);
  }
  if (manager->schema()->GetFont(sysmetrics, 0, 0, kTmtStatusFont, font) == kSkinOk) {
    metrics->lfStatusFont = ToLOGFONTA(font);
  }
  return result;
}

BOOL WINAPI HookDrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
  SkinManager* manager = Applied();
  if (manager == nullptr || rect == nullptr) {
    // A null rectangle goes to the system, so its handling of that case stays the system's.
    return System<decltype(&::DrawEdge)>(kApiDrawEdge)(dc, rect, edge, flags);
  }
  const SkinMetrics& m = manager->metrics();
  EdgeColours colours;
  // Light, frame, window and face colours go through HookGetSysColor, so each takes the skin's
  // colour where there is one and the system's otherwise. The three shading colours come straight
  // from the skin metrics.
  colours.light = HookGetSysColor(COLOR_3DLIGHT);
  colours.highlight = m.highlight;
  colours.shadow = m.shadow;
  colours.dark_shadow = m.dark_shadow;
  colours.window_frame = HookGetSysColor(COLOR_WINDOWFRAME);
  colours.window = HookGetSysColor(COLOR_WINDOW);
  colours.face = HookGetSysColor(COLOR_BTNFACE);
  const EdgePlan plan =
      PlanEdge(FromRECT(*rect), edge, flags, colours, Size{m.cx_border, m.cy_border});
  // An invalid plan returns FALSE with nothing drawn and the rectangle unchanged.
  if (!plan.valid) return FALSE;
  DrawEdgePlan(dc, plan);
  // The shrunken rectangle is written back only when the caller asked for BF_ADJUST.
  if (flags & BF_ADJUST) *rect = ToRECT(plan.adjusted);
  return TRUE;
}

BOOL WINAPI HookDrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
  const auto system = System<decltype(&::DrawFrameControl)>(kApiDrawFrameControl);
  SkinManager* manager = Applied();
  // Only scroll-bar pieces are drawn from the skin; every other frame control type is the
  // system's.
  if (manager == nullptr || rect == nullptr || type != DFC_SCROLL) {
    return system(dc, rect, type, state);
  }
  SkinClass& scroll_bar = manager->GetClass("SCROLLBAR");
  const UINT kind = state & 0xF;
  if (kind == DFCS_SCROLLSIZEGRIP || (state & DFCS_SCROLLSIZEGRIPRIGHT)) {
    ::FillRect(dc, rect, HookGetSysColorBrush(COLOR_BTNFACE));
    if (DrawPartBackground(scroll_bar, dc, kScrollBarSizeBox, kSizeBoxRightAlign, *rect)) {
      return TRUE;
    }
    // When the skin has no size-box image, the system draws over the filled face.
    return system(dc, rect, type, state);
  }
  // The four arrow directions map to four skin states each, normal, hot, pressed and disabled in
  // steps of one. For example kind 2 gives 9 normally, 11 when pushed and 12 when inactive, and
  // inactive wins over pushed. Other kinds fall to the system.
  if (kind <= 3) {
    int part_state = 4 * static_cast<int>(kind) + 1;
    if (state & DFCS_INACTIVE) {
      part_state = 4 * static_cast<int>(kind) + 4;
    } else if (state & DFCS_PUSHED) {
      part_state = 4 * static_cast<int>(kind) + 3;
    }
    if (DrawPartBackground(scroll_bar, dc, kScrollBarArrowButton, part_state, *rect)) {
      return TRUE;
    }
  }
  return system(dc, rect, type, state);
}

void RedrawBar(SkinWindow* window, HWND hwnd, int bar) {
  // A scroll-bar control is its own window, so the whole control is invalidated. A window's own
  // bar is redrawn by its skin object.
  if (bar == SB_CTL) {
    ::InvalidateRect(hwnd, nullptr, FALSE);
  } else {
    window->RedrawScrollBar(bar);
  }
}

int WINAPI HookSetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  const auto system = System<decltype(&::SetScrollInfo)>(kApiSetScrollInfo);
  SkinWindow* window = SkinnedWindow(hwnd);
  if (window == nullptr) return system(hwnd, bar, info, redraw);
  // The system is told not to redraw, so it paints no bar of its own, and the skin redraws instead
  // when the caller asked.
  const int result = system(hwnd, bar, info, FALSE);
  if (redraw) RedrawBar(window, hwnd, bar);
  return result;
}

int WINAPI HookSetScrollPos(HWND hwnd, int bar, int position, BOOL redraw) {
  const auto system = System<decltype(&::SetScrollPos)>(kApiSetScrollPos);
  SkinWindow* window = SkinnedWindow(hwnd);
  if (window == nullptr) return system(hwnd, bar, position, redraw);
  // Same order as HookSetScrollInfo: the system only records the position, and the skin draws it.
  const int result = system(hwnd, bar, position, FALSE);
  if (redraw) RedrawBar(window, hwnd, bar);
  return result;
}

BOOL WINAPI HookEnableScrollBar(HWND hwnd, UINT bars, UINT arrows) {
  const BOOL result = System<decltype(&::EnableScrollBar)>(kApiEnableScrollBar)(hwnd, bars, arrows);
  if (SkinWindow* window = SkinnedWindow(hwnd)) {
    // Redraws follow the system call so that the skin paints the new enabled state. An SB_CTL
    // request is not redrawn here.
    if (bars == SB_HORZ || bars == SB_BOTH) window->RedrawScrollBar(SB_HORZ);
    if (bars == SB_VERT || bars == SB_BOTH) window->RedrawScrollBar(SB_VERT);
  }
  return result;
}

BOOL WINAPI HookGetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  const BOOL result = System<decltype(&::GetScrollInfo)>(kApiGetScrollInfo)(hwnd, bar, info);
  SkinWindow* window = SkinnedWindow(hwnd);
  int position = 0;
  if (result && window != nullptr && info != nullptr && (info->fMask & SIF_TRACKPOS) &&
      window->TrackedScrollPos(bar, &position)) {
    info->nTrackPos = position;
  }
  return result;
}

// The visual-style functions. A theme handle is a class object of the
// loaded skin; one that is not (any more) is refused.
SkinClass* LiveClass(HTHEME theme) {
  SkinManager* manager = Applied();
  // A handle the manager no longer counts as live, for example one from a previous skin, gives
  // null, and every theme replacement then fails.
  if (manager == nullptr || !manager->IsLiveClass(theme)) return nullptr;
  // A live handle is the address of a SkinClass, as HookOpenThemeData hands it out.
  return static_cast<SkinClass*>(static_cast<void*>(theme));
}

constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);

HTHEME WINAPI HookOpenThemeData(HWND, LPCWSTR class_list) {
  SkinManager* manager = Applied();
  // Without an applied skin no theme is opened, so callers take the unthemed path. The window
  // argument is ignored.
  if (manager == nullptr || class_list == nullptr) return nullptr;
  const std::u16string wide(reinterpret_cast<const char16_t*>(class_list));
  // The whole class string, converted to ANSI, names the class. The handle is the address of the
  // class object the manager keeps, so the same name yields the same handle.
  return static_cast<HTHEME>(static_cast<void*>(&manager->GetClass(ToAnsi(wide))));
}

// Class objects belong to the manager, so closing a handle frees nothing and always succeeds.
HRESULT WINAPI HookCloseThemeData(HTHEME) { return S_OK; }

HRESULT WINAPI HookDrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect,
                                       const RECT*) {
  SkinClass* skin_class = LiveClass(theme);
  if (skin_class == nullptr || rect == nullptr) return kFail;
  // Failure is reported when the skin has no image for that part and state; the clip rectangle is
  // ignored.
  return DrawPartBackground(*skin_class, dc, part, state, *rect) ? S_OK : kFail;
}

HRESULT WINAPI HookGetThemeColor(HTHEME theme, int part, int state, int property,
                                 COLORREF* colour) {
  SkinClass* skin_class = LiveClass(theme);
  if (skin_class == nullptr || colour == nullptr) return kFail;
  const Colour found = skin_class->GetColor(part, state, property, kNoSkinColour);
  // A property the class does not have leaves `colour` untouched and fails.
  if (found == kNoSkinColour) return kFail;
  *colour = found;
  return S_OK;
}

HRESULT WINAPI HookGetThemePartSize(HTHEME theme, HDC, int part, int state, LPCRECT, THEMESIZE,
                                    SIZE* size) {
  SkinClass* skin_class = LiveClass(theme);
  if (skin_class == nullptr || size == nullptr) return kFail;
  Size found;
  // The reference rectangle and size kind are ignored; a single size per part and state is
  // reported.
  if (!PartSize(*skin_class, part, state, found)) return kFail;
  *size = ToSIZE(found);
  return S_OK;
}

BOOL WINAPI HookIsAppThemed() { return TRUE; }
BOOL WINAPI HookIsThemeActive() { return TRUE; }

BOOL WINAPI HookGetThemeSysBool(HTHEME, int property) {
  SkinManager* manager = Applied();
  int value = 0;
  if (manager != nullptr && manager->schema() != nullptr &&
      manager->schema()->GetBool(SkinClassHash("SYSMETRICS"), 0, 0, property, value) == kSkinOk) {
    // The schema's value for the property in the SYSMETRICS class answers when present.
    return value;
  }
  // Without a skin, or when the schema lacks the property, the property number itself is returned.
  return property;
}

// Copies `text`, widened, when it fits `capacity` characters with its end.
void CopyWide(const std::string& text, LPWSTR out, int capacity) {
  // Text that does not fit with its terminator leaves the buffer untouched, so the caller keeps
  // whatever it held before. For example 5 characters need a capacity of at least 6.
  if (out == nullptr || capacity <= 0 || text.size() >= static_cast<std::size_t>(capacity)) {
    return;
  }
  std::mbstowcs(out, text.c_str(), static_cast<std::size_t>(capacity));
}

HRESULT WINAPI HookGetCurrentThemeName(LPWSTR file, int file_size, LPWSTR colour, int colour_size,
                                       LPWSTR, int) {
  // Unlike the other theme replacements, this one needs only a manager with an open resource file,
  // not an applied skin.
  SkinManager* manager = SkinManager::Existing();
  if (manager == nullptr || !manager->resource_file().is_open()) return kFail;
  // The third buffer pair is never written.
  CopyWide(manager->resource_file().module_path(), file, file_size);
  CopyWide(CurrentThemeColourName(manager->resource_file().ini_name()), colour, colour_size);
  return S_OK;
}

template <typename Fn>
FARPROC Address(Fn function) {
  // Each replacement goes into the table as a plain FARPROC; the matching type is recovered only
  // through System.
  return FunctionCast<FARPROC>(function);
}

}  // namespace

ApiReplacementRows ApiReplacements() {
  // Built once on first call and shared by every caller. Rows whose options field is 0 need no
  // skin option.
  static const ApiReplacement rows[] = {
      {kApiLoadLibraryA, "KERNEL32.DLL", "LoadLibraryA", 0, Address(&HookLoadLibraryA)},
      {kApiLoadLibraryW, "KERNEL32.DLL", "LoadLibraryW", 0, Address(&HookLoadLibraryW)},
      {kApiLoadLibraryExA, "KERNEL32.DLL", "LoadLibraryExA", 0, Address(&HookLoadLibraryExA)},
      {kApiLoadLibraryExW, "KERNEL32.DLL", "LoadLibraryExW", 0, Address(&HookLoadLibraryExW)},
      {kApiGetProcAddress, "KERNEL32.DLL", "GetProcAddress", 0, Address(&HookGetProcAddress)},
      {kApiGetModuleHandleA, "KERNEL32.DLL", "GetModuleHandleA", 0, Address(&HookGetModuleHandleA)},
      {kApiRegisterClassA, "USER32.DLL", "RegisterClassA", 0, Address(&HookRegisterClassA)},
      {kApiRegisterClassW, "USER32.DLL", "RegisterClassW", 0, Address(&HookRegisterClassW)},
      {kApiGetSysColor, "USER32.DLL", "GetSysColor", kApplyColours, Address(&HookGetSysColor)},
      {kApiGetSysColorBrush, "USER32.DLL", "GetSysColorBrush", kApplyColours,
       Address(&HookGetSysColorBrush)},
      {kApiDrawEdge, "USER32.DLL", "DrawEdge", kApplyColours, Address(&HookDrawEdge)},
      {kApiDrawFrameControl, "USER32.DLL", "DrawFrameControl", 0, Address(&HookDrawFrameControl)},
      {kApiSetScrollInfo, "USER32.DLL", "SetScrollInfo", kApplyFrames, Address(&HookSetScrollInfo)},
      {kApiSetScrollPos, "USER32.DLL", "SetScrollPos", kApplyFrames, Address(&HookSetScrollPos)},
      {kApiGetScrollInfo, "USER32.DLL", "GetScrollInfo", kApplyFrames, Address(&HookGetScrollInfo)},
      {kApiEnableScrollBar, "USER32.DLL", "EnableScrollBar", kApplyFrames,
       Address(&HookEnableScrollBar)},
      {kApiOpenThemeData, "UXTHEME.DLL", "OpenThemeData", kApplyFrames,
       Address(&HookOpenThemeData)},
      {kApiDrawThemeBackground, "UXTHEME.DLL", "DrawThemeBackground", kApplyFrames,
       Address(&HookDrawThemeBackground)},
      {kApiCloseThemeData, "UXTHEME.DLL", "CloseThemeData", kApplyFrames,
       Address(&HookCloseThemeData)},
      {kApiGetThemeColor, "UXTHEME.DLL", "GetThemeColor", kApplyFrames,
       Address(&HookGetThemeColor)},
      {kApiIsAppThemed, "UXTHEME.DLL", "IsAppThemed", kApplyFrames, Address(&HookIsAppThemed)},
      {kApiIsThemeActive, "UXTHEME.DLL", "IsThemeActive", kApplyFrames,
       Address(&HookIsThemeActive)},
      {kApiGetCurrentThemeName, "UXTHEME.DLL", "GetCurrentThemeName", kApplyFrames,
       Address(&HookGetCurrentThemeName)},
      {kApiGetThemeSysBool, "UXTHEME.DLL", "GetThemeSysBool", kApplyFrames,
       Address(&HookGetThemeSysBool)},
      {kApiGetThemePartSize, "UXTHEME.DLL", "GetThemePartSize", kApplyFrames,
       Address(&HookGetThemePartSize)},
      {kApiSystemParametersInfoA, "USER32.DLL", "SystemParametersInfoA", kApplyMetrics,
       Address(&HookSystemParametersInfoA)},
      {kApiDefWindowProcA, "USER32.DLL", "DefWindowProcA", 0, Address(&HookDefWindowProcA)},
      {kApiDefWindowProcW, "USER32.DLL", "DefWindowProcW", 0, Address(&HookDefWindowProcW)},
      {kApiCallWindowProcA, "USER32.DLL", "CallWindowProcA", 0, Address(&HookCallWindowProcA)},
      {kApiCallWindowProcW, "USER32.DLL", "CallWindowProcW", 0, Address(&HookCallWindowProcW)},
  };
  // Adding a replacement without its row, or a row without its index, stops the build here.
  static_assert(sizeof(rows) / sizeof(rows[0]) == kApiCount, "one row per index");
  return {rows, kApiCount};
}

}  // namespace blanquet
