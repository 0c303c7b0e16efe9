#include "erase/outcome.h"

namespace blanquet {

const char* OperationName(EraseFailure::Operation operation) {
  switch (operation) {
    case EraseFailure::Operation::Allocating:
      return "allocating";
    case EraseFailure::Operation::Writing:
      return "writing";
    case EraseFailure::Operation::Flushing:
      return "flushing";
    case EraseFailure::Operation::Opening:
      return "opening";
    case EraseFailure::Operation::Reading:
      return "reading";
    case EraseFailure::Operation::Verifying:
      return "verifying";
  }
  return "";
}

std::string DescribeFailure(const std::string& device, const EraseFailure& failure) {
  using Operation = EraseFailure::Operation;
  const std::string pass = std::to_string(failure.pass) + "/" + std::to_string(failure.passCount);
  const std::string bytes = std::to_string(failure.bytes);
  const std::string offset = std::to_string(failure.offset);
  switch (failure.operation) {
    case Operation::Verifying:
      return device + ": verification: " + bytes +
             (failure.bytes == 1 ? " byte differs" : " bytes differ") + " from pass " + pass +
             ", the first at offset " + offset;
    case Operation::Opening:
      return device + ": verification: error opening the device for reading: " + failure.error.text;
    case Operation::Reading:
      return device + ": verification: error reading " + bytes + " bytes at offset " + offset +
             ": " + failure.error.text;
    case Operation::Allocating:
      return device + ": pass " + pass + ": error allocating " + bytes +
             " bytes: " + failure.error.text;
    case Operation::Writing:
      return device + ": pass " + pass + ": error writing " + bytes + " bytes at offset " + offset +
             ": " + failure.error.text;
    case Operation::Flushing:
      return device + ": pass " + pass + ": error flushing to the device: " + failure.error.text;
  }
  return device;
}

}  // namespace blanquet
