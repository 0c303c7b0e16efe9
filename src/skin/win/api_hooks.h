// The redirection of system functions while a skin is applied: the import
// tables of every loaded module (and of every module loaded later) lead 30
// system functions to replacements of ours, and the visual-style functions
// are answered by our own implementation, reached through GetProcAddress on
// UXTHEME_FAKE_HANDLE. The replacements call the system's own function
// through the entry of the same index, so they never reach themselves.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/win/skin_manager.h"

namespace blanquet {

// A module handle that stands for the visual-styles library whether or not
// it is loaded.
#define UXTHEME_FAKE_HANDLE (reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(0x021FFFF1)))

// The fixed indexes of the table.
enum ApiIndex : int {
  kApiLoadLibraryA,
  kApiLoadLibraryW,
  kApiLoadLibraryExA,
  kApiLoadLibraryExW,
  kApiGetProcAddress,
  kApiGetModuleHandleA,
  kApiRegisterClassA,
  kApiRegisterClassW,
  kApiGetSysColor,
  kApiGetSysColorBrush,
  kApiDrawEdge,
  kApiDrawFrameControl,
  kApiSetScrollInfo,
  kApiSetScrollPos,
  kApiGetScrollInfo,
  kApiEnableScrollBar,
  kApiOpenThemeData,
  kApiDrawThemeBackground,
  kApiCloseThemeData,
  kApiGetThemeColor,
  kApiIsAppThemed,
  kApiIsThemeActive,
  kApiGetCurrentThemeName,
  kApiGetThemeSysBool,
  kApiGetThemePartSize,
  kApiSystemParametersInfoA,
  kApiDefWindowProcA,
  kApiDefWindowProcW,
  kApiCallWindowProcA,
  kApiCallWindowProcW,
  kApiCount
};

struct ApiHookEntry {
  // Some module other than the program's own had an import rewritten.
  bool installed = false;
  char module[20] = {};
  char function[32] = {};
  FARPROC system = nullptr;  // none for the visual-style functions
  FARPROC replacement = nullptr;
};

class ApiHookTable {
 public:
  // The one table, empty until the first Install.
  static ApiHookTable& Get();

  // Creates the entries that `options` call for, in index order, rewriting
  // every loaded module; nothing when already installed.
  void Install(SkinApplyOptions options, bool old_windows);
  // Puts the system addresses back into every module and empties the table.
  void Remove();
  bool installed() const { return installed_; }

  // The entry of that module and function (ASCII case ignored), or null.
  const ApiHookEntry* Find(const char* module, const char* function) const;
  const ApiHookEntry* At(int index) const;
  // Rewrites `module`'s imports for every entry (a module loaded while the
  // table is installed).
  void RewriteModule(HMODULE module) const;

 private:
  ApiHookTable() = default;
  void CreateEntry(std::vector<HMODULE>& modules, int index, const char* module,
                   const char* function, FARPROC replacement);

  ApiHookEntry entries_[kApiCount];
  bool present_[kApiCount] = {};
  bool installed_ = false;
  bool oldWindows_ = false;
};

// A function pointer as another function pointer type, through an object
// pointer (the table stores every function as FARPROC).
template <typename To, typename From>
To FunctionCast(From function) {
  return reinterpret_cast<To>(reinterpret_cast<void*>(function));
}

// The system's own function of index `index` (also while the table is
// installed, and after): the address the table found, else the import of
// the program's own module, which is not rewritten then.
FARPROC SystemFunction(int index);

// Rewrites the imports of `library` in `module` from `from` to `to`: every
// import slot that holds `from`, and every push-instruction thunk above
// `highest_application_address` whose operand is `from` (as the Windows 95
// family links its shared system libraries). Returns whether some place
// was written; a place whose memory cannot be made writable is skipped.
bool RewriteModuleImports(HMODULE module, const char* library, FARPROC from, FARPROC to,
                          std::uintptr_t highest_application_address);

// Whether the modules of the process can be listed (PSAPI's
// EnumProcessModules, else the Toolhelp functions of KERNEL32).
bool CanEnumerateModules();

// The highest address of the application's part of the address space.
std::uintptr_t HighestApplicationAddress();

// The file name of `module` without its folder, in upper case
// ("COMCTL32.DLL"); empty when the system gives no whole path.
std::string ModuleFileName(HMODULE module);

}  // namespace blanquet
