/*
 * Redirects system functions by rewriting the import slots of loaded modules. Install walks the
 * replacement list. For each item, CreateEntry resolves the system address through SystemFunction,
 * records it in g_system and the table, and then RewriteProcess rewrites every listed module, with
 * the program's own module last. Remove runs the same rewrite with from and to swapped, and
 * RewriteModule applies every entry to one newly loaded module. Module lists come from PSAPI when
 * it loads, else from a Toolhelp snapshot.
 */
#include "skin/win/api_hooks.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <cstring>
#include <vector>

#include "base/win/unique_handle.h"
#include "skin/pe_imports.h"
#include "skin/text_scan.h"
#include "skin/win/api_replacements.h"

namespace blanquet {
namespace {

// The system addresses found, kept for the whole process: a replacement
// that runs after Remove (a caller kept the address GetProcAddress gave
// it) still reaches the system's own function.
FARPROC g_system[kApiCount] = {};

// The imports of the program's own module, read before any rewriting can
// change them: the system's own functions while no entry has been made.
FARPROC OwnImport(int index) {
  // Slots follow ApiIndex order. The visual-style indexes hold null, and CreateEntry never fills
  // g_system for them, so SystemFunction gives null there.
  static const FARPROC own[kApiCount] = {
      FunctionCast<FARPROC>(&::LoadLibraryA),
      FunctionCast<FARPROC>(&::LoadLibraryW),
      FunctionCast<FARPROC>(&::LoadLibraryExA),
      FunctionCast<FARPROC>(&::LoadLibraryExW),
      FunctionCast<FARPROC>(&::GetProcAddress),
      FunctionCast<FARPROC>(&::GetModuleHandleA),
      FunctionCast<FARPROC>(&::RegisterClassA),
      FunctionCast<FARPROC>(&::RegisterClassW),
      FunctionCast<FARPROC>(&::GetSysColor),
      FunctionCast<FARPROC>(&::GetSysColorBrush),
      FunctionCast<FARPROC>(&::DrawEdge),
      FunctionCast<FARPROC>(&::DrawFrameControl),
      FunctionCast<FARPROC>(&::SetScrollInfo),
      FunctionCast<FARPROC>(&::SetScrollPos),
      FunctionCast<FARPROC>(&::GetScrollInfo),
      FunctionCast<FARPROC>(&::EnableScrollBar),
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      FunctionCast<FARPROC>(&::SystemParametersInfoA),
      FunctionCast<FARPROC>(&::DefWindowProcA),
      FunctionCast<FARPROC>(&::DefWindowProcW),
      FunctionCast<FARPROC>(&::CallWindowProcA),
      FunctionCast<FARPROC>(&::CallWindowProcW),
  };
  // Only SystemFunction calls this, after checking the index against kApiCount.
  return own[index];
}

// On the Windows 95 family a shared system library is called through a
// push-instruction thunk above the application's addresses: the pushed
// address is the function itself.
FARPROC ResolvePushThunk(FARPROC address, std::uintptr_t highest) {
  const auto where = reinterpret_cast<std::uintptr_t>(address);
  std::uint32_t operand = 0;
  // Only addresses above the application range are read as thunks; ReadPushOperand decides whether
  // the bytes there are a push.
  if (where > highest && ReadPushOperand(reinterpret_cast<const std::uint8_t*>(where), operand)) {
    return reinterpret_cast<FARPROC>(static_cast<std::uintptr_t>(operand));
  }
  return address;
}

// Writes one 32-bit slot of an import table or thunk, making its page
// writable for the moment (executable pages stay executable).
bool WriteSlot(std::uintptr_t place, FARPROC to) {
  MEMORY_BASIC_INFORMATION region{};
  if (::VirtualQuery(reinterpret_cast<void*>(place), &region, sizeof region) == 0) return false;
  const DWORD executable =
      PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  // An executable page stays executable while writable, so a thunk being rewritten can still run;
  // data pages get plain read-write.
  const DWORD writable = (region.Protect & executable) ? PAGE_EXECUTE_READWRITE : PAGE_READWRITE;
  DWORD previous = 0;
  // On failure nothing is written and the protection is left untouched.
  if (!::VirtualProtect(reinterpret_cast<void*>(place), sizeof(FARPROC), writable, &previous)) {
    return false;
  }
  *reinterpret_cast<FARPROC volatile*>(place) = to;
  ::VirtualProtect(reinterpret_cast<void*>(place), sizeof(FARPROC), previous, &previous);
  ::FlushInstructionCache(::GetCurrentProcess(), reinterpret_cast<void*>(place), sizeof(FARPROC));
  return true;
}

// A module mapped as a data file has its handle's low bits set and no
// import table laid out as code would use it.
bool IsImageModule(HMODULE module) {
  return module != nullptr && (reinterpret_cast<std::uintptr_t>(module) & 3) == 0;
}

using EnumModules = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, LPDWORD);

EnumModules ProcessModuleEnumerator() {
  // Looked up once per process. A null result sends every LoadedModules call to the Toolhelp path.
  static const EnumModules enumerate = [] {
    HMODULE psapi = ::LoadLibraryA("PSAPI.DLL");  // kept for the process
    return psapi ? FunctionCast<EnumModules>(::GetProcAddress(psapi, "EnumProcessModules"))
                 : nullptr;
  }();
  return enumerate;
}

std::vector<HMODULE> LoadedModules() {
  std::vector<HMODULE> modules;
  const EnumModules enumerate = ProcessModuleEnumerator();
  if (enumerate != nullptr) {
    UniqueHandle process(
        ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ::GetCurrentProcessId()));
    if (process) {
      DWORD needed = 0;
      modules.resize(256);
      // Up to four tries, each growing the list to the reported need plus 16 handles. For example,
      // on 32-bit a need of 1200 bytes after 1024 gives 300 + 16 = 316 slots next.
      for (int attempt = 0; attempt < 4; ++attempt) {
        const DWORD bytes = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
        if (!enumerate(process.Get(), modules.data(), bytes, &needed)) break;
        if (needed <= bytes) {
          modules.resize(needed / sizeof(HMODULE));
          return modules;
        }
        modules.resize(needed / sizeof(HMODULE) + 16);
      }
      // A failed call, or four tries without enough room, drops the partial list before falling
      // back to Toolhelp.
      modules.clear();
    }
  }
  UniqueFileHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0));
  // With neither way working the list is empty, and RewriteProcess then rewrites only the
  // program's own module.
  if (!snapshot) return modules;
  MODULEENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Module32First(snapshot.Get(), &entry); more;
       more = ::Module32Next(snapshot.Get(), &entry)) {
    modules.push_back(entry.hModule);
  }
  return modules;
}

