// A device in memory that fails on demand, and an observer that writes down
// everything the writer tells it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "erase/device.h"
#include "erase/eraser.h"

namespace blanquet::test {

// Sector geometry defaults to one track and one 512-byte sector per cylinder, so its byte product
// is `bytes` rounded down to 512, and length is `bytes`. The 0x5A fill marks bytes that no write
// has touched.
class MemoryDevice : public EraseDevice {
 public:
  explicit MemoryDevice(std::uint64_t bytes, std::uint8_t fill = 0x5A) : data(bytes, fill) {
    geometry.cylinders = bytes / 512;
    geometry.tracksPerCylinder = 1;
    geometry.sectorsPerTrack = 1;
    geometry.bytesPerSector = 512;
    length = bytes;
  }

  // What the device answers.
  std::vector<std::uint8_t> data;
  DiskGeometry geometry;
  GeometryResult geometryResult = GeometryResult::Ok;
  std::uint64_t length;
  bool failQueryOpen = false;
  bool failWriteOpen = false;
  bool optical = false;
  bool failFlush = false;
  // Counted over every WriteAt call, failed ones included; -1 never matches.
  int failWriteNumber = -1;  // the n-th write (from 0) fails
  // Each request that finds no medium uses up one.
  int noMediumOpens = 0;     // the first n geometry requests find no medium
  bool failReadOpen = false;
  // ~0 lies inside no read, so by default every read succeeds.
  std::uint64_t failReadAt = ~0ull;  // the read that covers this offset fails

  // What happened to it.
  int queryOpens = 0;
  // Counts write attempts, failed ones included; RecordingObserver's stopAfterWrites compares
  // against it.
  int writes = 0;
  bool writeOpen = false;
  bool flushed = false;
  bool readOpen = false;
  // Only successful writes are recorded, here and in writeSizes.
  std::vector<std::uint64_t> writeOffsets;
  std::vector<std::size_t> writeSizes;

  bool OpenForQuery(const std::string&) override {
    ++queryOpens;
    return !failQueryOpen;
  }
  GeometryResult QueryGeometry(DiskGeometry* g) override {
    // Checked before geometryResult, so these requests fail even when the configured answer is Ok.
    if (noMediumOpens > 0) {
      --noMediumOpens;
      return GeometryResult::Failed;
    }
    *g = geometry;
    return geometryResult;
  }
  std::uint64_t QueryLength() override { return length; }
  void CloseQuery() override {}
  bool IsOpticalDrive(const std::string&) override { return optical; }
  bool OpenForWriting(const std::string&) override {
    writeOpen = !failWriteOpen;
    return writeOpen;
  }
  bool WriteAt(std::uint64_t offset, const std::uint8_t* bytes, std::size_t count) override {
    // Compares before incrementing, so failWriteNumber = 1 fails the second call, and that write
    // is not recorded.
    if (writes++ == failWriteNumber) return Failed({5, "Access is denied."});
    // Bounds are checked against the buffer, not against `length`, so a reported length past the
    // buffer turns into code 27.
    if (offset + count > data.size())
      return Failed({27, "The drive cannot find the sector requested."});
    writeOffsets.push_back(offset);
    writeSizes.push_back(count);
    std::copy(bytes, bytes + count, data.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
  }
  bool Flush() override {
    flushed = !failFlush;
    // `flushed` stays false after a failed flush, and LastError then gives 1117.
    return flushed ||
           Failed({1117, "The request could not be performed because of an I/O device error."});
  }
  bool OpenForReading(const std::string&) override {
    readOpen = !failReadOpen;
    return readOpen || Failed({21, "The device is not ready."});
  }
  bool ReadAt(std::uint64_t offset, std::uint8_t* bytes, std::size_t count) override {
    // Fails any read whose range [offset, offset + count) contains failReadAt.
    if (failReadAt >= offset && failReadAt < offset + count)
      return Failed({23, "Data error (cyclic redundancy check)."});
    if (offset + count > data.size()) return Failed({38, "Reached the end of the file."});
    std::copy(data.begin() + static_cast<std::ptrdiff_t>(offset),
              data.begin() + static_cast<std::ptrdiff_t>(offset + count), bytes);
    return true;
  }
  void Close() override {
    // Clears both open flags; the table test checks both after every run.
    writeOpen = false;
    readOpen = false;
  }
  SystemError LastError() const override { return lastError_; }

 private:
  // Keeps the error for LastError and returns false, so a caller can write `return Failed(...)`.
  bool Failed(SystemError error) {
    lastError_ = error;
    return false;
  }
  SystemError lastError_;
};

// Records everything the eraser sends and can clear the continue flag after a given number of
// progress updates, after a given number of device writes, or when the read-back starts.
class RecordingObserver : public EraseObserver {
 public:
  std::vector<std::string> events;  // "Question: text", "Failure", "End: text"
  std::vector<int> percents;
  std::vector<bool> answers;  // answers to Questions, in order; then no
  std::vector<EraseFailure> failures;
  int stopAfterProgress = -1;  // clears the flag after this many updates
  const MemoryDevice* device = nullptr;
  int stopAfterWrites = -1;        // clears the flag once the device saw this many writes
  bool stopWhenVerifying = false;  // clears the flag as the read-back begins
  bool continueFlag = true;
  std::vector<RunProgress> advances;
  std::vector<VerifyResult> verifyEnds;
  std::vector<RunEnd> ends;

  bool AskToRetry(const std::string& question) override {
    events.push_back("Question: " + question);
    // Uses up the answers in order; once they run out, every further question is answered no.
    const bool answer = !answers.empty() && answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  }
  void Progress(int percent) override {
    percents.push_back(percent);
    // Compared after the push, so stopAfterProgress = 1 clears the flag on the first update.
    if (static_cast<int>(percents.size()) == stopAfterProgress) continueFlag = false;
  }
  bool ContinueErase() override {
    // Reads the device's attempt count each time the flag is checked, and once the count is
    // reached the flag stays cleared.
    if (device && stopAfterWrites >= 0 && device->writes >= stopAfterWrites) continueFlag = false;
    return continueFlag;
  }
  void StopErase() override { continueFlag = false; }
  void Failure(const EraseFailure& failure) override {
    failures.push_back(failure);
    events.push_back("Failure");
  }
  void Advanced(const RunProgress& progress) override {
    advances.push_back(progress);
    // Any Verifying report clears the flag, so the run stops at the read-back's first report.
    if (stopWhenVerifying && progress.phase == RunProgress::Phase::Verifying) continueFlag = false;
  }
  void VerifyEnded(const VerifyResult& result) override { verifyEnds.push_back(result); }
  void Ended(const RunEnd& end) override {
    ends.push_back(end);
    events.push_back("End: " + EndText(end));
  }
};

}  // namespace blanquet::test
