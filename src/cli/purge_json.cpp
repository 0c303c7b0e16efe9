/*
 * Serializes a purge's drive capabilities and its full report to JSON through JsonWriter.
 * PurgeReportJson writes the report head, technique, capabilities, reached devices, times,
 * outcome, the run and the whole-device verification, and it calls WriteCapabilities, which can
 * also be used alone. An absent value becomes a JSON null rather than a missing key, so a refused
 * run's report keeps the top-level shape of a finished one.
 */
#include "cli/purge_json.h"

namespace blanquet {
namespace {

// Rounds to the nearest millisecond; zero or a negative value gives 0. Example: 1.2346 s gives
// 1235.
std::uint64_t Milliseconds(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::uint64_t>(seconds * 1000.0 + 0.5);
}

void WriteOptionalBool(JsonWriter& json, const char* key, const std::optional<bool>& value) {
  json.Key(key);
  if (value) {
    json.Bool(*value);
  } else {
    json.Null();
  }
}

// namespace_id is always written; the controller and namespace fields appear only when each was
// read, so keys inside this object can be absent.
void WriteNvme(JsonWriter& json, const PurgeCapabilities& caps) {
  json.Key("nvme").BeginObject();
  json.Key("namespace_id").Number(caps.nvmeNamespaceId);
  if (const auto& c = caps.nvmeController) {
    json.Key("model").String(c->model);
    json.Key("serial").String(c->serial);
    json.Key("firmware").String(c->firmware);
    json.Key("format_supported").Bool(c->formatSupported);
    json.Key("sanitize_crypto_erase").Bool(c->sanitizeCrypto);
    json.Key("sanitize_block_erase").Bool(c->sanitizeBlock);
    json.Key("sanitize_overwrite").Bool(c->sanitizeOverwrite);
    json.Key("format_reaches_all_namespaces").Bool(c->formatAllNamespaces);
    json.Key("secure_erase_reaches_all_namespaces").Bool(c->secureEraseAllNamespaces);
    json.Key("format_crypto_erase_supported").Bool(c->cryptoEraseSupported);
    json.Key("namespace_count").Number(c->namespaceCount);
  }
  if (const auto& n = caps.nvmeNamespace) {
    json.Key("blocks").Number(n->blocks);
    json.Key("block_size").Number(n->blockSize);
    json.Key("format_index").Number(n->formatIndex);
    json.Key("deallocated_blocks_read_zero").Bool(n->deallocatedReadsZero);
  }
  json.EndObject();
}

void WriteAta(JsonWriter& json, const AtaIdentity& a) {
  json.Key("ata").BeginObject();
  json.Key("model").String(a.model);
  json.Key("serial").String(a.serial);
  json.Key("security").BeginObject();
  json.Key("supported").Bool(a.securitySupported);
  json.Key("enabled").Bool(a.securityEnabled);
  json.Key("locked").Bool(a.securityLocked);
  json.Key("frozen").Bool(a.securityFrozen);
  json.Key("count_expired").Bool(a.securityCountExpired);
  json.Key("enhanced_erase_supported").Bool(a.enhancedEraseSupported);
  // A zero minute count is written as null.
  json.Key("normal_erase_minutes")
      .NumberOrNull(a.normalEraseMinutes ? std::optional<std::uint64_t>(a.normalEraseMinutes)
                                         : std::nullopt);
  json.Key("enhanced_erase_minutes")
      .NumberOrNull(a.enhancedEraseMinutes ? std::optional<std::uint64_t>(a.enhancedEraseMinutes)
                                           : std::nullopt);
  json.EndObject();
  json.Key("sanitize").BeginObject();
  json.Key("supported").Bool(a.sanitizeSupported);
  json.Key("crypto_scramble").Bool(a.sanitizeCrypto);
  json.Key("block_erase").Bool(a.sanitizeBlock);
  json.Key("overwrite").Bool(a.sanitizeOverwrite);
  json.EndObject();
  json.EndObject();
}

// A check's counts, or nulls when it did not run.
void WriteVerdict(JsonWriter& json, const std::optional<SampleVerdict>& verdict) {
  // A pointer to member lets one lambda write every count field, and every key becomes null when
  // the verdict is empty.
  const auto number = [&](const char* key, std::uint64_t SampleVerdict::*field) {
    json.Key(key).NumberOrNull(verdict ? std::optional<std::uint64_t>((*verdict).*field)
                                       : std::nullopt);
  };
  number("blocks_checked", &SampleVerdict::blocks);
  number("blank_before", &SampleVerdict::blankBefore);
  number("unchanged", &SampleVerdict::unchanged);
  number("unexpected", &SampleVerdict::unexpected);
  json.Key("first_unchanged_offset")
      .NumberOrNull(verdict ? verdict->firstUnchangedOffset : std::nullopt);
  json.Key("first_unexpected_offset")
      .NumberOrNull(verdict ? verdict->firstUnexpectedOffset : std::nullopt);
}

const char* ExpectedName(const ExpectedContent& expected) {
  switch (expected.kind) {
    case ExpectedContent::Kind::Zeros:
      return "zeros";
    case ExpectedContent::Kind::Pattern:
      return "pattern";
    case ExpectedContent::Kind::Undefined:
      break;
  }
  return "undefined";
}

// Writes keys into an object that the caller opens and closes.
void WriteRun(JsonWriter& json, const PurgeRecord& run) {
  json.Key("command").String(run.command);
  json.Key("command_sent").Bool(run.commandSent);
  json.Key("status_codes").BeginArray();
  for (const std::string& code : run.statusCodes) json.String(code);
  json.EndArray();
  json.Key("notes").BeginArray();
  for (const std::string& note : run.notes) json.String(note);
  json.EndArray();
  json.Key("durations_ms").BeginObject();
  json.Key("sample_before").Number(Milliseconds(run.beforeSeconds));
  json.Key("command").Number(Milliseconds(run.commandSeconds));
  json.Key("sample_after").Number(Milliseconds(run.afterSeconds));
  json.Key("verify").Number(Milliseconds(run.verifySeconds));
  json.EndObject();
  json.Key("sample").BeginObject();
  json.Key("seed").Number(run.plan.seed);
  json.Key("block_size").Number(run.plan.blockSize);
  json.Key("blocks").Number(run.plan.blockCount());
  json.Key("bytes").Number(run.plan.bytes());
  json.Key("expected_after").String(ExpectedName(run.expected));
  // "not_run" when there is no sample, otherwise "passed" or "failed" according to the verdict.
  json.Key("result").String(!run.sample ? "not_run" : run.sample->passed() ? "passed" : "failed");
  WriteVerdict(json, run.sample);
  json.EndObject();
}

}  // namespace

void WriteCapabilities(JsonWriter& json, const PurgeCapabilities& caps) {
  json.BeginObject();
  json.Key("interface").String(DriveInterfaceName(caps.interface));
  // asked is true exactly when notAsked is empty, and the reason is null in that case.
  json.Key("asked").Bool(caps.notAsked.empty());
  json.Key("not_asked_reason")
      .StringOrNull(caps.notAsked.empty() ? std::nullopt
                                          : std::optional<std::string>(caps.notAsked));
  json.Key("offers").BeginArray();
  for (PurgeAction action : OfferedActions(caps)) json.String(PurgeActionName(action));
  json.EndArray();
  json.Key("notes").BeginArray();
  for (const std::string& note : StateNotes(caps)) json.String(note);
  json.EndArray();
  // What was read, by interface; null for the others.
  if (caps.interface == DriveInterface::Nvme) {
    WriteNvme(json, caps);
  } else {
    json.Key("nvme").Null();
  }
  if (caps.ata) {
    WriteAta(json, *caps.ata);
  } else {
    json.Key("ata").Null();
  }
  json.Key("scsi");
  if (caps.interface == DriveInterface::Scsi) {
    json.BeginObject();
    // Each sanitize flag is null when its value is not known.
    WriteOptionalBool(json, "sanitize_overwrite", caps.scsiOverwrite);
    WriteOptionalBool(json, "sanitize_block_erase", caps.scsiBlock);
    WriteOptionalBool(json, "sanitize_crypto_erase", caps.scsiCrypto);
    json.EndObject();
  } else {
    json.Null();
  }
  json.EndObject();
}

std::string PurgeReportJson(const PurgeReport& report) {
  JsonWriter json;
  json.BeginObject();
  WriteReportHead(json, report.host, report.device);

  json.Key("technique").BeginObject();
  json.Key("kind").String("firmware purge");
  // The action that ran if there was a run, otherwise the requested one; null for an automatic
  // choice refused before any run.
  const std::optional<PurgeAction> action =
      report.run ? std::optional(report.run->action) : report.requested;
  json.Key("action").StringOrNull(action ? std::optional<std::string>(PurgeActionName(*action))
                                         : std::nullopt);
  json.Key("title").StringOrNull(action ? std::optional<std::string>(PurgeActionTitle(*action))
                                        : std::nullopt);
  // Records whether the user named an action, not whether it was sent.
  json.Key("chosen").String(report.requested ? "requested" : "automatic");
  json.Key("command").StringOrNull(report.run ? std::optional<std::string>(report.run->command)
                                              : std::nullopt);
  json.EndObject();
  json.Key("level").String(kLevelPurge);
  json.Key("capabilities");
  WriteCapabilities(json, report.capabilities);
  json.Key("reaches").BeginArray();
  for (const std::string& device : report.reach) json.String(device);
  json.EndArray();

  json.Key("started").String(IsoUtc(report.started));
  json.Key("ended").String(IsoUtc(report.ended));
  json.Key("outcome").String(report.outcome);
  // refusal carries text only for a refused outcome.
  json.Key("refusal").StringOrNull(
      report.outcome == "refused" ? std::optional<std::string>(report.refusal) : std::nullopt);
  // failure stays null unless a run recorded one.
  const bool failed = report.run && !report.run->failure.empty();
  json.Key("failure").StringOrNull(failed ? std::optional<std::string>(report.run->failure)
                                          : std::nullopt);
  json.Key("purge");
  if (report.run) {
    json.BeginObject();
    WriteRun(json, *report.run);
    json.EndObject();
  } else {
    json.Null();  // refused: nothing was sent
  }
  json.Key("verification").BeginObject();
  json.Key("requested").Bool(report.verifyRequested);
  // The result is "not_requested" without --verify, "not_run" when verification was requested but
  // no whole-device check exists, and otherwise "passed" or "failed".
  const std::optional<SampleVerdict> whole = report.run ? report.run->whole : std::nullopt;
  json.Key("result").String(!report.verifyRequested ? "not_requested"
                            : !whole                ? "not_run"
                            : whole->passed()       ? "passed"
                                                    : "failed");
  WriteVerdict(json, whole);
  json.EndObject();
  json.EndObject();
  return json.Text();
}

}  // namespace blanquet
