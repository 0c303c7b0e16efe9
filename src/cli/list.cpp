#include "cli/list.h"

#include "drives/drive_info.h"
#include "drives/drive_listing.h"
#include "drives/drive_tree.h"

#ifdef _WIN32
#include "drives/win/com_wmi_client.h"
#include "drives/win/win_drive_system.h"
#else
#include <fstream>
#include <iterator>

#include "drives/linux_volumes.h"
#include "drives/sysfs_disks.h"
#endif

namespace blanquet {
namespace {

#ifdef _WIN32
// WMI's failures go to standard error; the listing carries on without disks.
class StreamReporter : public FailureReporter {
 public:
  explicit StreamReporter(std::FILE* stream) : stream_(stream) {}
  void Report(const std::string& message) override {
    std::fprintf(stream_, "%s\n", message.c_str());
  }

 private:
  std::FILE* stream_;
};
#else
// Linux has no drive letters: its partitions and mounted file systems are
// listed in their place.
class NoDriveLetters : public DriveSystem {
 public:
  std::uint32_t LogicalDriveMask() override { return 0; }
  std::uint32_t DriveType(const std::string&) override { return kDriveNoRootDir; }
  VolumeInformation QueryVolume(const std::string&) override { return {}; }
};

std::string ReadWhole(const char* path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
#endif

}  // namespace

int ListDrives(ConsoleIo io) {
  MemoryDriveTree tree;
  DriveCatalog catalog;
  catalog.roots = InsertDriveRoots(tree);
#ifdef _WIN32
  ComWmiClient wmi;
  StreamReporter reporter(io.err);
  EnumeratePhysicalDisks(wmi, reporter, tree, catalog.roots.physical, catalog.disks);
  WinDriveSystem system;
  EnumerateLogicalDrives(system, tree, catalog.roots.logical, catalog.logicalItems);
  std::fputs(DriveListing(tree, system, catalog).c_str(), io.out);
#else
  EnumerateSysfsDisks("/sys/block", tree, catalog.roots.physical, catalog.disks);
  NoDriveLetters system;
  const BlockTable table =
      ReadBlockTable("/sys/block", ParseMountInfo(ReadWhole("/proc/self/mountinfo")),
                     ParseSwaps(ReadWhole("/proc/swaps")), ProbeFileSystem);
  // The disks that hold the running system or are in use carry their mark.
  std::map<TreeItemId, std::string> notes;
  for (const PhysicalDiskRecord& disk : catalog.disks) {
    const auto use = table.diskUse.find(disk.deviceName.substr(disk.deviceName.rfind('/') + 1));
    if (use != table.diskUse.end()) notes[disk.treeItem] = UseMark(use->second);
  }
  std::fputs(DriveListing(tree, system, catalog, notes).c_str(), io.out);
  std::fputs(VolumeListing(table).c_str(), io.out);
  if (!notes.empty()) {
    std::fputs(
        "\n[system: refused] holds the running system; [mounted: refused], [swap: refused]\n"
        "and [in use: refused] are in use now. blanquet-erase does not erase them.\n",
        io.out);
  }
#endif
  return 0;
}

}  // namespace blanquet
