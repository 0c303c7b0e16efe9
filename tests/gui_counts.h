// The GDI and USER objects a process holds, for tests that check that
// nothing leaks. GetGuiResources where the system implements it; under
// Wine, where it is a stub, the live entries of the process's GDI handle
// table (its PEB's GdiSharedHandleTable) and the windows of the process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/win/gdi.h"

namespace blanquet::testing {

struct GuiCounts {
  DWORD gdi = 0;
  DWORD user = 0;
  friend bool operator==(const GuiCounts& a, const GuiCounts& b) {
    return a.gdi == b.gdi && a.user == b.user;
  }
};

namespace detail {

// One entry of the shared GDI handle table: 24 bytes, live when its type
// byte is not 0.
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user;
};
static_assert(sizeof(GdiHandleEntry) == 24, "the table's entry");
constexpr std::size_t kGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiTable = 0x94;  // 32-bit PEB

struct ProcessBasics {
  LONG exit_status;
  void* peb;
  ULONG_PTR affinity;
  LONG priority;
  ULONG_PTR pid;
  ULONG_PTR parent;
};

inline DWORD GdiTableCount(HANDLE process) {
  using Query = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
  auto query = ntdll ? reinterpret_cast<Query>(reinterpret_cast<void*>(
                           ::GetProcAddress(ntdll, "NtQueryInformationProcess")))
                     : nullptr;
  ProcessBasics basics{};
  if (query == nullptr || query(process, 0, &basics, sizeof basics, nullptr) != 0) return 0;
  void* table = nullptr;
  SIZE_T read = 0;
  if (!::ReadProcessMemory(process, static_cast<char*>(basics.peb) + kPebGdiTable, &table,
                           sizeof table, &read) ||
      table == nullptr) {
    return 0;
  }
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!::ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(GdiHandleEntry),
                           &read)) {
    return 0;
  }
  DWORD live = 0;
  for (const GdiHandleEntry& e : entries) live += e.type != 0;
  return live;
}

struct WindowCount {
  DWORD pid;
  DWORD count;
};

inline BOOL CALLBACK CountChild(HWND, LPARAM data) {
  ++reinterpret_cast<WindowCount*>(data)->count;
  return TRUE;
}

inline BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM data) {
  auto* windows = reinterpret_cast<WindowCount*>(data);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  if (pid != windows->pid) return TRUE;
  ++windows->count;
  ::EnumChildWindows(hwnd, &CountChild, data);
  return TRUE;
}

}  // namespace detail

// `process` needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
inline GuiCounts CountGuiObjects(HANDLE process) {
  GuiCounts counts;
  ::SetLastError(NO_ERROR);
  counts.gdi = ::GetGuiResources(process, GR_GDIOBJECTS);
  counts.user = ::GetGuiResources(process, GR_USEROBJECTS);
  if (counts.gdi != 0 || ::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return counts;
  counts.gdi = detail::GdiTableCount(process);
  detail::WindowCount windows{::GetProcessId(process), 0};
  ::EnumWindows(&detail::CountTopLevel, reinterpret_cast<LPARAM>(&windows));
  counts.user = windows.count;
  return counts;
}

// How many GDI objects this process could still create: brushes are made
// until the system refuses one, then all deleted again. The difference
// before and after some drawing is what that drawing leaked (this works
// where GetGuiResources does not, and counts only this process's room).
inline int FreeGdiHandles() {
  std::vector<UniqueBrush> brushes;
  while (brushes.size() < 200000) {
    UniqueBrush brush(::CreateSolidBrush(RGB(1, 2, 3)));
    if (!brush) break;
    brushes.push_back(std::move(brush));
  }
  return static_cast<int>(brushes.size());
}

}  // namespace blanquet::testing
