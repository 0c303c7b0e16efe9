// One physical disk as WMI's Win32_DiskDrive describes it, turned into the
// ready-made texts the drive information list shows and the names the erase
// side opens.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "drives/drive_tree.h"

namespace blanquet {

// One property value as it came out of its VARIANT.
struct WmiValue {
  enum class Kind {
    kAbsent,   // not there, null, or of a type we do not read
    kText,     // a string, converted to the ANSI code page
    kInteger,  // any integer type
  };
  Kind kind = Kind::kAbsent;
  std::string text;        // kText: the string; kInteger: the value in decimal
  std::uint64_t bits = 0;  // kInteger: the value's bits (signed values sign-extended)

  static WmiValue Absent() { return {}; }
  static WmiValue Text(std::string s) { return {Kind::kText, std::move(s), 0}; }
  static WmiValue Unsigned(std::uint64_t v) { return {Kind::kInteger, std::to_string(v), v}; }
  static WmiValue Signed(std::int64_t v) {
    return {Kind::kInteger, std::to_string(v), static_cast<std::uint64_t>(v)};
  }
  // The value as text: the string, the number in decimal, or empty.
  const std::string& AsText() const { return text; }
};

// The Win32_DiskDrive properties the program reads, in the order it reads them.
struct DiskProperties {
  WmiValue name;            // Name, for example \\.\PHYSICALDRIVE0
  WmiValue size;            // Size, bytes in decimal digits
  WmiValue model;           // Model
  WmiValue interfaceType;   // InterfaceType
  WmiValue totalSectors;    // TotalSectors
  WmiValue totalCylinders;  // TotalCylinders
  WmiValue totalHeads;      // TotalHeads, an unsigned 32-bit number
  WmiValue pnpDeviceId;     // PNPDeviceID, the device instance path
};

struct PhysicalDiskRecord {
  TreeItemId treeItem = kNoTreeItem;  // the disk's item under "Physical Drives"
  std::string deviceName;             // PHYSICALDRIVE0: opened as "\\.\" + deviceName
  std::string interfaceType;
  std::string totalSectors;
  std::string totalCylinders;
  std::string totalHeads;
  std::string size;            // bytes, decimal digits as WMI gave them
  std::int64_t sizeBytes = 0;  // the size text's value
  std::string serialNumber;    // " " + the decoded serial, or empty
  std::string firmware;
  std::string model;        // as WMI gave it; the erase report names the disk by it
  std::string displayName;  // "Model (74.53 GB)"
};

// Name without a leading "\\.\"; any other name stays whole.
std::string DeviceNameFromWmiName(const std::string& name);

// The decimal digits at the start of `text` as a signed 64-bit number; no
// digits give 0, and digits beyond the largest value saturate to it.
std::int64_t ParseSizeBytes(const std::string& text);

// "%s (%.2f MB)" with the whole mebibytes below one gibibyte, else
// "%s (%.2f GB)" with the gibibytes in double precision.
std::string FormatDisplayName(const std::string& model, std::int64_t bytes);

// TotalHeads written with "%u"; a text value is taken as given.
std::string FormatTotalHeads(const WmiValue& heads);

// The serial number hidden in the last component of a device instance path:
// hexadecimal text with its bytes swapped in pairs, padded with "20", "0",
// "&", "." or "_". Empty when that component holds "." or "&".
std::string SerialFromPnpDeviceId(const std::string& pnpDeviceId);

// The last eight characters before the last "\" of a device instance path
// (where IDE and USB paths carry the revision), without "_" padding.
std::string FirmwareFromPnpDeviceId(const std::string& pnpDeviceId);

// The whole record but its tree item. Absent properties give empty texts.
PhysicalDiskRecord BuildPhysicalDiskRecord(const DiskProperties& properties);

}  // namespace blanquet
