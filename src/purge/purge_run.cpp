/*
 * Runs one purge and fills a PurgeRecord step by step. RunPurge plans a seeded sample and hashes
 * it before any command. SendAndWait then runs the drive's Start on its own thread and polls until
 * the drive is done. The sample, and optionally the whole device, is read back against the digest
 * and the expected content. Any failed step returns early with outcome Failed or Stopped and a
 * reason in failure. Ctrl-C can only stop the run before the command is sent.
 */
#include "purge/purge_run.h"

#include <chrono>
#include <cstdio>
#include <future>

namespace blanquet {
namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the wall clock during a long purge does not distort the
// times recorded.
double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// 2202009 bytes gives 2202009 / 1048576 = 2.1, shown as "2.1 MiB".
std::string Mebibytes(std::uint64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

void Fail(PurgeRecord& record, const std::string& why) {
  record.outcome = PurgeRecord::Outcome::Failed;
  record.failure = why;
}

// The drive's answer, kept for the record when it differs from the last.
void Keep(PurgeRecord& record, const PurgeStatus& status) {
  // Consecutive polls that give the same code are kept once: codes A, A, B, A are recorded as A,
  // B, A.
  if (status.code.empty()) return;
  if (record.statusCodes.empty() || record.statusCodes.back() != status.code) {
    record.statusCodes.push_back(status.code);
  }
}

// The command and its wait; false with the record failed.
bool SendAndWait(PurgeDrive& drive, const PurgeRunOptions& options, PurgeRunObserver& observer,
                 PurgeSleep sleep, PurgeRecord& record) {
  const std::optional<double> estimate = drive.EstimatedSeconds(options.action);
  observer.Step("Sending " + record.command);
  const Clock::time_point start = Clock::now();
  // Makes CannotStop fire only on the first poll that sees a stop request, not on every poll after
  // it.
  bool toldCannotStop = false;
  // Said each poll: Ctrl-C is answered, and the time shown goes on.
  const auto wait = [&](std::optional<double> fraction) {
    if (observer.StopRequested() && !toldCannotStop) {
      observer.CannotStop(
          "The drive's firmware is purging it and cannot be stopped; waiting for it to finish.");
      toldCannotStop = true;
    }
    const double elapsed = SecondsSince(start);
    std::optional<double> left;
    // Once the elapsed time passes the drive's estimate, no time left is shown rather than a
    // negative one.
    if (estimate && *estimate > elapsed) left = *estimate - elapsed;
    observer.Waiting(fraction, elapsed, left);
  };
  // Set before Start is called, so a record that fails afterwards still shows that the command
  // went out.
  record.commandSent = true;
  // A command may hold the drive until it is done (a Format, an ATA
  // security erase): it runs on a thread of its own while the wait shows.
  std::future<PurgeStatus> answer =
      std::async(std::launch::async, [&drive, &options] { return drive.Start(options.action); });
  // While Start blocks, each timeout of this wait reports progress with no fraction, so the
  // elapsed time keeps moving.
  const auto poll = std::chrono::duration<double>(options.pollSeconds);
  while (answer.wait_for(poll) != std::future_status::ready) wait(std::nullopt);
  // get() rethrows anything Start threw on its thread.
  PurgeStatus status = answer.get();
  Keep(record, status);
  // Taken before the loop, since status is no longer Running once the loop ends.
  const bool polled = status.state == PurgeStatus::State::Running;
  while (status.state == PurgeStatus::State::Running) {
    wait(status.fraction);
    sleep(options.pollSeconds);
    status = drive.Poll();
    Keep(record, status);
  }
  record.commandSeconds = SecondsSince(start);
  // Only Failed counts as a failure; any other state that is not Running is taken as done.
  if (status.state == PurgeStatus::State::Failed) {
    Fail(record, "the drive did not purge: " + status.text);
    const std::string cleanUp = drive.CleanUpAfterFailure();
    if (!cleanUp.empty()) record.notes.push_back(cleanUp);
    return false;
  }
  // The final 100% is shown only if progress was shown before, either through polling or a Start
  // that lasted at least one poll interval.
  if (polled || record.commandSeconds >= options.pollSeconds) {
    observer.Waiting(1.0, record.commandSeconds, std::nullopt);
  }
  return true;
}

// A verdict in words for the failure line.
std::string SampleFailure(const SampleVerdict& verdict, const char* what) {
  // Produces text such as "3 of 1000 blocks still read as before (the first at byte 4096)"; both
  // parts are joined by "; " when both counts are nonzero.
  std::string text = std::string("the drive reported success but ") + what + ": ";
  if (verdict.unchanged) {
    text += std::to_string(verdict.unchanged) + " of " + std::to_string(verdict.blocks) +
            " blocks still read as before (the first at byte " +
            std::to_string(*verdict.firstUnchangedOffset) + ")";
  }
  if (verdict.unexpected) {
    if (verdict.unchanged) text += "; ";
    text += std::to_string(verdict.unexpected) + " of " + std::to_string(verdict.blocks) +
            " blocks do not read as the purge leaves them (the first at byte " +
            std::to_string(*verdict.firstUnexpectedOffset) + ")";
  }
  return text;
}

}  // namespace

ExpectedContent ExpectedAfter(PurgeAction action, const PurgeCapabilities& caps) {
  ExpectedContent zeros;
  zeros.kind = ExpectedContent::Kind::Zeros;
  switch (action) {
    case PurgeAction::SanitizeOverwrite:  // the pattern sent is zeros
    case PurgeAction::SecurityErase:      // a normal erase writes zeros
      return zeros;
    case PurgeAction::FormatErase:
    case PurgeAction::FormatCrypto:
    case PurgeAction::SanitizeBlock:
    case PurgeAction::SanitizeCrypto:
      // An NVMe namespace whose deallocated blocks read as zeros reads
      // zeros after an action that deallocates them.
      if (caps.interface == DriveInterface::Nvme && caps.nvmeNamespace &&
          caps.nvmeNamespace->deallocatedReadsZero) {
        return zeros;
      }
      return {};
    case PurgeAction::SecurityEraseEnhanced:  // the drive's own pattern
      return {};
  }
  // Reached only by a value outside the listed actions.
  return {};
}

PurgeRecord RunPurge(PurgeDrive& drive, const BlockRead& read, const PurgeRunOptions& options,
                     PurgeRunObserver& observer, PurgeSleep sleep) {
  PurgeRecord record;
  record.action = options.action;
  record.command = drive.CommandText(options.action);
  record.expected = ExpectedAfter(options.action, drive.Capabilities());
  // The same seed and device size give the same blocks, so the plan can be repeated.
  record.plan = PlanSample(options.deviceBytes, options.blockSize, options.seed);

  observer.Step("Reading the sample before the purge: " + Mebibytes(record.plan.bytes()) + " in " +
                std::to_string(record.plan.blockCount()) + " blocks (seed " +
                std::to_string(options.seed) + ")");
  Clock::time_point start = Clock::now();
  std::string error;
  // The digest must exist before anything is written, because afterwards there would be nothing to
  // compare against.
  const std::optional<SampleDigest> before = ReadSample(record.plan, read, &error);
  record.beforeSeconds = SecondsSince(start);
  if (!before) {
    Fail(record, "could not read the sample before the purge: " + error + "; no command was sent");
    return record;
  }
  // This is the last point where Ctrl-C stops the run; after the send it is only reported.
  if (observer.StopRequested()) {
    record.outcome = PurgeRecord::Outcome::Stopped;
    record.failure = "stopped before the command was sent; nothing was written";
    return record;
  }

  const bool sent = SendAndWait(drive, options, observer, sleep, record);
  // The drive's notes are taken even when the command failed, before the early return below.
  for (const std::string& note : drive.RecordNotes()) record.notes.push_back(note);
  if (!sent) return record;

  observer.Step("Reading the sample again");
  start = Clock::now();
  record.sample = CheckSample(record.plan, *before, record.expected, read, &error);
  record.afterSeconds = SecondsSince(start);
  if (!record.sample) {
    Fail(record, "could not read the sample after the purge: " + error);
    return record;
  }
  if (!record.sample->passed()) {
    Fail(record, SampleFailure(*record.sample, "the sample read back says otherwise"));
    return record;
  }
  // A passing sample makes the run Completed; the whole-device read can only raise this to
  // Verified or lower it to Failed.
  record.outcome = PurgeRecord::Outcome::Completed;
  if (!options.verifyWhole) return record;

  observer.Step("Reading the whole device back");
  start = Clock::now();
  // Reuses the plan and digest, so the sampled blocks are compared with their earlier hashes
  // during the full read as well.
  record.whole =
      CheckWholeDevice(options.deviceBytes, record.plan, *before, record.expected, read, &error);
  record.verifySeconds = SecondsSince(start);
  if (!record.whole) {
    Fail(record, "could not read the device back: " + error);
  } else if (!record.whole->passed()) {
    Fail(record, SampleFailure(*record.whole, "reading the whole device back says otherwise"));
  } else {
    record.outcome = PurgeRecord::Outcome::Verified;
  }
  return record;
}

}  // namespace blanquet
