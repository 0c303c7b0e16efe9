// A drive as the purge sees it: what it offers, which block devices a
// command reaches, and the command itself with its progress. The Linux
// drives (linux/) speak NVMe, ATA and SCSI; the tests use a fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "purge/actions.h"
#include "purge/capabilities.h"

namespace blanquet {

// What a command or a poll came to.
struct PurgeStatus {
  enum class State { Running, Succeeded, Failed } state = State::Failed;
  std::optional<double> fraction;  // done, 0 to 1, when the drive tells
  std::string text;                // the drive's status in words
  std::string code;                // the drive's status as it gave it ("NVMe status 0x0001")
};

class PurgeDrive {
 public:
  virtual ~PurgeDrive() = default;

  virtual const PurgeCapabilities& Capabilities() const = 0;

  // Every block device the action reaches, this one among them: the other
  // namespaces of the controller or of its NVM subsystem where the command
  // reaches them.
  virtual std::vector<std::string> Reach(PurgeAction action) const = 0;

  // The command as sent, for the record ("NVMe Format NVM, NSID 1, SES 1,
  // LBAF 0").
  virtual std::string CommandText(PurgeAction action) const = 0;

  // Sends the action (only one the drive offers). Running: poll until it
  // ends; Succeeded or Failed: the drive has answered already.
  virtual PurgeStatus Start(PurgeAction action) = 0;
  virtual PurgeStatus Poll() = 0;

  // The drive's own estimate of the action's time, in seconds, if any.
  virtual std::optional<double> EstimatedSeconds(PurgeAction action) const = 0;

  // After a failure: undoes what the action set up (an ATA password) and
  // says in one sentence what state the drive is left in; empty when there
  // is nothing to say.
  virtual std::string CleanUpAfterFailure() = 0;

  // Notes for the record that the action produced (the ATA password used).
  virtual std::vector<std::string> RecordNotes() const = 0;
};

}  // namespace blanquet
