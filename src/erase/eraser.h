// The device writer: one erase run, from opening the device to the last
// status message. It knows no windows: it reports through an observer, and
// returns how the run ended.
#pragma once

#include <atomic>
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

// The kinds of status message the writer sends to the erase dialog.
enum class StatusKind : int {
  Question = 1,    // OK and Cancel; the answer comes back
  Notice = 2,      // OK, exclamation icon; the method radios are enabled again
  Error = 3,       // OK, stop icon
  Reset = 10,      // no box: the progress caption and percentage are reset
  Abandoned = 11,  // OK, stop icon; the method radios are enabled again
};

constexpr int kAnswerOk = 1;

// The exact texts the writer sends.
namespace status_text {
constexpr const char* kCannotOpen = "Cannot Open Device";
constexpr const char* kOptical = "Erasing of Optical Drives not Supported";
constexpr const char* kInsertDisk = "There is No Disk.\nPlease Insert the Disk. ";
constexpr const char* kNoDisk = "This Device Can't be Erased / No Disk";
constexpr const char* kInvalidDevice = "Invalid Device";
constexpr const char* kWriteFailure = "Device Write Failure\n";
constexpr const char* kAborted = "Erasing of drive %s aborted";
constexpr const char* kCompleted = "Erasing Completed Successfully";
}  // namespace status_text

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

// What the writer talks to on the other side: the erase dialog, or the
// console. Every call is synchronous: it returns once it has been handled.
class EraseObserver {
 public:
  virtual ~EraseObserver() = default;
  // Shows a status message; returns the answer (kAnswerOk for OK).
  virtual int Status(StatusKind kind, const std::string& text) = 0;
  // The bar's position and the percentage text "%d%%". Called only when
  // the percentage differs from the one last shown in this run.
  virtual void Progress(int percent) = 0;
  // The continue flag, read before every write and once more at the end:
  // false once the user has confirmed a stop. A dialog holds the worker
  // here while it asks the user.
  virtual bool ContinueErase() = 0;
  // Clears the continue flag (a write failure).
  virtual void StopErase() = 0;
  // A write, the flush or a pattern buffer failed: where, and the system's
  // reason. Comes before the "Device Write Failure" notice.
  virtual void Failure(const EraseFailure&) {}
  // After a complete run: bring the window back if it was minimised.
  virtual void ShowNormal() {}
  // After a complete run: bar to 0, percentage text to blanks.
  virtual void ClearProgress() {}
  // Where the run stands in bytes.
  virtual void Advanced(const RunProgress&) {}
  // The read-back has ended, whatever it found (before the failure record
  // of a mismatch).
  virtual void VerifyEnded(const VerifyResult&) {}
};

// Set while an erase runs; blocks Exit and close of the erase dialog.
extern std::atomic<bool> g_eraseRunning;

// Runs one erase method over one device. One object per run.
class DeviceEraser {
 public:
  explicit DeviceEraser(EraseDevice& device, EraseOptions options = {})
      : device_(device), options_(std::move(options)) {}

  EraseOutcome EraseFastZero(const std::string& name, EraseObserver& observer);
  EraseOutcome EraseRandom(const std::string& name, EraseObserver& observer);
  EraseOutcome EraseDod(const std::string& name, EraseObserver& observer);
  // Any of the nine methods.
  EraseOutcome Erase(EraseMethod method, const std::string& name, EraseObserver& observer);

  // What the last run did.
  const RunSummary& Summary() const { return summary_; }

 private:
  // How a run ends: its outcome, and the box the user sees for it.
  struct Ending {
    EraseOutcome outcome;
    StatusKind kind;
    std::string text;
    bool resetFirst = false;  // the reset comes before the box (a device that cannot be opened)
  };
  // The device's size in whole chunks and the tail behind them.
  struct Layout {
    const EraseMethodInfo& method;
    std::uint64_t chunks;
    std::uint64_t tailBytes;  // a multiple of 512
    std::uint64_t tailOffset;
    std::uint64_t scheduledBytes;  // what all passes write together

    std::uint64_t Size() const { return tailOffset + tailBytes; }
  };

  EraseOutcome Run(const EraseMethodInfo& method, const std::string& name, EraseObserver& observer);
  // Opens, checks and sizes the device: the ending of a refused run, or
  // nothing when the device is open for writing and *size holds its bytes.
  std::optional<Ending> Prepare(const std::string& name, EraseObserver& observer,
                                std::uint64_t* size);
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
  static EraseOutcome End(const Ending& ending, EraseObserver& observer);

  EraseDevice& device_;
  const EraseOptions options_;
  RunSummary summary_;
  std::uint64_t writtenBytes_ = 0;  // by all passes of this run
  int shownPercent_ = -1;           // the percentage on screen, updated only when it changes
};

// "Erasing of drive %s aborted" with the device name.
std::string AbortedText(const std::string& name);

// The percentage shown after chunk k (from 0) of pass p (from 0), n chunks.
int PassPercent(ScheduleKind schedule, std::uint64_t passes, std::uint64_t p, std::uint64_t n,
                std::uint64_t k);

}  // namespace blanquet
