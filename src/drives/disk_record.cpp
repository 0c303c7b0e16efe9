#include "drives/disk_record.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "base/device_path.h"

namespace blanquet {
namespace {

constexpr std::int64_t kMebibyte = 1048576;
constexpr std::int64_t kGibibyte = 1073741824;

// The padding the serial text is trimmed of, one character at a time.
constexpr char kSerialPadding[] = "20&._";

std::string TrimEach(const std::string& text, const char* set) {
  const std::size_t first = text.find_first_not_of(set);
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(set);
  return text.substr(first, last - first + 1);
}

// A character's value as the serial decoding reads it: a letter counts on
// from "a" = 10 regardless of case, a digit is its value, anything else 0.
unsigned NibbleSourceValue(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a') + 10;
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A') + 10;
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return 0;
}

bool IsSerialCharacter(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// The text after the last "\" (all of it when there is none).
std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string DeviceNameFromWmiName(const std::string& name) { return DeviceNameOf(name); }

std::int64_t ParseSizeBytes(const std::string& text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    const int digit = c - '0';
    // A size beyond what 64 bits hold is no real disk: keep the largest value
    // rather than wrap into a small or negative one.
    if (value > (kMax - digit) / 10) return kMax;
    value = value * 10 + digit;
  }
  return value;
}

std::string FormatDisplayName(const std::string& model, std::int64_t bytes) {
  char number[64];
  if (bytes < kGibibyte) {
    // Whole mebibytes, so the decimals always read .00.
    std::snprintf(number, sizeof number, " (%.2f MB)", static_cast<double>(bytes / kMebibyte));
  } else {
    std::snprintf(number, sizeof number, " (%.2f GB)",
                  static_cast<double>(bytes) / static_cast<double>(kGibibyte));
  }
  return model + number;
}

std::string FormatTotalHeads(const WmiValue& heads) {
  switch (heads.kind) {
    case WmiValue::Kind::kInteger: {
      char number[16];
      std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(heads.bits & 0xFFFFFFFFu));
      return number;
    }
    case WmiValue::Kind::kText:
      return heads.text;
    case WmiValue::Kind::kAbsent:
      break;
  }
  return std::string();
}

std::string SerialFromPnpDeviceId(const std::string& pnpDeviceId) {
  std::string hex = LastComponent(pnpDeviceId);
  if (hex.find_first_of(".&") != std::string::npos) return std::string();

  // The bytes come in swapped pairs: "abcd" holds "cdab".
  for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
    std::swap(hex[i], hex[i + 2]);
    std::swap(hex[i + 1], hex[i + 3]);
  }
  hex = TrimEach(hex, kSerialPadding);

  std::string serial = " ";
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const unsigned high = NibbleSourceValue(hex[i]) & 0xF;
    const unsigned low = i + 1 < hex.size() ? NibbleSourceValue(hex[i + 1]) & 0xF : 0;
    const unsigned char byte = static_cast<unsigned char>(high << 4 | low);
    if (IsSerialCharacter(byte)) serial += static_cast<char>(byte);
  }
  return serial;
}

std::string FirmwareFromPnpDeviceId(const std::string& pnpDeviceId) {
  const std::size_t slash = pnpDeviceId.rfind('\\');
  if (slash == std::string::npos) return std::string();
  const std::size_t start = slash > 8 ? slash - 8 : 0;
  return TrimEach(pnpDeviceId.substr(start, slash - start), "_");
}

PhysicalDiskRecord BuildPhysicalDiskRecord(const DiskProperties& properties) {
  PhysicalDiskRecord record;
  record.deviceName = DeviceNameFromWmiName(properties.name.AsText());
  record.size = properties.size.AsText();
  record.sizeBytes = ParseSizeBytes(record.size);
  record.model = properties.model.AsText();
  record.displayName = FormatDisplayName(properties.model.AsText(), record.sizeBytes);
  record.interfaceType = properties.interfaceType.AsText();
  record.totalSectors = properties.totalSectors.AsText();
  record.totalCylinders = properties.totalCylinders.AsText();
  record.totalHeads = FormatTotalHeads(properties.totalHeads);
  if (properties.pnpDeviceId.kind != WmiValue::Kind::kAbsent) {
    record.serialNumber = SerialFromPnpDeviceId(properties.pnpDeviceId.AsText());
    record.firmware = FirmwareFromPnpDeviceId(properties.pnpDeviceId.AsText());
  }
  return record;
}

}  // namespace blanquet
