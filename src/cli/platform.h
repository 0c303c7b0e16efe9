// What the console tool asks of the system it runs on: the device a run
// erases and the name the engine opens it by, what is refused before the
// question, the usage's words for a device, UTC time, and what standard
// output is. One
// implementation per system: posix_platform.cpp, win/win_platform.cpp.
#pragma once

#include <atomic>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "cli/console.h"
#include "erase/device.h"
#include "purge/actions.h"

namespace blanquet {

// The device of one run: the raw Windows device, or a POSIX file or block
// device.
std::unique_ptr<EraseDevice> MakeConsoleDevice();

// The name the engine opens for a device as the user named it: on Windows
// what follows "\\.\", on POSIX the path itself.
std::string EngineDeviceName(const std::string& device);

// The line that refuses the device before anything is asked, or nothing:
// on Windows the drive that holds Windows (the drive of the Windows
// directory, or the disk its volume lies on), on Linux a block device that
// is mounted or in use.
std::optional<std::string> SystemRefusal(const std::string& device);

// Why the device cannot be opened as the run will open it, in the system's
// words, or nothing. Only the query open is tried: on Windows the write open
// locks and dismounts a volume, which is not for a device the user has not
// confirmed yet. On Linux the write permission is asked of the system
// instead (a read-only file or file system, a device of root's).
std::optional<std::string> CannotOpenReason(const std::string& device);

// A time's parts in UTC (the C library's thread-safe form).
std::tm UtcOf(std::time_t time);

// The usage's line on what DEVICE is.
std::string DeviceUsage();

// blanquet-erase --purge[=ACTION] DEVICE: the drive's own firmware erases
// it (Linux; elsewhere the parser refuses the option before this).
struct PurgeRequest {
  std::string device;
  std::optional<PurgeAction> action;  // nothing: the strongest the drive offers
  bool yes = false;
  bool verify = false;
  std::string reportPath;  // empty: no report
};
// Why this system has no --purge, or nullptr where it has.
const char* PurgeUnavailable();
// The exit code: 0 purged (and proven), 1 refused, not confirmed or failed.
// `stop` is Ctrl-C.
int RunPurgeCommand(const PurgeRequest& request, ConsoleIo io, const std::atomic<bool>& stop);

// Standard output is a terminal.
bool StandardOutputIsTerminal();
// The terminal on standard output moves its cursor on ANSI sequences: a
// Windows console does once asked to (Windows 10 and later).
bool TerminalCursorMoves();

}  // namespace blanquet
