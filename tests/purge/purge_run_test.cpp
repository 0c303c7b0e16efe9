// The purge from sample to verdict, with a drive that does what each test
// says over a device in memory: a purge that really erases passes, one the
// drive claims and does not do fails, and Ctrl-C never cuts a firmware
// command short.
#include "purge/purge_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

namespace blanquet {
namespace {

// 8 MiB is 8388608 bytes, or 16384 blocks of 512.
constexpr std::uint64_t kDeviceBytes = 8u << 20;  // 16384 blocks of 512

struct MemoryDevice {
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kDeviceBytes);
  std::optional<std::uint64_t> failAt;  // a read that covers this byte fails

  // i * 7 + 3 runs through all 256 byte values in any 256 consecutive bytes, because 7 is odd. So
  // no 512-byte block starts out all zeros, and XOR with 5Ah changes every byte.
  MemoryDevice() {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  BlockRead Reader() {
    // The reader captures this, so the MemoryDevice must outlive every call the run makes through
    // it. A read fails, with the message in *error, when its range covers failAt.
    return [this](std::uint64_t offset, void* buffer, std::size_t size, std::string* error) {
      if (failAt && *failAt >= offset && *failAt < offset + size) {
        *error = "reading at byte " + std::to_string(offset) + ": Input/output error";
        return false;
      }
      std::memcpy(buffer, bytes.data() + offset, size);
      return true;
    };
  }
};

// A drive whose command does `effect` to the device and answers `answer`,
// after `polls` polls of progress.
class FakeDrive : public PurgeDrive {
 public:
  PurgeCapabilities caps;
  std::function<void()> effect;
  PurgeStatus::State answer = PurgeStatus::State::Succeeded;
  int polls = 0;
  // With polls 0, Start finishes the command itself after sleeping `holds`. Otherwise it returns
  // Running, and the polls-th Poll finishes, so Poll runs exactly `polls` times.
  std::chrono::milliseconds holds{0};  // Start holds the drive this long (a Format)
  // Atomic because the LateStop watcher below reads it; in the held case, the run is expected to
  // keep calling the observer while Start is still sleeping.
  std::atomic<int> started{0};
  int polled = 0;
  bool cleanedUp = false;

  FakeDrive() { caps.interface = DriveInterface::Nvme; }
  const PurgeCapabilities& Capabilities() const override { return caps; }
  std::vector<std::string> Reach(PurgeAction) const override { return {"/dev/fake"}; }
  std::string CommandText(PurgeAction) const override { return "fake command"; }
  PurgeStatus Start(PurgeAction) override {
    ++started;
    std::this_thread::sleep_for(holds);
    if (polls == 0) return Finish();
    return {PurgeStatus::State::Running, 0.0, "working", "running"};
  }
  PurgeStatus Poll() override {
    ++polled;
    if (polled < polls) return {PurgeStatus::State::Running, polled / double(polls), "", "running"};
    return Finish();
  }
  std::optional<double> EstimatedSeconds(PurgeAction) const override { return 100.0; }
  std::string CleanUpAfterFailure() override {
    cleanedUp = true;
    return "cleaned up";
  }
  std::vector<std::string> RecordNotes() const override { return {}; }

