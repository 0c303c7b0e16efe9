#include "drives/physical_disks.h"

#include <cstdio>

namespace blanquet {
namespace {

std::string WithCode(const char* text, HResult code) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(code));
  return std::string(text) + digits;
}

// COM entered for one enumeration: on every way out, everything obtained
// goes back, and then COM is left.
class WmiSession {
 public:
  explicit WmiSession(WmiClient& wmi) : wmi_(wmi) {}
  ~WmiSession() {
    wmi_.ReleaseAll();
    wmi_.UninitializeCom();
  }
  WmiSession(const WmiSession&) = delete;
  WmiSession& operator=(const WmiSession&) = delete;

 private:
  WmiClient& wmi_;
};

PhysicalDiskRecord ReadDisk(WmiClient& wmi, DriveTree& tree, TreeItemId physicalRoot) {
  DiskProperties properties;
  properties.name = wmi.GetProperty("Name");
  properties.size = wmi.GetProperty("Size");
  properties.model = wmi.GetProperty("Model");
  const TreeItemId item = tree.InsertItem(
      FormatDisplayName(properties.model.AsText(), ParseSizeBytes(properties.size.AsText())),
      kImageDisk, physicalRoot);
  properties.interfaceType = wmi.GetProperty("InterfaceType");
  properties.totalSectors = wmi.GetProperty("TotalSectors");
  properties.totalCylinders = wmi.GetProperty("TotalCylinders");
  properties.totalHeads = wmi.GetProperty("TotalHeads");
  properties.pnpDeviceId = wmi.GetProperty("PNPDeviceID");

  PhysicalDiskRecord record = BuildPhysicalDiskRecord(properties);
  record.treeItem = item;
  return record;
}

}  // namespace

bool EnumeratePhysicalDisks(WmiClient& wmi, FailureReporter& reporter, DriveTree& tree,
                            TreeItemId physicalRoot, std::vector<PhysicalDiskRecord>& disks) {
  const HResult init = wmi.InitializeCom();
  if (init < 0) {
    // COM was not entered, so it is not left either.
    reporter.Report(WithCode(
        "Kestrelle Data Sanitizer Failed to initialize COM library . Error code = 0x", init));
    return false;
  }
  const WmiSession session(wmi);
  if (wmi.CreateLocator() < 0) {
    reporter.Report("Failed to create IWbemLocator object.");
    return false;
  }
  const HResult connect = wmi.ConnectServer(kWmiNamespace);
  if (connect < 0) {
    reporter.Report(WithCode("Could not connect. Error code = 0x", connect));
    return false;
  }
  const HResult blanket = wmi.SetProxyBlanket();
  if (blanket < 0) {
    reporter.Report(WithCode("Could not set proxy blanket. Error code 0x", blanket));
    return false;
  }

  // A query that fails lists no disk and says nothing.
  if (wmi.ExecQuery(kWmiQueryLanguage, kDiskDriveQuery, kDiskDriveQueryFlags)) {
    while (wmi.NextObject()) {
      disks.push_back(ReadDisk(wmi, tree, physicalRoot));
      wmi.ReleaseObject();
    }
  }
  return true;
}

}  // namespace blanquet
