#include "drives/sysfs_disks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace blanquet {
namespace {

namespace fs = std::filesystem;

// The first line of a sysfs attribute without its trailing blanks; empty
// when it cannot be read.
std::string ReadAttribute(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return std::string();
  const std::size_t end = line.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

}  // namespace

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
    DiskProperties properties;
    properties.name = WmiValue::Text("/dev/" + name);
    const std::int64_t sectors = ParseSizeBytes(ReadAttribute(dir / "size"));
    // Unused loop devices and empty drives hold nothing to erase.
    if (sectors <= 0) continue;
    // sysfs counts 512-byte sectors whatever the device's own sector size.
    if (sectors <= INT64_MAX / 512)
      properties.size = WmiValue::Unsigned(static_cast<std::uint64_t>(sectors) * 512);
    // Virtual disks have no model: the name says more than nothing.
    std::string model = ReadAttribute(dir / "device" / "model");
    properties.model = WmiValue::Text(model.empty() ? name : model);

    PhysicalDiskRecord record = BuildPhysicalDiskRecord(properties);
    record.treeItem = tree.InsertItem(record.displayName, kImageDisk, physicalRoot);
    disks.push_back(std::move(record));
  }
}

}  // namespace blanquet
