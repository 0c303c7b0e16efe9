/*
 * Gathers on Windows what the report records of a device, and tells when two devices share blocks.
 * KeyOf reduces each device to an upper-case key, which picks the source of facts: the volume's
 * serial and size for a drive letter, a WMI enumeration of physical disks for a PHYSICALDRIVE
 * name, and the file's attributes otherwise. Texts of the ANSI code page are converted to UTF-8
 * before they enter DeviceFacts. SharedBlocks compares two keys directly and through the disks
 * that hold a drive letter's volume.
 */
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "base/device_path.h"
#include "cli/device_facts.h"
#include "drives/drive_info.h"
#include "drives/physical_disks.h"
#include "drives/win/com_wmi_client.h"
#include "drives/win/win_drive_system.h"
#include "drives/win/windows_disks.h"
#include "erase/win/win_device.h"

namespace blanquet {
namespace {

// Texts of the ANSI code page (WMI's, after the record's conversion, and
// the command line's) as UTF-8, for the report.
std::string Utf8FromAnsi(const std::string& text) {
  if (text.empty()) return text;
  // Each conversion runs twice: the call without a buffer returns the length needed, and the
  // second fills a buffer of that length. ANSI reaches UTF-8 by way of UTF-16.
  const int wide =
      ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &utf16[0], wide);
  const int bytes =
      ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, &utf8[0], bytes, nullptr, nullptr);
  return utf8;
}

std::optional<std::string> Utf8(const std::optional<std::string>& text) {
  if (!text) return text;
  return Utf8FromAnsi(*text);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The device name without "\\.\", a drive letter without its backslash,
// upper-case: K:, PHYSICALDRIVE1; a file's full path, upper-case.
std::string KeyOf(const std::string& device) {
  std::string name = DeviceNameOf(device);
  // "K:\" loses its backslash so that it keys the same as "K:".
  if (name.size() == 3 && name[1] == ':' && name[2] == '\\') name.pop_back();
  // A name with no separator or colon, such as PHYSICALDRIVE1, is only upper-cased; anything else
  // is made an absolute path so that two spellings of one file compare equal.
  if (WinDevice::IsDriveLetter(name) || name.find_first_of("\\/:") == std::string::npos) {
    return Upper(name);
  }
  char full[MAX_PATH];
  const DWORD length = ::GetFullPathNameA(name.c_str(), MAX_PATH, full, nullptr);
  // When the full path fails or would not fit MAX_PATH, the name as given is used.
  return Upper(length > 0 && length < MAX_PATH ? std::string(full, length) : name);
}

bool IsPhysicalDrive(const std::string& key) { return key.rfind("PHYSICALDRIVE", 0) == 0; }

// WMI's failures are no concern of the report: it goes without the model.
class SilentReporter : public FailureReporter {
 public:
  void Report(const std::string&) override {}
};

}  // namespace

std::string HostName() {
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Goes in as the buffer's size in characters and comes back as the name's length; a failed call
  // gives an empty host.
  DWORD length = sizeof name;
  return ::GetComputerNameA(name, &length) ? Utf8FromAnsi(std::string(name, length))
                                           : std::string();
}

DeviceFacts FactsOf(const std::string& device) {
  DeviceFacts facts;
  facts.path = Utf8FromAnsi(device);
  const std::string key = KeyOf(device);
  if (WinDevice::IsDriveLetter(key)) {
    WinDriveSystem system;
    const VolumeInformation volume = system.QueryVolume(RootPathOf(key[0]));
    // A zero serial or size counts as unknown and leaves the field absent. A serial of 0x1234ABCD
    // reads "1234-ABCD".
    if (volume.serialNumber != 0) {
      char serial[16];
      std::snprintf(serial, sizeof serial, "%04X-%04X",
                    static_cast<unsigned>(volume.serialNumber >> 16),
                    static_cast<unsigned>(volume.serialNumber & 0xFFFF));
      facts.serial = serial;
    }
    if (volume.totalBytes != 0) facts.sizeBytes = volume.totalBytes;
  } else if (IsPhysicalDrive(key)) {
    ComWmiClient wmi;
    SilentReporter reporter;
    MemoryDriveTree tree;
    const DriveRoots roots = InsertDriveRoots(tree);
    std::vector<PhysicalDiskRecord> disks;
    EnumeratePhysicalDisks(wmi, reporter, tree, roots.physical, disks);
    for (const PhysicalDiskRecord& disk : disks) {
      // Both sides are upper-case, so the match ignores case.
      if (Upper(disk.deviceName) != key) continue;
      facts.model = Utf8(NonEmpty(disk.model));
      facts.serial = Utf8(NonEmpty(disk.serialNumber));
      if (disk.sizeBytes > 0) facts.sizeBytes = static_cast<std::uint64_t>(disk.sizeBytes);
    }
  } else {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // Only a file gets a size; a folder or a failed query leaves it absent.
    if (::GetFileAttributesExA(DeviceNameOf(device).c_str(), GetFileExInfoStandard, &data) &&
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      facts.sizeBytes = std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
    }
  }
  return facts;
}

std::optional<std::string> SharedBlocks(const std::string& a, const std::string& b) {
  const std::string ka = KeyOf(a), kb = KeyOf(b);
  if (ka == kb) return std::string("are the same device");
  // A drive letter, or a file on it, and the disk its volume lies on; a
  // file on a drive letter and that drive letter.
  const auto letterOf = [](const std::string& key) {
    return key.size() >= 2 && key[1] == ':' && std::isalpha(static_cast<unsigned char>(key[0]))
               ? key.substr(0, 2)
               : std::string();
  };
  // Both orders are tried, so either argument may be the drive letter.
  for (const auto& [one, other] : {std::make_pair(ka, kb), std::make_pair(kb, ka)}) {
    const std::string letter = letterOf(one);
    if (letter.empty()) continue;
    // A key longer than its letter is a file on that drive, and the other key being exactly the
    // letter means the file lies on it.
    if (one.size() > 2 && letter == other) return "are a file and the drive that holds it";
    if (!IsPhysicalDrive(other)) continue;
    // The volume's root, such as "K:\", is asked for the disks it lies on; no answer means no
    // relation is found.
    const auto disks = DisksHoldingVolumeOf(letter + "\\");
    if (disks && std::find(disks->begin(), disks->end(), other) != disks->end()) {
      return std::string("are a drive and the disk that holds it");
    }
  }
  return std::nullopt;
}

}  // namespace blanquet
