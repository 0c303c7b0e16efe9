// WmiClient over COM: the WMI locator, the services of one namespace, one
// query's enumerator and the object it is on.
#pragma once

#include <wbemcli.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/win/com_ptr.h"
#include "drives/physical_disks.h"

namespace blanquet {

class ComWmiClient : public WmiClient {
 public:
  // What it still holds is released when it goes.
  ComWmiClient() = default;

  HResult InitializeCom() override;
  HResult CreateLocator() override;
  HResult ConnectServer(const std::string& nameSpace) override;
  HResult SetProxyBlanket() override;
  bool ExecQuery(const std::string& language, const std::string& query,
                 std::int32_t flags) override;
  bool NextObject() override;
  WmiValue GetProperty(const std::string& name) override;
  void ReleaseObject() override;
  void ReleaseAll() override;
  void UninitializeCom() override;

 private:
  ComPtr<IWbemLocator> locator_;
  ComPtr<IWbemServices> services_;
  ComPtr<IEnumWbemClassObject> enumerator_;
  ComPtr<IWbemClassObject> object_;
};

// A VARIANT's value as the drive code reads it: strings converted to the
// ANSI code page, integers with their value, anything else absent.
WmiValue WmiValueFromVariant(const VARIANT& value);

// A message box with the program's title, an OK button and no icon.
class MessageBoxReporter : public FailureReporter {
 public:
  explicit MessageBoxReporter(HWND owner) : owner_(owner) {}
  void Report(const std::string& message) override;

 private:
  HWND owner_;
};

// The select-drive dialog's call: WMI through COM, failures in message boxes
// owned by `owner`.
bool EnumeratePhysicalDisks(HWND owner, DriveTree& tree, TreeItemId physicalRoot,
                            std::vector<PhysicalDiskRecord>& disks);

}  // namespace blanquet
