/*
 * Builds the erase report as one JSON document and names the file it is saved under. ReportJson
 * writes the head it shares with the purge report (WriteReportHead), then the method, each pass
 * with its pattern and bytes written, the times, the outcome, and the failure and verification
 * objects from the helpers in the anonymous namespace. OutcomeName, PlainLabel, PatternText and
 * IsoUtc turn record fields into report texts, and FormatUtc, through the platform's UtcOf, gives
 * both the ISO times and the time in ReportFileName.
 */
#include "cli/report.h"

#include <cstdio>

#include "base/version.h"
#include "cli/json.h"
#include "cli/platform.h"
#include "purge/actions.h"

namespace blanquet {
namespace {

// strftime returns the count of characters it wrote, or 0 when the text would not fit the 32
// bytes, so the result is exactly the formatted time or empty.
std::string FormatUtc(std::time_t time, const char* format) {
  const std::tm parts = UtcOf(time);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

const char* VerifyStateName(VerifyResult::State state) {
  switch (state) {
    case VerifyResult::State::NotRequested:
      return "not_requested";
    case VerifyResult::State::NotRun:
      return "not_run";
    case VerifyResult::State::Passed:
      return "passed";
    case VerifyResult::State::Mismatch:
      return "mismatch";
    case VerifyResult::State::Failed:
      return "failed";
    case VerifyResult::State::Stopped:
      return "stopped";
  }
  return "";
}

// Writes null when the run had no failure; otherwise an object with the operation, pass, offset
// and byte count where it stopped.
void WriteFailure(JsonWriter& json, const std::optional<EraseFailure>& failure) {
  if (!failure) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("operation").String(OperationName(failure->operation));
  json.Key("pass").Number(failure->pass);
  json.Key("offset").Number(failure->offset);
  json.Key("bytes").Number(failure->bytes);
  json.Key("system_error");
  if (failure->operation == EraseFailure::Operation::Verifying) {
    json.Null();  // bytes that differ are no error of the system's
  } else {
    json.BeginObject();
    json.Key("code").Number(failure->error.code);
    json.Key("text").String(failure->error.text);
    json.EndObject();
  }
  json.EndObject();
}

void WriteVerification(JsonWriter& json, const EraseRecord& record) {
  const VerifyResult& result = record.summary.verification;
  const bool mismatch = result.state == VerifyResult::State::Mismatch;
  json.BeginObject();
  json.Key("requested").Bool(record.verifyRequested);
  // A refused run never came near the read-back.
  const VerifyResult::State state =
      record.verifyRequested && result.state == VerifyResult::State::NotRequested
          ? VerifyResult::State::NotRun
          : result.state;
  json.Key("result").String(VerifyStateName(state));
  json.Key("bytes_read").Number(result.bytesRead);
  json.Key("mismatched_bytes").Number(result.mismatchedBytes);
  // The offset is written only for a mismatch; every other result gives null.
  json.Key("first_mismatch_offset")
      .NumberOrNull(mismatch ? std::optional<std::uint64_t>(result.firstMismatch) : std::nullopt);
  json.EndObject();
}

}  // namespace

const char* OutcomeName(const EraseRecord& record) {
  switch (record.outcome) {
    case EraseOutcome::Completed:
      return record.verifyRequested ? "verified" : "completed";
    case EraseOutcome::Refused:
      return "refused";
    case EraseOutcome::Failed:
      return "failed";
    case EraseOutcome::Stopped:
      return "stopped";
  }
  return "";
}

std::string PlainLabel(const EraseMethodInfo& method) {
  std::string label;
  // Every '&' is dropped wherever it stands, then the trailing blanks: a label such as "Zer&o "
  // reads "Zero".
  for (const char* c = method.label; *c; ++c) {
    if (*c != '&') label += *c;
  }
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

std::string PatternText(const PassPattern& pattern) {
  if (pattern.IsRandom()) return "random";
  std::string text;
  for (int i = 0; i < pattern.length; ++i) {
    char hex[4];
    // Each byte becomes two upper-case hex digits; the four-character buffer holds the two digits
    // and the terminator.
    std::snprintf(hex, sizeof hex, "%02X", pattern.bytes[i]);
    if (i > 0) text += ' ';
    text += hex;
  }
  return text;
}

std::string IsoUtc(std::time_t time) { return FormatUtc(time, "%Y-%m-%dT%H:%M:%SZ"); }

void WriteReportHead(JsonWriter& json, const std::string& host, const DeviceFacts& device) {
  json.Key("program").String("blanquet-erase");
  json.Key("version").String(BLANQUET_VERSION);
  json.Key("host").String(host);
  json.Key("device").BeginObject();
  json.Key("path").String(device.path);
  json.Key("model").StringOrNull(device.model);
  json.Key("serial").StringOrNull(device.serial);
  json.Key("size_bytes").NumberOrNull(device.sizeBytes);
  json.EndObject();
}

std::string ReportJson(const EraseRecord& record) {
  const EraseMethodInfo& method = MethodInfo(record.method);
  const RunSummary& summary = record.summary;
  JsonWriter json;
  json.BeginObject();
  WriteReportHead(json, record.host, record.device);

  json.Key("method").BeginObject();
  // The number is the enum value itself, the one usage lists for each method.
  json.Key("number").Number(static_cast<std::uint64_t>(method.method));
  json.Key("label").String(PlainLabel(method));
  json.EndObject();
  // An overwrite through the block interface reaches the blocks the drive
  // maps to the device's addresses, not those it keeps aside.
  json.Key("technique").BeginObject();
  json.Key("kind").String("overwrite");
  json.EndObject();
  json.Key("level").String(kLevelClear);

  // The bytes the passes cover: the device's whole sectors.
  json.Key("erase_bytes")
      .NumberOrNull(summary.bytes ? std::optional<std::uint64_t>(summary.bytes) : std::nullopt);
  json.Key("passes").BeginArray();
  // Every pass the method defines is listed, reached or not: passBytes may be shorter, and a
  // missing entry reads 0, so a three-pass method with one entry in passBytes lists passes 2 and 3
  // with 0 bytes.
  for (std::size_t p = 0; p < method.passCount; ++p) {
    json.BeginObject();
    json.Key("pass").Number(p + 1);
    json.Key("pattern").String(PatternText(method.passes[p]));
    json.Key("bytes_written").Number(p < summary.passBytes.size() ? summary.passBytes[p] : 0);
    json.EndObject();
  }
  json.EndArray();

  json.Key("started").String(IsoUtc(record.started));
  json.Key("ended").String(IsoUtc(record.ended));
  json.Key("outcome").String(OutcomeName(record));
  // The refusal text is null for any outcome but Refused, whatever the refusal field holds.
  json.Key("refusal").StringOrNull(record.outcome == EraseOutcome::Refused
                                       ? std::optional<std::string>(record.refusal)
                                       : std::nullopt);
  json.Key("failure");
  WriteFailure(json, summary.failure);
  json.Key("verification");
  WriteVerification(json, record);
  json.EndObject();
  return json.Text();
}

std::string ReportFileName(const std::string& device, std::time_t time) {
  // Both separators are searched, so Windows and POSIX paths reduce alike.
  const std::size_t slash = device.find_last_of("/\\");
  const std::string last = slash == std::string::npos ? device : device.substr(slash + 1);
  std::string name;
  for (char c : last) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
    if (plain) {
      name += c;
    } else if (c != ':') {
      name += '_';
    }
  }
  // No hidden file, and no name of dots alone.
  if (name.find_first_not_of('.') == std::string::npos || name[0] == '.') name = "device" + name;
  // The compact UTC form has no colons, unlike IsoUtc's.
  return name + "-" + FormatUtc(time, "%Y%m%dT%H%M%SZ") + ".json";
}

}  // namespace blanquet