// Rewrites every module of `modules` (the process's); true when a module
// other than the program's own was rewritten.
bool RewriteProcess(const std::vector<HMODULE>& modules, const char* library, FARPROC from,
                    FARPROC to, bool old_windows) {
  if (from == nullptr || to == nullptr) return false;
  const std::uintptr_t highest = HighestApplicationAddress();
  HMODULE own = ::GetModuleHandleA(nullptr);
  bool any = false;
  for (HMODULE module : modules) {
    // The program's own module is skipped here and rewritten after the loop, so its result never
    // counts toward `any`.
    if (module == own) continue;
    if (old_windows) {
      const std::string name = ModuleFileName(module);
      // On old Windows these two libraries keep calling the system functions directly.
      if (name == "SHLWAPI.DLL" || name == "COMCTL32.DLL") continue;
    }
    if (RewriteModuleImports(module, library, from, to, highest)) any = true;
  }
  RewriteModuleImports(own, library, from, to, highest);
  return any;
}

}  // namespace

bool CanEnumerateModules() {
  if (ProcessModuleEnumerator() != nullptr) return true;
  HMODULE kernel = ::GetModuleHandleA("KERNEL32.DLL");
  return kernel != nullptr && ::GetProcAddress(kernel, "CreateToolhelp32Snapshot") != nullptr &&
         ::GetProcAddress(kernel, "Module32First") != nullptr &&
         ::GetProcAddress(kernel, "Module32Next") != nullptr;
}

