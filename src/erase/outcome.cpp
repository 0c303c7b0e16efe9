#include "erase/outcome.h"

namespace blanquet {
namespace {

constexpr const char* kCompleted = "Erasing Completed Successfully";

// "Erasing of drive %s aborted" with the device name.
std::string AbortedText(const std::string& device) {
  return "Erasing of drive " + device + " aborted";
}

}  // namespace

std::string RefusalText(Refusal refusal, const std::string& device) {
  switch (refusal) {
    case Refusal::None:
      return std::string();
    case Refusal::CannotOpen:
      return "Cannot Open Device";
    case Refusal::Optical:
      return "Erasing of Optical Drives not Supported";
    case Refusal::NoDisk:
      return "This Device Can't be Erased / No Disk";
    case Refusal::NoDiskGivenUp:
      return AbortedText(device);
    case Refusal::InvalidDevice:
      return "Invalid Device";
  }
  return std::string();
}

std::string EndText(const RunEnd& end) {
  switch (end.outcome) {
    case EraseOutcome::Completed:
      return kCompleted;
    case EraseOutcome::Refused:
      return RefusalText(end.refusal, end.device);
    case EraseOutcome::Failed:
    case EraseOutcome::Stopped:
      break;
  }
  return AbortedText(end.device);
}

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
