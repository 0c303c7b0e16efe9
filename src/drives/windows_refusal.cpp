/*
 * Decides whether a chosen drive holds Windows, comparing names without regard to ASCII case.
 * Console device names are first sorted into drive letters, physical disks or neither, and only
 * the first two reach WindowsRefusal.
 */
#include "drives/windows_refusal.h"

#include <cctype>

namespace blanquet {
namespace {

// Strings of different lengths never match, so "PHYSICALDRIVE1" is not "PHYSICALDRIVE10".
bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Accepts exactly "K:" or "K:\"; "K:\X" or "KK:" is not a drive letter.
bool IsDriveLetter(const std::string& name) {
  return (name.size() == 2 || (name.size() == 3 && name[2] == '\\')) &&
         std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

bool IsPhysicalDrive(const std::string& name) {
  const std::string prefix = "PHYSICALDRIVE";
  // At least one character must follow the prefix: "PHYSICALDRIVE" alone is not a disk,
  // "physicaldrive12" is.
  if (name.size() <= prefix.size() || !SameLetters(name.substr(0, prefix.size()), prefix)) {
    return false;
  }
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WindowsRefusal(const std::string& name, bool physical,
                                          const WindowsPlace& windows) {
  if (physical) {
    if (!windows.disks) return std::string(kWindowsDiskUnknown);  // no disk is safe to offer
    for (const std::string& disk : *windows.disks) {
      // The whole device name must match, not a prefix of it.
      if (SameLetters(disk, name)) return std::string(kWindowsDrive);
    }
    return std::nullopt;
  }
  // A drive letter: the first character of its root path against the
  // Windows directory's, whatever their case.
  if (!windows.directory.empty() && !name.empty() &&
      SameLetters(name.substr(0, 1), windows.directory.substr(0, 1))) {
    return std::string(kWindowsDrive);
  }
  return std::nullopt;
}

std::optional<std::string> ConsoleWindowsRefusal(const std::string& deviceName,
                                                 const WindowsPlace& windows) {
  // A root "K:\" reaches WindowsRefusal, which compares only its first character.
  if (IsDriveLetter(deviceName)) return WindowsRefusal(deviceName, false, windows);
  if (IsPhysicalDrive(deviceName)) return WindowsRefusal(deviceName, true, windows);
  return std::nullopt;
}

}  // namespace blanquet