std::uintptr_t HighestApplicationAddress() {
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  return reinterpret_cast<std::uintptr_t>(info.lpMaximumApplicationAddress);
}

bool RewriteModuleImports(HMODULE module, const char* library, FARPROC from, FARPROC to,
                          std::uintptr_t highest_application_address) {
  if (!IsImageModule(module) || from == nullptr || to == nullptr) return false;
  const auto* image = reinterpret_cast<const std::uint8_t*>(module);
  const std::size_t size = PeImageSize(image, 4096);
  if (size == 0) return false;
  const auto base = reinterpret_cast<std::uintptr_t>(module);
  const auto wanted = reinterpret_cast<std::uintptr_t>(from);
  std::vector<std::uintptr_t> places;
  // Places are collected first and written after the walk, so the import table is not changed
  // while ForEachImportSlot reads it.
  ForEachImportSlot(image, size, library, [&](std::size_t offset, std::uint64_t value) {
    if (value == wanted) {
      places.push_back(base + offset);
      return;
    }
    std::uint32_t operand = 0;
    if (value > highest_application_address &&
        ReadPushOperand(reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(value)),
                        operand) &&
        operand == wanted) {
      // The write lands at value + 1, past the one-byte push opcode, so the thunk then pushes
      // `to`.
      places.push_back(static_cast<std::uintptr_t>(value) + 1);
    }
  });
  bool written = false;
  for (std::uintptr_t place : places) {
    if (WriteSlot(place, to)) written = true;
  }
  return written;
}

FARPROC SystemFunction(int index) {
  if (index < 0 || index >= kApiCount) return nullptr;
  // For an index with no recorded address, the program's own import stands in.
  return g_system[index] != nullptr ? g_system[index] : OwnImport(index);
}

ApiHookTable& ApiHookTable::Get() {
  static ApiHookTable table;
  return table;
}

const ApiHookEntry* ApiHookTable::At(int index) const {
  return index >= 0 && index < kApiCount && present_[index] ? &entries_[index] : nullptr;
}

const ApiHookEntry* ApiHookTable::Find(const char* module, const char* function) const {
  if (module == nullptr || function == nullptr) return nullptr;
  for (int i = 0; i < kApiCount; ++i) {
    if (present_[i] && EqualsNoCase(entries_[i].module, module) &&
        EqualsNoCase(entries_[i].function, function)) {
      return &entries_[i];
    }
  }
  return nullptr;
}

