/*
 * Supplies the Linux answers to the console's platform questions: the device object that erases,
 * the name handed to the engine, why a device is refused or cannot be opened, UTC time parts, the
 * usage text, and whether output is a terminal whose cursor moves. SystemRefusal and
 * CannotOpenReason return nothing when the device may proceed, and otherwise the text to show the
 * user.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/platform.h"
#include "cli/usage.h"
#include "erase/posix_device.h"

namespace blanquet {

std::unique_ptr<EraseDevice> MakeConsoleDevice() { return std::make_unique<PosixDevice>(); }

std::string EngineDeviceName(const std::string& device) { return device; }

std::optional<std::string> SystemRefusal(const std::string& device) {
  if (!IsBusyBlockDevice(device)) return std::nullopt;
  return "blanquet-erase: " + device + " is mounted or in use; nothing was written.";
}

// The device must first open for a query and then pass access(W_OK); the probe is closed before
// the write check, so the reason is either the open's own error text or strerror of access's
// errno.
std::optional<std::string> CannotOpenReason(const std::string& device) {
  PosixDevice probe;
  if (!probe.OpenForQuery(device)) return probe.LastError().text;
  probe.CloseQuery();
  if (::access(device.c_str(), W_OK) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

// gmtime_r writes into this local struct rather than a shared static buffer, so concurrent callers
// do not overwrite each other's result.
std::tm UtcOf(std::time_t time) {
  std::tm parts{};
  ::gmtime_r(&time, &parts);
  return parts;
}

const char* SystemSynopsis() {
  return "       blanquet-erase --purge[=ACTION] [--yes] [--verify] [--report FILE] DEVICE\n"
         "       blanquet-erase --list [--json]\n";
}

const std::vector<ConsoleOption>& SystemOptions() {
  static const std::vector<ConsoleOption> options = {
      {nullptr, "--list", nullptr, "list the disks and partitions, and what is refused and why"},
      {nullptr, "--json", nullptr, "with --list: the listing as one JSON document"},
      {nullptr, "--purge", "[=ACTION]",
       "have the drive's own firmware purge it (one whole drive),\nthen read a sample back to "
       "prove it; ACTION is one of\nsanitize-crypto, sanitize-block, sanitize-overwrite,\n"
       "format-crypto, format-erase, security-erase-enhanced,\nsecurity-erase; without it the "
       "first the drive offers"},
  };
  return options;
}

std::string DeviceUsage() { return "\nDEVICE is a file or a block device (/dev/sdX).\n"; }

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

// Cursor movement is assumed unless TERM is unset, empty or exactly "dumb".
bool TerminalCursorMoves() {
  const char* term = std::getenv("TERM");
  return term && *term && std::strcmp(term, "dumb") != 0;
}

}  // namespace blanquet
