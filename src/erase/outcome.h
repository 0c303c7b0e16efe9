// How an erase run ended, and, for a run that failed, where and why. The
// erase routine returns the outcome; the failure record goes to its
// observer as soon as the failure happens.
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

// A system error: its number (errno, or GetLastError on Windows) and the
// system's own text for it.
struct SystemError {
  std::uint32_t code = 0;
  std::string text;
};

struct EraseFailure {
  enum class Operation {
    Allocating,  // a pattern buffer (the error is the C runtime's ENOMEM)
    Writing,
    Flushing,  // the written bytes to the device, after the last pass
  };
  Operation operation = Operation::Writing;
  std::uint64_t pass = 0;  // from 1: the pass being written (or whose buffer was made)
  std::uint64_t passCount = 0;
  std::uint64_t offset = 0;  // where the write began; 0 for the other operations
  std::uint64_t bytes = 0;   // what the write or the allocation asked for; 0 for a flush
  SystemError error;
};

// One line, as the console prints it, for the device as the user named it:
//   K:: pass 2/3: error writing 16384 bytes at offset 1048576: Access is denied.
std::string DescribeFailure(const std::string& device, const EraseFailure& failure);

}  // namespace blanquet
