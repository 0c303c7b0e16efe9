// One purge from the question's yes to the verdict: the sample read before
// the command, the command and its wait, the sample read after it (and the
// whole device with --verify), and what the drive's answer and the reads
// came to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "purge/drive.h"
#include "purge/sample.h"

namespace blanquet {

class PurgeRunObserver {
 public:
  virtual ~PurgeRunObserver() = default;
  // A step begins ("Reading the sample: 2.1 MiB in 1000 blocks").
  virtual void Step(const std::string& line) = 0;
  // The command's progress: the drive's fraction if it tells one, the time
  // spent, and the time left by the drive's estimate if it gave one.
  virtual void Waiting(std::optional<double> fraction, double elapsedSeconds,
                       std::optional<double> secondsLeft) = 0;
  // Ctrl-C was pressed. Before the command it stops the run; after it,
  // the firmware goes on and so does the wait.
  virtual bool StopRequested() = 0;
  // Said once when Ctrl-C comes while the drive works.
  virtual void CannotStop(const std::string& line) = 0;
};

struct PurgeRunOptions {
  PurgeAction action = PurgeAction::FormatErase;
  std::uint64_t deviceBytes = 0;
  std::uint32_t blockSize = 512;
  std::uint64_t seed = 0;
  bool verifyWhole = false;
  double pollSeconds = 1.0;
};

struct PurgeRecord {
  enum class Outcome { Completed, Verified, Failed, Stopped } outcome = Outcome::Failed;
  std::string failure;  // why, for Failed and Stopped
  PurgeAction action = PurgeAction::FormatErase;
  std::string command;
  std::vector<std::string> statusCodes;  // the drive's answers, in order
  std::vector<std::string> notes;        // the drive's notes (password, clean-up)
  bool commandSent = false;
  SamplePlan plan;
  ExpectedContent expected;
  std::optional<SampleVerdict> sample;
  std::optional<SampleVerdict> whole;  // --verify
  double beforeSeconds = 0, commandSeconds = 0, afterSeconds = 0, verifySeconds = 0;
};

// What a purge defines the device to read afterwards: zeros for a normal
// ATA security erase, for an overwrite of zeros and for an NVMe action
// that deallocates when deallocated blocks read as zeros; nothing defined
// otherwise.
ExpectedContent ExpectedAfter(PurgeAction action, const PurgeCapabilities& caps);

// Waits `seconds` (the tests pass a clock that does not sleep).
using PurgeSleep = void (*)(double seconds);

PurgeRecord RunPurge(PurgeDrive& drive, const BlockRead& read, const PurgeRunOptions& options,
                     PurgeRunObserver& observer, PurgeSleep sleep);

}  // namespace blanquet