void ApiHookTable::CreateEntry(std::vector<HMODULE>& modules, int index, const char* module,
                               const char* function, FARPROC replacement) {
  // A module and function already present keep their first entry, so repeated list items are
  // ignored.
  if (Find(module, function) != nullptr) return;
  ApiHookEntry entry;
  // strncpy stops at size - 1, and the zeroed last byte stays as the terminator; longer names are
  // cut.
  std::strncpy(entry.module, module, sizeof entry.module - 1);
  std::strncpy(entry.function, function, sizeof entry.function - 1);
  entry.replacement = replacement;
  // Visual-style functions get an entry with no system address and no rewriting; they are answered
  // through GetProcAddress on the fake handle instead.
  if (!EqualsNoCase(module, "UXTHEME.DLL")) {
    using GetProc = FARPROC(WINAPI*)(HMODULE, LPCSTR);
    // Reached through SystemFunction, so lookups made after earlier entries exist still use the
    // system's own GetProcAddress and GetModuleHandleA rather than replacements.
    const auto get_proc = FunctionCast<GetProc>(SystemFunction(kApiGetProcAddress));
    using GetHandle = HMODULE(WINAPI*)(LPCSTR);
    const auto get_handle = FunctionCast<GetHandle>(SystemFunction(kApiGetModuleHandleA));
    FARPROC system = get_proc(get_handle(module), function);
    // A library not loaded yet gives no address here; it is loaded and looked up again.
    if (system == nullptr) {
      using Load = HMODULE(WINAPI*)(LPCSTR);
      HMODULE loaded = FunctionCast<Load>(SystemFunction(kApiLoadLibraryA))(module);
      if (loaded != nullptr) system = get_proc(loaded, function);
      // modules is refreshed in place, so later entries of the same Install see the new list.
      modules = LoadedModules();  // it may have brought libraries of its own
    }
    if (system == nullptr) return;
    // Resolving the thunk first makes `from` the function itself, so RewriteModuleImports finds
    // both direct slots and thunks that push it.
    entry.system = ResolvePushThunk(system, HighestApplicationAddress());
    // g_system keeps this address after Remove clears the table.
    g_system[index] = entry.system;
    entries_[index] = entry;
    present_[index] = true;
    // The entry is stored before rewriting; installed records only whether a module other than the
    // program's own changed.
    entries_[index].installed =
        RewriteProcess(modules, module, entry.system, entry.replacement, oldWindows_);
    return;
  }
  entries_[index] = entry;
  present_[index] = true;
}

void ApiHookTable::Install(SkinApplyOptions options, bool old_windows) {
  if (installed_) return;
  oldWindows_ = old_windows;
  // One list of modules for the whole installation: listing them is what
  // takes the time.
  std::vector<HMODULE> modules = LoadedModules();
  for (const ApiReplacement& r : ApiReplacements()) {
    // A needs of zero selects the item always. Otherwise any shared option bit selects it, e.g.
    // needs kApplyColours with options kApplyMetrics | kApplyColours.
    if (r.needs == 0 || (options & r.needs) != 0) {
      CreateEntry(modules, r.index, r.module, r.function, r.replacement);
    }
  }
  // Set even when some entries failed, so a second Install does nothing until Remove.
  installed_ = true;
}

void ApiHookTable::Remove() {
  if (!installed_) return;
  // A fresh module list, since libraries may have loaded after Install.
  const std::vector<HMODULE> modules = LoadedModules();
  // Every entry with a system address was written into the program's own
  // module at least, whether or not it counts as installed elsewhere.
  for (int i = 0; i < kApiCount; ++i) {
    if (present_[i] && entries_[i].system != nullptr) {
      // From and to are swapped relative to Install: slots holding the replacement get the system
      // address back.
      RewriteProcess(modules, entries_[i].module, entries_[i].replacement, entries_[i].system,
                     oldWindows_);
    }
  }
  for (int i = 0; i < kApiCount; ++i) {
    // g_system is not cleared, so SystemFunction keeps returning the addresses found.
    entries_[i] = ApiHookEntry{};
    present_[i] = false;
  }
  installed_ = false;
}

void ApiHookTable::RewriteModule(HMODULE module) const {
  if (!installed_) return;
  const std::uintptr_t highest = HighestApplicationAddress();
  // Each entry with a system address is applied in turn; visual-style entries have none and are
  // skipped.
  for (int i = 0; i < kApiCount; ++i) {
    if (present_[i] && entries_[i].system != nullptr) {
      RewriteModuleImports(module, entries_[i].module, entries_[i].system, entries_[i].replacement,
                           highest);
    }
  }
}

std::string ModuleFileName(HMODULE module) {
  char path[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(module, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut, and zero means failure; both give an empty name.
  std::string_view name(path, length < MAX_PATH ? length : 0);  // MAX_PATH: cut short
  // Either separator is accepted, and only the part after the last one is kept.
  if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  return ToUpperAscii(name);
}

}  // namespace blanquet
