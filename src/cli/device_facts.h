// What the platform tells of the devices the console tool is given: their
// model, serial number and size for the report (the drive discovery
// records on Windows, sysfs on Linux), the host's name, and whether two
// names reach the same blocks. One implementation per system:
// posix_device_facts.cpp, win/win_device_facts.cpp.
#pragma once

#include <optional>
#include <string>

#include "cli/report.h"

namespace blanquet {

// `text` without the blanks around it; nothing when nothing else is left.
inline std::optional<std::string> NonEmpty(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  return text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

// The machine's name, UTF-8.
std::string HostName();

// The device's facts; those the platform does not tell stay empty.
DeviceFacts FactsOf(const std::string& device);

// Why `a` and `b` must not be erased in one run ("are the same device",
// "are a disk and a partition on it", ...), or nothing when they are
// apart or cannot be told apart yet (a device that does not exist is
// refused by the run itself).
std::optional<std::string> SharedBlocks(const std::string& a, const std::string& b);

}  // namespace blanquet
