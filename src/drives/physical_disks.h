// Listing the physical disks through one WMI query of Win32_DiskDrive.
//
// The order of the COM and WMI calls, what is released when, and the
// message for each failure live here, against WmiClient; drives/win puts
// COM behind it, tests put a script of answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drives/disk_record.h"
#include "drives/drive_tree.h"

namespace blanquet {

// An HRESULT's bits: negative is a failure.
using HResult = std::int32_t;

// The WMI session of one enumeration. Each call is one COM or WMI call; the
// client holds what the calls obtain (locator, services, enumerator, the
// current object) until it is told to release them.
class WmiClient {
 public:
  virtual ~WmiClient() = default;

  // CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED).
  virtual HResult InitializeCom() = 0;
  // CoCreateInstance of the WbemLocator, in-process, no aggregation.
  virtual HResult CreateLocator() = 0;
  // IWbemLocator::ConnectServer(nameSpace) with no user, password, locale,
  // authority or context and flags 0.
  virtual HResult ConnectServer(const std::string& nameSpace) = 0;
  // CoSetProxyBlanket on the services: WINNT authentication, no
  // authorisation, call-level authentication, impersonation, no capabilities.
  virtual HResult SetProxyBlanket() = 0;
  // IWbemServices::ExecQuery; true when it succeeded with an enumerator.
  virtual bool ExecQuery(const std::string& language, const std::string& query,
                         std::int32_t flags) = 0;
  // IEnumWbemClassObject::Next for one object, waiting without limit; false
  // when no object came.
  virtual bool NextObject() = 0;
  // IWbemClassObject::Get on the current object, its VARIANT cleared after.
  virtual WmiValue GetProperty(const std::string& name) = 0;
  // Releases the current object.
  virtual void ReleaseObject() = 0;
  // Releases the services, the locator and the enumerator, those it holds,
  // in that order.
  virtual void ReleaseAll() = 0;
  // CoUninitialize.
  virtual void UninitializeCom() = 0;
};

// Where a failure the user must see goes: a message box owned by the
// dialog, or standard error in the console tool.
class FailureReporter {
 public:
  virtual ~FailureReporter() = default;
  virtual void Report(const std::string& message) = 0;
};

constexpr const char* kWmiNamespace = "ROOT\\CIMV2";
constexpr const char* kWmiQueryLanguage = "WQL";
constexpr const char* kDiskDriveQuery = "SELECT * FROM Win32_DiskDrive";
// WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY
constexpr std::int32_t kDiskDriveQueryFlags = 0x30;

// Queries the disks, inserts one item per disk (the display name, the disk
// image) under `physicalRoot` and appends one record per disk to `disks`.
// Returns false after a failure to reach WMI, which has been reported; a
// failed query is no failure, it just finds no disk.
bool EnumeratePhysicalDisks(WmiClient& wmi, FailureReporter& reporter, DriveTree& tree,
                            TreeItemId physicalRoot, std::vector<PhysicalDiskRecord>& disks);

}  // namespace blanquet
