// How an erase run ended: its outcome, for a refused run the reason, and for
// a run that failed where and why. The erase routine returns the outcome;
// the failure record goes to its observer as soon as the failure happens,
// the end with its reason once, last.
#pragma once

#include <cstdint>
#include <string>

namespace blanquet {

enum class EraseOutcome {
  Completed,  // every pass and the tail written, and flushed to the device
  Refused,    // nothing written: the device could not be opened, sized or used
  Failed,     // a write, the flush or a pattern buffer failed; the device is partly overwritten
  Stopped,    // the user stopped the run; the device is partly overwritten
};

// Why a refused run wrote nothing.
enum class Refusal {
  None,           // the run was not refused
  CannotOpen,     // the device could not be opened
  Optical,        // an optical drive
  NoDisk,         // no medium, or not one whole sector to erase
  NoDiskGivenUp,  // A: without its disk, and the user did not insert one
  InvalidDevice,  // the device could not be opened for writing
};

// A run's end as its observer hears it.
struct RunEnd {
  EraseOutcome outcome = EraseOutcome::Completed;
  Refusal refusal = Refusal::None;  // set when the outcome is Refused
  std::string device;               // the name the run was given, after "\\.\"
};

// The sentence that tells a refused run's reason: "Cannot Open Device", ...;
// empty for None. `device` is the name the run was given.
std::string RefusalText(Refusal refusal, const std::string& device);

// The sentence that tells how a run ended: "Erasing Completed Successfully",
// the refusal's reason, or "Erasing of drive K: aborted" for a run that
// failed or was stopped. The dialog shows it in a box, the console prints it.
std::string EndText(const RunEnd& end);

// A system error: its number (errno, or GetLastError on Windows) and the
// system's own text for it.
struct SystemError {
  std::uint32_t code = 0;
  std::string text;
};

struct EraseFailure {
  enum class Operation {
    Allocating,  // a pattern or read-back buffer (the error is the C runtime's ENOMEM)
    Writing,
    Flushing,   // the written bytes to the device, after the last pass
    Opening,    // the device for the read-back
    Reading,    // a block of the read-back
    Verifying,  // the read-back found bytes the last pass did not write
  };
  Operation operation = Operation::Writing;
  std::uint64_t pass = 0;  // from 1: the pass being written (or whose buffer was made); the
                           // last pass for the read-back
  std::uint64_t passCount = 0;
  // Where the write or read began, or the first byte that differs; 0 for the
  // other operations.
  std::uint64_t offset = 0;
  // What the write, read or allocation asked for, or how many bytes differ;
  // 0 for a flush or an opening.
  std::uint64_t bytes = 0;
  SystemError error;  // none (code 0) for bytes that differ
};

// One line, as the console prints it, for the device as the user named it:
//   K:: pass 2/3: error writing 16384 bytes at offset 1048576: Access is denied.
//   K:: verification: 3 bytes differ from pass 3/3, the first at offset 1048577
std::string DescribeFailure(const std::string& device, const EraseFailure& failure);

// The operation's name in the erase report: "writing", "verifying", ...
const char* OperationName(EraseFailure::Operation operation);

}  // namespace blanquet
