#include "erase/outcome.h"

namespace blanquet {

std::string DescribeFailure(const std::string& device, const EraseFailure& failure) {
  std::string line = device + ": pass " + std::to_string(failure.pass) + "/" +
                     std::to_string(failure.passCount) + ": error ";
  switch (failure.operation) {
    case EraseFailure::Operation::Allocating:
      line += "allocating " + std::to_string(failure.bytes) + " bytes";
      break;
    case EraseFailure::Operation::Writing:
      line += "writing " + std::to_string(failure.bytes) + " bytes at offset " +
              std::to_string(failure.offset);
      break;
    case EraseFailure::Operation::Flushing:
      line += "flushing to the device";
      break;
  }
  return line + ": " + failure.error.text;
}

}  // namespace blanquet
