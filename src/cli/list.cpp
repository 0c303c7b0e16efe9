#include "cli/list.h"

#include "drives/drive_info.h"
#include "drives/drive_listing.h"
#include "drives/drive_tree.h"

#ifdef _WIN32
#include "drives/win/com_wmi_client.h"
#include "drives/win/win_drive_system.h"
#else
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
// Linux has no drive letters.
class NoDriveLetters : public DriveSystem {
 public:
  std::uint32_t LogicalDriveMask() override { return 0; }
  std::uint32_t DriveType(const std::string&) override { return kDriveNoRootDir; }
  VolumeInformation QueryVolume(const std::string&) override { return {}; }
};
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
#else
  EnumerateSysfsDisks("/sys/block", tree, catalog.roots.physical, catalog.disks);
  NoDriveLetters system;
#endif
  std::fputs(DriveListing(tree, system, catalog).c_str(), io.out);
  return 0;
}

}  // namespace blanquet
