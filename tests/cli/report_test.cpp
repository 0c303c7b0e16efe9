/*
 * Tests the erase report: ReportJson's fields for a failed run and for each outcome, the file name
 * ReportFileName builds from a device and a start time, and the file helpers WriteFileAtomically
 * and CanCreateFilesIn in a temporary folder. FailedRecord builds a three-pass run that failed in
 * its second pass, and two of the tests share it.
 */
#include "cli/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/version.h"
#include "cli/report_file.h"

namespace blanquet {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Pass 1 wrote 2048 bytes less than the device size, pass 2 wrote 1,048,576 bytes and then failed
// writing at offset 1,048,576 with system error 5, and pass 3 never began.
EraseRecord FailedRecord() {
  EraseRecord record;
  record.host = "bench-7";
  record.device = {"/dev/sdb", std::string("WDC \"Blue\""), std::string("WD-123"), 80026361856};
  record.method = Dod522022M;
  record.verifyRequested = true;
  // Times are seconds since the epoch. The end comes 3661 seconds after the start, which the
  // report shows as one hour, one minute and one second later.
  record.started = 1717174800;  // 2024-05-31T17:00:00Z
  record.ended = 1717178461;
  record.outcome = EraseOutcome::Failed;
  record.summary.bytes = 80026361856;
  record.summary.passBytes = {80026361856 - 2048, 1048576, 0};
  record.summary.failure = EraseFailure{EraseFailure::Operation::Writing, 2, 3, 1048576, 1048576,
                                        {5, "Input/output error"}};
  record.summary.verification.state = VerifyResult::State::NotRun;
  return record;
}

TEST(ReportJson, CarriesTheRunAndWhereItFailed) {
  const std::string json = ReportJson(FailedRecord());
  // Each piece is matched together with its indentation and its neighbouring fields, so the order
  // of fields within an object is checked as well.
  for (const char* part : {
           "\"version\": \"" BLANQUET_VERSION "\"",
           "\"host\": \"bench-7\"",
           "\"model\": \"WDC \\\"Blue\\\"\"",
           "\"size_bytes\": 80026361856",
           "\"number\": 2,\n    \"label\": \"DOD-5220.22M\"",
           "\"pass\": 1,\n      \"pattern\": \"12\",\n      \"bytes_written\": 80026359808",
           "\"pattern\": \"ED\",\n      \"bytes_written\": 1048576",
           "\"pass\": 3,\n      \"pattern\": \"random\",\n      \"bytes_written\": 0",
           "\"started\": \"2024-05-31T17:00:00Z\"",
           "\"ended\": \"2024-05-31T18:01:01Z\"",
           "\"outcome\": \"failed\"",
           "\"refusal\": null",
           "\"operation\": \"writing\",\n    \"pass\": 2,\n    \"offset\": 1048576",
           "\"code\": 5,\n      \"text\": \"Input/output error\"",
           "\"result\": \"not_run\"",
       }) {
    EXPECT_TRUE(Has(json, part)) << part << "\n" << json;
  }
}

TEST(ReportJson, NamesEveryOutcome) {
  struct Case {
    EraseOutcome outcome;
    bool verify;
    VerifyResult::State state;
    const char* name;
    const char* result;
  };
  using S = VerifyResult::State;
  // The outcome name also depends on verification, so a completed run whose read-back passed is
  // named verified. A refused run with verify requested shows not_run although its state says not
  // requested.
  const Case cases[] = {
      {EraseOutcome::Completed, false, S::NotRequested, "completed", "not_requested"},
      {EraseOutcome::Completed, true, S::Passed, "verified", "passed"},
      // A refusal before the run began never came near the read-back.
      {EraseOutcome::Refused, true, S::NotRequested, "refused", "not_run"},
      {EraseOutcome::Failed, true, S::Mismatch, "failed", "mismatch"},
      {EraseOutcome::Stopped, true, S::Stopped, "stopped", "stopped"},
  };
  for (const Case& c : cases) {
    EraseRecord record;
    record.outcome = c.outcome;
    record.verifyRequested = c.verify;
    // The refusal text is set on every record, but only a refused outcome may write it, and every
    // other case must show none of it.
    record.refusal = "Cannot Open Device";
    record.summary.verification.state = c.state;
    const std::string json = ReportJson(record);
    EXPECT_TRUE(Has(json, std::string("\"outcome\": \"") + c.name + "\"")) << json;
    EXPECT_TRUE(Has(json, std::string("\"result\": \"") + c.result + "\"")) << json;
    EXPECT_EQ(Has(json, "\"refusal\": \"Cannot Open Device\""), c.outcome == EraseOutcome::Refused);
  }
}

TEST(ReportJson, AMismatchIsNoSystemError) {
  EraseRecord record = FailedRecord();
  // A failure while verifying has an empty system error, which the report writes as null. The
  // verification section carries the mismatch count and the offset of the first mismatch.
  record.summary.failure = EraseFailure{EraseFailure::Operation::Verifying, 3, 3, 4099, 2, {}};
  record.summary.verification = {VerifyResult::State::Mismatch, 80026361856, 4099, 2};
  const std::string json = ReportJson(record);
  EXPECT_TRUE(Has(json,
                  "\"operation\": \"verifying\",\n    \"pass\": 3,\n    \"offset\": 4099,\n"
                  "    \"bytes\": 2,\n    \"system_error\": null"))
      << json;
  EXPECT_TRUE(Has(json, "\"mismatched_bytes\": 2,\n    \"first_mismatch_offset\": 4099")) << json;
}

TEST(ReportFileName, KeepsTheDevicesLastNameAndTheUtcTime) {
  // The name keeps what follows the last slash or backslash and drops a colon at the end. Spaces
  // and characters such as $ become underscores, and .. gets device put in front of it.
  const std::pair<const char*, const char*> cases[] = {
      {"/dev/sdb", "sdb-20240531T170000Z.json"},
      {"K:", "K-20240531T170000Z.json"},
      {"\\\\.\\PHYSICALDRIVE1", "PHYSICALDRIVE1-20240531T170000Z.json"},
      {"/tmp/disk one.img", "disk_one.img-20240531T170000Z.json"},
      {"/dev/disk/by-id/usb-Kingston$DT", "usb-Kingston_DT-20240531T170000Z.json"},
      {"..", "device..-20240531T170000Z.json"},
  };
  for (const auto& [device, name] : cases) EXPECT_EQ(ReportFileName(device, 1717174800), name);
}

// Binary mode reads the bytes exactly as they are, with no line endings changed.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesAsItWas) {
  // create_directories also succeeds when the folder already exists.
  const fs::path dir =
      fs::temp_directory_path() / ("report-file-test-" + std::to_string(std::rand()));
  fs::create_directories(dir);
  const std::string report = (dir / "r.json").string();
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(report, "first", &error)) << error;
  // The second write replaces the first whole, and the longer content shows no trace of the old
  // one.
  ASSERT_TRUE(WriteFileAtomically(report, "second, longer", &error)) << error;
  EXPECT_EQ(Slurp(report), "second, longer");
  // A folder in its way: the report is not written, and nothing is left behind.
  fs::create_directories(dir / "taken.json");
  // A folder of the target's name makes the write fail, and error then carries a message.
  EXPECT_FALSE(WriteFileAtomically((dir / "taken.json").string(), "x", &error));
  EXPECT_FALSE(error.empty());
  // A missing parent folder makes the write fail as well.
  EXPECT_FALSE(WriteFileAtomically((dir / "no" / "r.json").string(), "x", &error));
  // Listing the folder afterwards shows only the report and the blocking folder, so neither failed
  // write left a file behind.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"r.json", "taken.json"}));

  // CanCreateFilesIn names why a path can take no files: there is no such folder, or the path
  // names a file.
  EXPECT_TRUE(CanCreateFilesIn(dir.string(), &error));
  EXPECT_FALSE(CanCreateFilesIn((dir / "no").string(), &error));
  EXPECT_EQ(error, "no such folder");
  EXPECT_FALSE(CanCreateFilesIn(report, &error));
  EXPECT_EQ(error, "not a folder");
  // Removes the test folder together with everything in it.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace blanquet
