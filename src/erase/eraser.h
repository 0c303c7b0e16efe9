// The device writer: one erase run, from opening the device to its end. It
// knows no windows: it reports through an observer, and returns how the run
// ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "erase/device.h"
#include "erase/methods.h"
#include "erase/outcome.h"
#include "erase/patterns.h"

namespace blanquet {

// The question of a run over A: without its disk.
constexpr const char* kInsertDiskQuestion = "There is No Disk.\nPlease Insert the Disk. ";

// Where a run stands in bytes, for rates and the time left: sent after
// every write, and after every block of the read-back.
struct RunProgress {
  enum class Phase { Writing, Verifying };
  Phase phase = Phase::Writing;
  std::uint64_t pass = 0;  // from 1: the pass being written; the last pass while verifying
  std::uint64_t passCount = 0;
  std::uint64_t done = 0;   // bytes written by all passes so far, or bytes read back
  std::uint64_t total = 0;  // bytes all passes write, or the bytes to read back
};

// The read-back after the last pass, and what it found.
struct VerifyResult {
  enum class State {
    NotRequested,
    NotRun,    // the run ended before the read-back
    Passed,    // every byte holds what the last pass wrote
    Mismatch,  // some bytes do not: mismatchedBytes of them, the first at firstMismatch
    Failed,    // the device could not be opened or read, or no buffer could be had
    Stopped,   // the user stopped the run during the read-back
  };
  State state = State::NotRequested;
  std::uint64_t bytesRead = 0;
  std::uint64_t firstMismatch = 0;
  std::uint64_t mismatchedBytes = 0;
};

// What a run did, for a record of it: kept by the eraser, read after the run.
struct RunSummary {
  std::uint64_t bytes = 0;  // the bytes to erase: the device's whole sectors; 0 when refused
  std::vector<std::uint64_t> passBytes;  // the bytes each pass wrote
  Refusal refusal = Refusal::None;       // why a refused run wrote nothing
  std::optional<EraseFailure> failure;
  VerifyResult verification;
};

// How a run is made beyond its method.
struct EraseOptions {
  // Whole chunks given to the device in one write. The dialog writes chunk
  // by chunk; the console gives 64 at once (1 MiB), which an unbuffered
  // device needs to keep its speed. Progress, the stop and a failure's
  // record follow the writes.
  std::size_t chunksPerWrite = 1;
  // Read the whole device back after the flush and compare it with what the
  // last pass wrote.
  bool verify = false;
  // Runs after the flush and before the read-back. Tests change the device
  // here to see that the read-back finds it.
  std::function<void()> beforeReadBack;
};

// The read-back's block, 4 MiB: a device read without its cache gets the
// whole block asked for at once, which it serves as several requests side
// by side (reads of 1 MiB, one after the other, leave it idle between them).
constexpr std::size_t kReadBackBytes = 256 * kChunkBytes;

// What the writer talks to on the other side: the erase dialog's worker, or
// the console. Every call is synchronous: it returns once it has been
// handled. The observer turns what it hears into its own words and boxes.
class EraseObserver {
 public:
  virtual ~EraseObserver() = default;
  // The device has no medium and can take one (A:): asks `question`; true
  // to look again.
  virtual bool AskToRetry(const std::string& question) = 0;
  // The percentage of the run written. Called only when it differs from
  // the one last given in this run.
  virtual void Progress(int percent) = 0;
  // The continue flag, read before every write and once more at the end:
  // false once the user has confirmed a stop. A dialog holds the worker
  // here while it asks the user.
  virtual bool ContinueErase() = 0;
  // Clears the continue flag (a failure).
  virtual void StopErase() = 0;
  // A pattern buffer, a write, the flush or the read-back failed: where,
  // and the system's reason. Comes before the run's end.
  virtual void Failure(const EraseFailure&) {}
  // Where the run stands in bytes.
  virtual void Advanced(const RunProgress&) {}
  // The read-back has ended, whatever it found (before the failure record
  // of a mismatch).
  virtual void VerifyEnded(const VerifyResult&) {}
  // The run has ended: the last call of every run, once, with its outcome.
  virtual void Ended(const RunEnd& end) = 0;
};

// Runs one erase method over one device. One object per run.
class DeviceEraser {
 public:
  explicit DeviceEraser(EraseDevice& device, EraseOptions options = {})
      : device_(device), options_(std::move(options)) {}

  // Runs `method` over the device opened as "\\.\" + name (the name as it
  // is, for a file), and returns how the run ended.
  EraseOutcome Erase(EraseMethod method, const std::string& name, EraseObserver& observer);

  // What the last run did.
  const RunSummary& Summary() const { return summary_; }

 private:
  // The device's size in whole chunks and the tail behind them.
  struct Layout {
    const EraseMethodInfo& method;
    std::uint64_t chunks;
    std::uint64_t tailBytes;  // a multiple of 512
    std::uint64_t tailOffset;
    std::uint64_t scheduledBytes;  // what all passes write together

    std::uint64_t Size() const { return tailOffset + tailBytes; }
  };

  // Opens, checks and sizes the device: why the run is refused, or None
  // when the device is open for writing and *size holds its bytes.
  Refusal Prepare(const std::string& name, EraseObserver& observer, std::uint64_t* size);
  // Every pass, the tail, the flush and the read-back; the device is
  // closed on return.
  EraseOutcome WriteAll(const EraseMethodInfo& method, const std::string& name, std::uint64_t size,
                        EraseObserver& observer);
  EraseOutcome WritePass(const Layout& layout, std::uint64_t pass, const PatternBuffer& buffer,
                         EraseObserver& observer);
  // Reads the device back and compares it with the last pass's pattern;
  // the observer hears the read-back's end, then the failure if any.
  EraseOutcome Verify(const Layout& layout, const std::string& name, EraseObserver& observer);
  // Verify's work: Failed with `failure` filled in when it went wrong.
  EraseOutcome ReadBack(const Layout& layout, const std::string& name, EraseObserver& observer,
                        EraseFailure* failure);
  // Past the continue flag, a write of the pass; Completed when it went well.
  EraseOutcome Write(const Layout& layout, std::uint64_t pass, std::uint64_t offset,
                     const std::uint8_t* data, std::size_t bytes, EraseObserver& observer);
  EraseOutcome Fail(const EraseFailure& failure, EraseObserver& observer);

  EraseDevice& device_;
  const EraseOptions options_;
  RunSummary summary_;
  std::uint64_t writtenBytes_ = 0;  // by all passes of this run
  int shownPercent_ = -1;           // the percentage on screen, updated only when it changes
};

// The percentage shown after chunk k (from 0) of pass p (from 0), n chunks.
int PassPercent(ScheduleKind schedule, std::uint64_t passes, std::uint64_t p, std::uint64_t n,
                std::uint64_t k);

}  // namespace blanquet
