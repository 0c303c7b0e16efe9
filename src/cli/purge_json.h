// The firmware purge in JSON: a drive's capabilities (for --list --json and
// the report) and the purge's report.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "cli/json.h"
#include "cli/report.h"
#include "purge/capabilities.h"
#include "purge/purge_run.h"

namespace blanquet {

// {"interface", "asked", "not_asked_reason", "offers": [...], "notes": [...],
// and what was read: "nvme" {...} or "ata" {...} or "scsi" {...}}.
void WriteCapabilities(JsonWriter& json, const PurgeCapabilities& caps);

// One purge of one device, whatever its outcome.
struct PurgeReport {
  std::string host;
  DeviceFacts device;
  std::optional<PurgeAction> requested;  // --purge=ACTION, or the automatic choice
  PurgeCapabilities capabilities;
  std::vector<std::string> reach;  // the block devices the command reaches
  bool verifyRequested = false;
  std::time_t started = 0;
  std::time_t ended = 0;
  // "completed", "verified", "refused", "failed" or "stopped".
  std::string outcome;
  std::string refusal;
  std::optional<PurgeRecord> run;  // absent for a refusal
};

std::string PurgeReportJson(const PurgeReport& report);

}  // namespace blanquet
