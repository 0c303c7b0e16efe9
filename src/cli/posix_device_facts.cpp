#include <sys/stat.h>
#include <unistd.h>

#include "cli/device_facts.h"
#include "drives/disk_record.h"
#include "drives/sysfs_disks.h"
#include "erase/posix_device.h"

namespace blanquet {

std::string HostName() {
  char name[256] = {};
  return ::gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

DeviceFacts FactsOf(const std::string& device) {
  DeviceFacts facts;
  facts.path = device;
  struct stat st {};
  if (::stat(device.c_str(), &st) != 0) return facts;
  if (S_ISREG(st.st_mode)) {
    facts.sizeBytes = static_cast<std::uint64_t>(st.st_size);
    return facts;
  }
  if (!S_ISBLK(st.st_mode)) return facts;
  // A partition is named by the disk it lies on.
  const SysfsPlace place = SysfsPlaceOf(st.st_rdev);
  if (place.self.empty()) return facts;
  facts.model = NonEmpty(ReadSysfsAttribute(place.disk + "/device/model"));
  facts.serial = NonEmpty(SysfsSerial(place.disk));
  const std::int64_t sectors = ParseSizeBytes(ReadSysfsAttribute(place.self + "/size"));
  if (sectors > 0) facts.sizeBytes = static_cast<std::uint64_t>(sectors) * 512;
  return facts;
}

std::optional<std::string> SharedBlocks(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return std::nullopt;
  const bool blockA = S_ISBLK(sa.st_mode), blockB = S_ISBLK(sb.st_mode);
  if (blockA && blockB) {
    if (sa.st_rdev == sb.st_rdev) return std::string("are the same device");
    if (SharesBlocks(sa.st_rdev, sb.st_rdev))
      return std::string("are a disk and a partition on it");
    return std::nullopt;
  }
  if (!blockA && !blockB) {
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return std::string("are the same file");
    return std::nullopt;
  }
  // A loop device and the file behind it.
  const struct stat& loop = blockA ? sa : sb;
  const struct stat& file = blockA ? sb : sa;
  const SysfsPlace place = SysfsPlaceOf(loop.st_rdev);
  const std::string backing =
      place.self.empty() ? std::string() : ReadSysfsAttribute(place.disk + "/loop/backing_file");
  struct stat st {};
  if (!backing.empty() && ::stat(backing.c_str(), &st) == 0 && st.st_dev == file.st_dev &&
      st.st_ino == file.st_ino) {
    return std::string("are a loop device and the file behind it");
  }
  return std::nullopt;
}

}  // namespace blanquet