 private:
  // A Failed answer returns before `effect`, so the device keeps its content. Success applies the
  // effect and reports status 0x0000, the one code the tests expect in record.statusCodes.
  PurgeStatus Finish() {
    if (answer == PurgeStatus::State::Failed) {
      return {PurgeStatus::State::Failed, std::nullopt, "Invalid Command Opcode",
              "NVMe status 0x0001"};
    }
    if (effect) effect();
    return {PurgeStatus::State::Succeeded, 1.0, "success", "NVMe status 0x0000"};
  }
};

class Watcher : public PurgeRunObserver {
 public:
  bool stop = false;
  int cannotStop = 0;
  int waits = 0;
  std::vector<std::string> steps;
  void Step(const std::string& line) override { steps.push_back(line); }
  void Waiting(std::optional<double>, double, std::optional<double>) override { ++waits; }
  bool StopRequested() override { return stop; }
  void CannotStop(const std::string&) override { ++cannotStop; }
};

// Passed as the run's sleep, so waiting between polls costs no real time; only the hold inside
// Start sleeps.
void NoSleep(double) {}

// A fixed seed makes the sample plan repeatable, which lets the whole-device test recompute it
// with PlanSample.
PurgeRunOptions Options(PurgeAction action = PurgeAction::FormatErase) {
  PurgeRunOptions options;
  options.action = action;
  options.deviceBytes = kDeviceBytes;
  options.seed = 42;
  return options;
}

struct EffectCase {
  const char* name;
  std::function<void(MemoryDevice&)> effect;
  bool zerosDefined;
  PurgeRecord::Outcome outcome;
  std::uint64_t unchanged;  // blocks still read as before (of the sample)
};

// The drive answers success in every row, so only what the sample reads afterwards, and whether
// zeros are defined, decides the outcome. Noise passes only when content is undefined. In the
// partial row, the last MiB is 2048 blocks of 512, and the sample is expected to find exactly
// those unchanged, starting at byte 7 MiB.
TEST(PurgeRun, TheSampleDecidesWhateverTheDriveAnswers) {
  const EffectCase cases[] = {
      {"erased to zeros", [](MemoryDevice& d) { std::fill(d.bytes.begin(), d.bytes.end(), 0); },
       true, PurgeRecord::Outcome::Completed, 0},
      {"erased to noise (content undefined)",
       [](MemoryDevice& d) {
         for (auto& b : d.bytes) b = static_cast<std::uint8_t>(b ^ 0x5A);
       },
       false, PurgeRecord::Outcome::Completed, 0},
      {"success without effect", [](MemoryDevice&) {}, true, PurgeRecord::Outcome::Failed, 0},
      {"last MiB left as it was",
       [](MemoryDevice& d) { std::fill(d.bytes.begin(), d.bytes.end() - (1 << 20), 0); }, true,
       PurgeRecord::Outcome::Failed, 2048},
      {"noise where zeros are defined",
       [](MemoryDevice& d) {
         for (auto& b : d.bytes) b = static_cast<std::uint8_t>(b ^ 0x5A);
       },
       true, PurgeRecord::Outcome::Failed, 0},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryDevice device;
    FakeDrive drive;
    // The namespace must exist for deallocatedReadsZero to count. Per the last test, a FormatErase
    // on NVMe expects zeros only with that flag.
    drive.caps.nvmeNamespace = NvmeNamespace{};
    drive.caps.nvmeNamespace->deallocatedReadsZero = c.zerosDefined;
    drive.effect = [&] { c.effect(device); };
    Watcher watcher;
    const PurgeRecord record = RunPurge(drive, device.Reader(), Options(), watcher, NoSleep);
    EXPECT_EQ(record.outcome, c.outcome) << record.failure;
    ASSERT_TRUE(record.sample);
    EXPECT_EQ(record.sample->blocks, record.plan.blockCount());
    if (std::string(c.name) == "success without effect") {
      EXPECT_EQ(record.sample->unchanged, record.sample->blocks);
      EXPECT_EQ(record.sample->firstUnchangedOffset, 0u);
      // When the drive does nothing, every sampled block is unchanged, the first one at offset 0,
      // and the failure text says so.
      EXPECT_NE(record.failure.find("still read as before"), std::string::npos) << record.failure;
    } else if (c.unchanged) {
      EXPECT_EQ(record.sample->unchanged, c.unchanged);
      EXPECT_EQ(record.sample->firstUnchangedOffset, kDeviceBytes - (1 << 20));
    }
    EXPECT_EQ(record.statusCodes, std::vector<std::string>{"NVMe status 0x0000"});
  }
}

TEST(PurgeRun, ARejectedCommandFailsAndIsCleanedUpAfter) {
  MemoryDevice device;
  FakeDrive drive;
  drive.answer = PurgeStatus::State::Failed;
  Watcher watcher;
  // Because the command fails, the effect never runs and nothing is read afterwards.
  // CleanUpAfterFailure is called, and its text is the only note.
  const PurgeRecord record = RunPurge(drive, device.Reader(), Options(), watcher, NoSleep);
  EXPECT_EQ(record.outcome, PurgeRecord::Outcome::Failed);
  EXPECT_NE(record.failure.find("Invalid Command Opcode"), std::string::npos);
  EXPECT_TRUE(drive.cleanedUp);
  EXPECT_EQ(record.notes, std::vector<std::string>{"cleaned up"});
  EXPECT_FALSE(record.sample);  // nothing to prove
}

TEST(PurgeRun, CtrlCBeforeTheCommandStopsAndAfterItWaitsForTheDrive) {
  {
    MemoryDevice device;
    FakeDrive drive;
    Watcher watcher;
    // A stop request before the command leaves it unsent: Start is never entered and commandSent
    // stays false.
    watcher.stop = true;
    const PurgeRecord record = RunPurge(drive, device.Reader(), Options(), watcher, NoSleep);
    EXPECT_EQ(record.outcome, PurgeRecord::Outcome::Stopped);
    EXPECT_EQ(drive.started, 0);
    EXPECT_FALSE(record.commandSent);
  }
  // Ctrl-C comes once the command is on its way: the wait answers it once
  // and goes on, whether the drive is polled or holds the command until it
  // is done (a Format).
  const struct {
    const char* what;
    int polls;
    std::chrono::milliseconds holds;
    // Polled: 5 polls, with a poll interval made free by NoSleep. Held: Start blocks for 100 ms
    // while the run waits in 5 ms steps, so both are expected to make at least 5 waits.
    double pollSeconds;
  } afterSending[] = {
      {"polled", 5, std::chrono::milliseconds(0), 1.0},
      {"held", 0, std::chrono::milliseconds(100), 0.005},
  };
  for (const auto& c : afterSending) {
    SCOPED_TRACE(c.what);
    MemoryDevice device;
    FakeDrive drive;
    drive.polls = c.polls;
    drive.holds = c.holds;
    drive.effect = [&] { std::fill(device.bytes.begin(), device.bytes.end(), 0); };
    struct LateStop : Watcher {
      FakeDrive* drive;
      // Asks to stop only once Start has been entered, so the request always arrives after the
      // command is on its way.
      bool StopRequested() override { return drive->started > 0; }
    } late;
    late.drive = &drive;
    PurgeRunOptions options = Options();
    options.pollSeconds = c.pollSeconds;
    const PurgeRecord record = RunPurge(drive, device.Reader(), options, late, NoSleep);
    EXPECT_EQ(record.outcome, PurgeRecord::Outcome::Completed) << record.failure;
    EXPECT_EQ(drive.polled, c.polls);
    // The request is answered once through CannotStop, and the run still completes with every poll
    // done.
    EXPECT_EQ(late.cannotStop, 1);
    EXPECT_GE(late.waits, 5);
  }
}

TEST(PurgeRun, ReadErrorsAndTheWholeDeviceCheck) {
  {
    MemoryDevice device;
    // The very first read fails, which happens before any command. This shows the sample is read
    // before the drive is started.
    device.failAt = 0;
    FakeDrive drive;
    Watcher watcher;
    const PurgeRecord record = RunPurge(drive, device.Reader(), Options(), watcher, NoSleep);
    EXPECT_EQ(record.outcome, PurgeRecord::Outcome::Failed);
    EXPECT_EQ(drive.started, 0);
    EXPECT_NE(record.failure.find("no command was sent"), std::string::npos);
  }
  for (const bool staleBlock : {false, true}) {
    SCOPED_TRACE(staleBlock ? "one stale block outside the sample" : "all zeros");
    MemoryDevice device;
    FakeDrive drive;
    drive.caps.nvmeNamespace = NvmeNamespace{};
    drive.caps.nvmeNamespace->deallocatedReadsZero = true;
    PurgeRunOptions options = Options();
    // verifyWhole reads the whole device after the sample, so a stale block the sample misses is
    // still caught.
    options.verifyWhole = true;
    std::uint64_t stale = 0;
    drive.effect = [&] {
      std::vector<std::uint8_t> old = device.bytes;
      std::fill(device.bytes.begin(), device.bytes.end(), 0);
      if (!staleBlock) return;
      // The first block the sample does not hold keeps its content.
      SamplePlan plan = PlanSample(kDeviceBytes, 512, options.seed);
      // The runs are sorted and never touch: the block after the first one
      // is outside the sample.
      const std::uint64_t block = plan.runs[0].first + plan.runs[0].count;
      // The block index times 512 is the byte offset the whole check must report as its first
      // unexpected one.
      stale = block * 512;
      std::memcpy(device.bytes.data() + stale, old.data() + stale, 512);
    };
    Watcher watcher;
    const PurgeRecord record = RunPurge(drive, device.Reader(), options, watcher, NoSleep);
    ASSERT_TRUE(record.whole);
    if (staleBlock) {
      EXPECT_EQ(record.outcome, PurgeRecord::Outcome::Failed);
      EXPECT_EQ(record.whole->unexpected, 1u);
      EXPECT_EQ(record.whole->firstUnexpectedOffset, stale);
    } else {
      // With every block zero and zeros defined, the whole check raises the outcome to Verified
      // rather than Completed.
      EXPECT_EQ(record.outcome, PurgeRecord::Outcome::Verified) << record.failure;
    }
  }
}

TEST(PurgeRun, WhatEachActionDefinesTheDeviceToRead) {
  PurgeCapabilities nvme;
  nvme.interface = DriveInterface::Nvme;
  nvme.nvmeNamespace = NvmeNamespace{};
  PurgeCapabilities zeroing = nvme;
  zeroing.nvmeNamespace->deallocatedReadsZero = true;
  PurgeCapabilities ata;
  ata.interface = DriveInterface::Ata;
  using K = ExpectedContent::Kind;
  const struct {
    PurgeAction action;
    const PurgeCapabilities* caps;
    K kind;
  } cases[] = {
      {PurgeAction::FormatErase, &nvme, K::Undefined},
      {PurgeAction::FormatErase, &zeroing, K::Zeros},
      {PurgeAction::FormatCrypto, &zeroing, K::Zeros},
      {PurgeAction::SanitizeOverwrite, &nvme, K::Zeros},
      {PurgeAction::SecurityErase, &ata, K::Zeros},
      {PurgeAction::SecurityEraseEnhanced, &ata, K::Undefined},
      {PurgeAction::SanitizeCrypto, &ata, K::Undefined},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PurgeActionName(c.action));
    EXPECT_EQ(ExpectedAfter(c.action, *c.caps).kind, c.kind);
  }
}

}  // namespace
}  // namespace blanquet
