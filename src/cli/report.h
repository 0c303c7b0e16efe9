// The erase report: one JSON record per device and run, written whatever
// the outcome, for the file of whoever erased the device. Its fields are
// described in the README.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "erase/eraser.h"
#include "erase/methods.h"
#include "erase/outcome.h"

namespace blanquet {

// What the platform tells of a device. The texts are UTF-8.
struct DeviceFacts {
  std::string path;  // as the user named it
  std::optional<std::string> model;
  std::optional<std::string> serial;
  std::optional<std::uint64_t> sizeBytes;
};

struct EraseRecord {
  std::string host;
  DeviceFacts device;
  EraseMethod method = FastZeroWrite;
  bool verifyRequested = false;
  std::time_t started = 0;
  std::time_t ended = 0;
  EraseOutcome outcome = EraseOutcome::Refused;
  std::string refusal;  // why nothing was written, for a refused run
  RunSummary summary;
};

// "completed", "verified" (completed and read back), "refused", "failed"
// or "stopped".
const char* OutcomeName(const EraseRecord& record);

// The method's label as the user reads it: without the mnemonic's "&" and
// the blank that ends "VSITR ".
std::string PlainLabel(const EraseMethodInfo& method);

// A pass's pattern: its bytes in upper-case hexadecimal ("12", "E4 FF FF
// FF"), or "random".
std::string PatternText(const PassPattern& pattern);

// 2024-05-31T17:04:09Z
std::string IsoUtc(std::time_t time);

class JsonWriter;

// What every report begins with, the erase's and the purge's: the program,
// its version, the host and the device.
void WriteReportHead(JsonWriter& json, const std::string& host, const DeviceFacts& device);

// The report of a run, a JSON document.
std::string ReportJson(const EraseRecord& record);

// The file name of a device's report in a report directory:
// <device>-<UTC time>.json, the device reduced to the last part of its
// path and to characters every file system takes (K: gives K, /dev/sdb
// sdb, \\.\PHYSICALDRIVE1 PHYSICALDRIVE1), the time as 20240531T170409Z.
std::string ReportFileName(const std::string& device, std::time_t time);

}  // namespace blanquet
