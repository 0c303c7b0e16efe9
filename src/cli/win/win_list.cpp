#include "cli/list.h"
#include "drives/drive_info.h"
#include "drives/drive_listing.h"
#include "drives/drive_tree.h"
#include "drives/win/com_wmi_client.h"
#include "drives/win/win_drive_system.h"

namespace blanquet {
namespace {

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

}  // namespace

// Windows has no JSON listing: the parser does not take --json here.
int ListDrives(ConsoleIo io, ListFormat) {
  MemoryDriveTree tree;
  DriveCatalog catalog;
  catalog.roots = InsertDriveRoots(tree);
  ComWmiClient wmi;
  StreamReporter reporter(io.err);
  EnumeratePhysicalDisks(wmi, reporter, tree, catalog.roots.physical, catalog.disks);
  WinDriveSystem system;
  EnumerateLogicalDrives(system, tree, catalog.roots.logical, catalog.logicalItems);
  std::fputs(DriveListing(tree, system, catalog).c_str(), io.out);
  return 0;
}

}  // namespace blanquet
