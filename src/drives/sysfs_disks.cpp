#include "drives/sysfs_disks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace blanquet {
namespace {

namespace fs = std::filesystem;

std::string Trim(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  return text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
}

// The serial number in a SCSI unit serial number page (0x80): a four-byte
// header whose last byte is the length, then the text, padded with blanks.
std::string SerialFromVpdPage80(const std::string& page) {
  if (page.size() < 4 || static_cast<unsigned char>(page[1]) != 0x80) return std::string();
  const std::size_t length =
      std::min<std::size_t>(static_cast<unsigned char>(page[3]), page.size() - 4);
  std::string serial;
  for (char c : page.substr(4, length)) {
    if (c >= 0x20 && c < 0x7F) serial += c;  // printable ASCII only: the page's text is no more
  }
  return Trim(serial);
}

}  // namespace

std::string ReadSysfsAttribute(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return std::string();
  const std::size_t end = line.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

bool IsHiddenBlockDevice(const std::string& diskDir) {
  return Trim(ReadSysfsAttribute(diskDir + "/hidden")) == "1";
}

std::string SysfsSerial(const std::string& diskDir) {
  for (const char* leaf : {"/serial", "/device/serial"}) {
    const std::string serial = Trim(ReadSysfsAttribute(diskDir + leaf));
    if (!serial.empty()) return serial;
  }
  std::ifstream page(diskDir + "/device/vpd_pg80", std::ios::binary);
  return SerialFromVpdPage80(std::string(std::istreambuf_iterator<char>(page), {}));
}

void EnumerateSysfsDisks(const std::string& sysBlock, DriveTree& tree, TreeItemId physicalRoot,
                         std::vector<PhysicalDiskRecord>& disks) {
  std::error_code error;
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(sysBlock, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());

  for (const std::string& name : names) {
    const fs::path dir = fs::path(sysBlock) / name;
    if (IsHiddenBlockDevice(dir.string())) continue;
    DiskProperties properties;
    properties.name = WmiValue::Text("/dev/" + name);
    const std::int64_t sectors = ParseSizeBytes(ReadSysfsAttribute(dir / "size"));
    // Unused loop devices and empty drives hold nothing to erase.
    if (sectors <= 0) continue;
    // sysfs counts 512-byte sectors whatever the device's own sector size.
    if (sectors <= INT64_MAX / 512)
      properties.size = WmiValue::Unsigned(static_cast<std::uint64_t>(sectors) * 512);
    // Virtual disks have no model: the name says more than nothing.
    std::string model = ReadSysfsAttribute(dir / "device" / "model");
    properties.model = WmiValue::Text(model.empty() ? name : model);

    PhysicalDiskRecord record = BuildPhysicalDiskRecord(properties);
    const std::string serial = SysfsSerial(dir.string());
    if (!serial.empty()) record.serialNumber = " " + serial;
    record.treeItem = tree.InsertItem(record.displayName, kImageDisk, physicalRoot);
    disks.push_back(std::move(record));
  }
}

}  // namespace blanquet
