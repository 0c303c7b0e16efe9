// blanquet-erase --purge on Linux: the drive's own firmware erases it, and
// a sample read before and after proves it did.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "base/join.h"
#include "base/posix/unique_fd.h"
#include "cli/device_facts.h"
#include "cli/platform.h"
#include "cli/progress.h"
#include "cli/purge_json.h"
#include "cli/report_file.h"
#include "purge/linux/linux_drive.h"

namespace blanquet {
namespace {

// Only a completed or verified purge exits 0; every refusal, stop, failure or unwritable report
// exits 1.
constexpr int kExitCompleted = 0;
constexpr int kExitNotCompleted = 1;

// Handed to RunPurge as its way to wait between polls, taking fractional seconds.
void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The device opened for the sample's reads: unbuffered, and exclusive so
// that nothing mounts it meanwhile.
class SampleReader {
 public:
  // O_DIRECT needs reads aligned to the logical block size, which is why blockSize_ comes from
  // BLKSSZGET; on a Linux block device O_EXCL makes the open fail while the device is mounted.
  explicit SampleReader(const std::string& device)
      : fd_(::open(device.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECT | O_EXCL)) {
    if (!fd_.valid()) {
      error_ = std::strerror(errno);
      return;
    }
    // If either ioctl fails, bytes_ stays zero, so ok() is false and error_ holds the reason.
    std::uint64_t bytes = 0;
    int logical = 0;
    if (::ioctl(fd_.get(), BLKGETSIZE64, &bytes) != 0 ||
        ::ioctl(fd_.get(), BLKSSZGET, &logical) != 0) {
      error_ = std::strerror(errno);
      return;
    }
    bytes_ = bytes;
    blockSize_ = static_cast<std::uint32_t>(logical);
  }

  // ok() rests on bytes_ alone, so a device reporting zero bytes counts as unusable too.
  bool ok() const { return bytes_ > 0; }
  const std::string& error() const { return error_; }
  std::uint64_t bytes() const { return bytes_; }
  std::uint32_t blockSize() const { return blockSize_; }

  // The closure captures the raw descriptor, so it is usable only while this reader is alive.
  BlockRead Reader() const {
    const int fd = fd_.get();
    return [fd](std::uint64_t offset, void* buffer, std::size_t size, std::string* error) {
      std::size_t done = 0;
      // pread may return fewer bytes than asked, so the loop resumes at offset + done; EINTR
      // retries, and a return of 0 means the device ended early. Example: a 4096-byte read that
      // returns 1024 continues at offset + 1024 for the remaining 3072.
      while (done < size) {
        const ssize_t got = ::pread(fd, static_cast<char*>(buffer) + done, size - done,
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
          *error = "reading at byte " + std::to_string(offset + done) + ": " +
                   (got < 0 ? std::strerror(errno) : "the device ended early");
          return false;
        }
        done += static_cast<std::size_t>(got);
      }
      return true;
    };
  }

 private:
  UniqueFd fd_;
  std::uint64_t bytes_ = 0;
  std::uint32_t blockSize_ = 512;
  std::string error_;
};

class PurgeConsoleObserver : public PurgeRunObserver {
 public:
  // stop is held by reference, so the flag must outlive the observer.
  PurgeConsoleObserver(ConsoleIo io, const std::atomic<bool>& stop) : io_(io), stop_(stop) {}

  // Ends any in-place progress line first, so the step starts on a line of its own.
  void Step(const std::string& line) override {
    EndLine();
    std::fprintf(io_.out, "%s\n", line.c_str());
    std::fflush(io_.out);
  }

  void Waiting(std::optional<double> fraction, double elapsed,
               std::optional<double> left) override {
    std::string line = "  Purging";
    // The percent is truncated, not rounded: a fraction of 0.457 shows as 45%.
    if (fraction) line += ": " + std::to_string(static_cast<int>(*fraction * 100.0)) + "%";
    line += " (" + FormatDuration(elapsed) + " so far";
    if (left) line += ", about " + FormatDuration(*left) + " left by the drive's estimate";
    line += ")";
    if (io_.outIsTerminal) {
      // \r returns to the line's start and ESC[K clears whatever a longer earlier line left
      // behind.
      std::fprintf(io_.out, "\r%s\033[K", line.c_str());
      inLine_ = true;
    } else {
      // A log gets a line a minute, and one at each tenth done.
      const int tenth = fraction ? static_cast<int>(*fraction * 10.0) : -1;
      // A line prints when a minute has passed since the last one, when the tenth changes, or when
      // nothing has been logged yet (lastLogged_ starts at -1). Example: after a line at 60 s with
      // tenth 3, a call at 100 s with tenth 3 is skipped and one at 120 s prints.
      if (elapsed - lastLogged_ < 60.0 && tenth == lastTenth_ && lastLogged_ >= 0) return;
      lastLogged_ = elapsed;
      lastTenth_ = tenth;
      std::fprintf(io_.out, "%s\n", line.c_str());
    }
    std::fflush(io_.out);
  }

