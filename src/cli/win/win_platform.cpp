/*
 * Supplies the Windows side of the console's platform hooks: the device class, device names,
 * refusals, UTC time, usage texts and terminal checks. Device paths go through DeviceNameOf before
 * the engine, the refusal check or the open probe sees them.
 */
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "base/device_path.h"
#include "cli/platform.h"
#include "cli/usage.h"
#include "drives/win/windows_disks.h"
#include "drives/windows_refusal.h"
#include "erase/win/win_device.h"

namespace blanquet {

std::unique_ptr<EraseDevice> MakeConsoleDevice() { return std::make_unique<WinDevice>(); }

std::string EngineDeviceName(const std::string& device) { return DeviceNameOf(device); }

std::optional<std::string> SystemRefusal(const std::string& device) {
  return ConsoleWindowsRefusal(DeviceNameOf(device), FindWindowsPlace());
}

std::optional<std::string> CannotOpenReason(const std::string& device) {
  WinDevice probe;
  // The device is opened only to learn whether it can be, and the query handle is closed at once;
  // a failed open gives the system's error text.
  if (!probe.OpenForQuery(DeviceNameOf(device))) return probe.LastError().text;
  probe.CloseQuery();
  return std::nullopt;
}

std::tm UtcOf(std::time_t time) {
  // Zeroed first, so a failed conversion leaves all-zero parts.
  std::tm parts{};
  ::gmtime_s(&parts, &time);
  return parts;
}

const char* SystemSynopsis() { return "       blanquet-erase --list\n"; }

const std::vector<ConsoleOption>& SystemOptions() {
  static const std::vector<ConsoleOption> options = {
      {nullptr, "--list", nullptr, "list the physical drives and the drive letters"},
  };
  return options;
}

std::string DeviceUsage() {
  return std::string("\nDEVICE is a device path (") + kDevicePrefix +
         "PHYSICALDRIVE1), a drive letter (K:) or a file.\n";
}

const char* PurgeUnavailable() {
  return "--purge (the drive's own firmware purge) is not available on Windows in this version";
}

// The parser refuses --purge here (PurgeUnavailable): never called.
int RunPurgeCommand(const PurgeRequest&, ConsoleIo, const std::atomic<bool>&) { return 2; }

bool StandardOutputIsTerminal() { return ::_isatty(::_fileno(stdout)) != 0; }

bool TerminalCursorMoves() {
  HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // Without a console, as when output is redirected, there is no mode to change and cursor moves
  // are not used.
  if (!::GetConsoleMode(out, &mode)) return false;
  return ::SetConsoleMode(out, mode | 0x0004 /* ENABLE_VIRTUAL_TERMINAL_PROCESSING */) != 0;
}

}  // namespace blanquet