  bool StopRequested() override { return stop_; }

  void CannotStop(const std::string& line) override {
    EndLine();
    std::fprintf(io_.err, "%s\n", line.c_str());
    std::fflush(io_.err);
  }

  void EndLine() {
    if (!inLine_) return;
    std::fputs("\n", io_.out);
    inLine_ = false;
  }

 private:
  ConsoleIo io_;
  const std::atomic<bool>& stop_;
  bool inLine_ = false;
  double lastLogged_ = -1;
  // -2 is a value no call produces, since an unknown fraction is recorded as -1.
  int lastTenth_ = -2;
};

// Two draws make up 64 bits: the first is shifted into the high half and the second is XORed into
// the low half.
std::uint64_t NewSeed() {
  std::random_device random;
  return (static_cast<std::uint64_t>(random()) << 32) ^ random();
}

const char* OutcomeWord(PurgeRecord::Outcome outcome) {
  switch (outcome) {
    case PurgeRecord::Outcome::Completed:
      return "completed";
    case PurgeRecord::Outcome::Verified:
      return "verified";
    case PurgeRecord::Outcome::Stopped:
      return "stopped";
    case PurgeRecord::Outcome::Failed:
      break;
  }
  return "failed";
}

// The line that says what the sample showed.
std::string SampleLine(const PurgeRecord& run) {
  // run.sample is dereferenced without a check; RunPurgeCommand calls this only after a completed
  // or verified outcome.
  const SampleVerdict& v = *run.sample;
  std::string text =
      "Purged: none of the " + std::to_string(v.blocks) + " sampled blocks reads as before";
  if (run.expected.kind == ExpectedContent::Kind::Zeros) text += ", and all read as zeros";
  // Blocks that were already zeros cannot show a change, so their count is stated. Example: 64
  // sampled blocks with 3 blank before adds "(3 of them read as zeros before, and cannot show a
  // change)".
  if (v.blankBefore) {
    text += " (" + std::to_string(v.blankBefore) +
            " of them read as zeros before, and cannot show a change)";
  }
  return text;
}

}  // namespace

// A null reason means the purge command is available on this platform.
const char* PurgeUnavailable() { return nullptr; }

int RunPurgeCommand(const PurgeRequest& request, ConsoleIo io, const std::atomic<bool>& stop) {
  PurgeReport report;
  report.host = HostName();
  report.device = FactsOf(request.device);
  report.requested = request.action;
  report.verifyRequested = request.verify;
  // Both times are set now, so a report written at an early refusal still carries valid times.
  report.started = report.ended = std::time(nullptr);
  // Every outcome writes its report; the exit code follows the outcome.
  const auto finish = [&](const std::string& outcome) {
    report.outcome = outcome;
    report.ended = std::time(nullptr);
    // A failure to write the report turns even a verified purge into exit 1; with no report path,
    // nothing is written.
    int exit = outcome == "completed" || outcome == "verified" ? kExitCompleted : kExitNotCompleted;
    std::string error;
    if (!request.reportPath.empty() &&
        !WriteFileAtomically(request.reportPath, PurgeReportJson(report), &error)) {
      std::fprintf(io.err, "blanquet-erase: could not write the report %s: %s\n",
                   request.reportPath.c_str(), error.c_str());
      exit = kExitNotCompleted;
    }
    return exit;
  };
  const auto refuse = [&](const std::string& why) {
    std::fprintf(io.err, "%s\n", why.c_str());
    report.refusal = why;
    return finish("refused");
  };

  if (const std::optional<std::string> refusal = RefusalBeforeAsking(request.device)) {
    return refuse(*refusal);
  }
  const std::unique_ptr<PurgeDrive> drive = OpenPurgeDrive(request.device);
  report.capabilities = drive->Capabilities();
  // An empty action means no purge can be chosen, and choice.refusal then supplies the reason
  // shown.
  PurgeChoice choice = ChoosePurge(report.capabilities, request.action, request.device);
#ifdef BLANQUET_PURGE_TEST_HOOKS
  // The test machine's build only (never the shipped tool): an action named
  // in BLANQUET_TEST_SEND is sent though the drive does not offer it, so
  // that the drive's rejection is seen to end as a failure.
  const char* send = std::getenv("BLANQUET_TEST_SEND");
  if (!choice.action && send && request.action &&
      PurgeActionName(*request.action) == std::string(send)) {
    choice.action = request.action;
  }
#endif
  if (!choice.action) {
    return refuse("blanquet-erase: " + choice.refusal + "; nothing was written.");
  }
  const PurgeAction action = *choice.action;
  // reach lists every device the command would erase; each entry other than the requested device
  // is checked below.
  report.reach = drive->Reach(action);
  // A command that reaches other namespaces is refused as a whole when any
  // of them is in use.
  for (const std::string& other : report.reach) {
    if (other == request.device) continue;
    if (const std::optional<std::string> refusal = SystemRefusal(other)) {
      return refuse("blanquet-erase: " + std::string(PurgeActionName(action)) + " on " +
                    request.device + " reaches " + other +
                    " too, which is mounted or in use; "
                    "nothing was written.");
    }
  }

  for (const std::string& note : StateNotes(report.capabilities)) {
    std::fprintf(io.out, "Note: %s\n", note.c_str());
  }
  std::fprintf(io.out, "%s: %s (%s)\n", request.device.c_str(), PurgeActionTitle(action).c_str(),
               PurgeActionName(action));
  std::fprintf(io.out, "Command: %s\n", drive->CommandText(action).c_str());
  if (report.reach.size() > 1) {
    std::fprintf(io.out, "This command erases every one of these namespaces:\n");
    for (const std::string& device : report.reach) std::fprintf(io.out, "  %s\n", device.c_str());
  }
  std::fputs("Once sent, the drive's firmware cannot be stopped.\n", io.out);
  // Without --yes, anything ReadYes does not accept records a refusal and sends nothing.
  if (!request.yes) {
    std::fprintf(io.out, "Are you sure you want to PURGE %s? [y/N] ",
                 Join(report.reach, ", ").c_str());
    std::fflush(io.out);
    if (!ReadYes(io.in)) {
      std::fputs("Nothing was written.\n", io.out);
      report.refusal = "The purge was not confirmed.";
      return finish("refused");
    }
  }

  // The sample reader opens only after confirmation and before any command is sent, so a failure
  // to open it still means nothing was written.
  SampleReader reader(request.device);
  if (!reader.ok()) {
    return refuse("blanquet-erase: cannot read " + request.device + ": " + reader.error() +
                  "; nothing was written.");
  }
  PurgeRunOptions options;
  options.action = action;
  // The sample plan is sized from the reader's device size and logical block size, with a fresh
  // random seed for each run.
  options.deviceBytes = reader.bytes();
  options.blockSize = reader.blockSize();
  options.seed = NewSeed();
  options.verifyWhole = request.verify;
  PurgeConsoleObserver observer(io, stop);
  report.run = RunPurge(*drive, reader.Reader(), options, observer, Sleep);
  // Ends any rewritten progress line before notes and results print.
  observer.EndLine();
  const PurgeRecord& run = *report.run;
  for (const std::string& note : run.notes) std::fprintf(io.out, "%s\n", note.c_str());
  // Only completed or verified outcomes print the sample line; stopped and failed runs print
  // run.failure to stderr.
  if (run.outcome == PurgeRecord::Outcome::Completed ||
      run.outcome == PurgeRecord::Outcome::Verified) {
    std::fprintf(io.out, "%s.\n", SampleLine(run).c_str());
    if (run.whole) {
      std::fprintf(io.out,
                   "Verified: all %llu blocks of the device read back as the purge "
                   "leaves them.\n",
                   static_cast<unsigned long long>(run.whole->blocks));
    }
  } else {
    std::fprintf(io.err, "blanquet-erase: %s: %s.\n", request.device.c_str(), run.failure.c_str());
  }
  std::fflush(io.out);
  // The outcome word also sets the exit code inside finish.
  return finish(OutcomeWord(run.outcome));
}

}  // namespace blanquet
