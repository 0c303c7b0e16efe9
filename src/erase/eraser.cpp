#include "erase/eraser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "erase/read_back.h"

namespace blanquet {
namespace {

SystemError OutOfMemory() { return {ENOMEM, std::strerror(ENOMEM)}; }

// A buffer of `sectors` sectors holding what a pass writes.
std::unique_ptr<PatternBuffer> MakePassBuffer(const PassPattern& pattern, std::size_t sectors) {
  if (pattern.IsRandom()) {
    return MakePatternBuffer(RandomBlock().data(), RandomBlock().size(), sectors);
  }
  return MakePatternBuffer(pattern.bytes, pattern.length, sectors);
}

}  // namespace

int PassPercent(ScheduleKind schedule, std::uint64_t passes, std::uint64_t p, std::uint64_t n,
                std::uint64_t k) {
  if (schedule == ScheduleKind::DodThirds) {
    // Counts the chunks before this one: a pass starts at its base, and the
    // last chunk of the third pass shows at most 99.
    return static_cast<int>((100 * k / n) / 3 + 33 * p);
  }
  return static_cast<int>(100 * (p * n + k + 1) / (passes * n));
}

// A run in three steps: prepare the device, write it, and end, every run
// in the same one place whatever its outcome: the observer hears the end
// once, last.
EraseOutcome DeviceEraser::Erase(EraseMethod method, const std::string& name,
                                 EraseObserver& observer) {
  summary_ = RunSummary{};
  summary_.verification.state =
      options_.verify ? VerifyResult::State::NotRun : VerifyResult::State::NotRequested;
  writtenBytes_ = 0;
  std::uint64_t size = 0;
  RunEnd end{EraseOutcome::Refused, Prepare(name, observer, &size), name};
  summary_.refusal = end.refusal;
  if (end.refusal == Refusal::None) {
    summary_.bytes = size;
    end.outcome = WriteAll(MethodInfo(method), name, size, observer);
  }
  observer.Ended(end);
  return end.outcome;
}

Refusal DeviceEraser::Prepare(const std::string& name, EraseObserver& observer,
                              std::uint64_t* size) {
  for (;;) {
    if (!device_.OpenForQuery(name)) return Refusal::CannotOpen;
    DiskGeometry geometry;
    const GeometryResult result = device_.QueryGeometry(&geometry);
    const std::uint64_t length = device_.QueryLength();
    device_.CloseQuery();

    // Optical drives are refused whatever their geometry says.
    if (device_.IsOpticalDrive(name)) return Refusal::Optical;

    // The geometry tells that a medium is there; the length, where the
    // device reports one, is its true size. The cylinder product falls
    // short of a real disk by up to a cylinder, and for a volume it is the
    // size of the whole disk that holds it.
    std::uint64_t bytes = 0;
    if (result == GeometryResult::Ok) {
      bytes = length != 0 ? length : geometry.Bytes();
    } else if (result == GeometryResult::NotSupported && length != 0) {
      bytes = length;  // a disk image or a file: no geometry, but a length
    } else if (name == "A:") {
      if (observer.AskToRetry(kInsertDiskQuestion)) continue;
      return Refusal::NoDiskGivenUp;
    } else {
      return Refusal::NoDisk;
    }

    // Whole sectors only: the last partial sector of a file is not written.
    // A device without one whole sector has nothing to erase, and a run
    // over it would report a success with nothing written.
    bytes = bytes / kSectorBytes * kSectorBytes;
    if (bytes == 0) return Refusal::NoDisk;

    if (!device_.OpenForWriting(name)) return Refusal::InvalidDevice;
    *size = bytes;
    return Refusal::None;
  }
}

EraseOutcome DeviceEraser::WriteAll(const EraseMethodInfo& method, const std::string& name,
                                    std::uint64_t size, EraseObserver& observer) {
  const std::uint64_t chunks = size / kChunkBytes;
  const std::uint64_t passes = method.passCount;
  const std::uint64_t tail = size % kChunkBytes;
  // The DoD routine writes the tail once, after its last pass.
  const std::uint64_t scheduled = method.schedule == ScheduleKind::DodThirds
                                      ? passes * chunks * kChunkBytes + tail
                                      : passes * size;
  const Layout layout{method, chunks, tail, chunks * kChunkBytes, scheduled};
  summary_.passBytes.assign(passes, 0);
  EraseOutcome outcome = EraseOutcome::Completed;
  {
    // Every pass's buffer is made before the first write, the first pass's
    // on top; a finished pass pops its own and exposes the next.
    PatternStack stack;
    for (std::uint64_t i = passes; i-- > 0 && outcome == EraseOutcome::Completed;) {
      const PassPattern& pattern = method.passes[i];
      const bool pushed = pattern.IsRandom()
                              ? stack.PushRandom(kChunkSectors)
                              : stack.PushRepeated(pattern.bytes, pattern.length, kChunkSectors);
      if (!pushed) {
        outcome = Fail(
            {EraseFailure::Operation::Allocating, i + 1, passes, 0, kChunkBytes, OutOfMemory()},
            observer);
      }
    }
    for (std::uint64_t p = 0; p < passes && outcome == EraseOutcome::Completed; ++p) {
      outcome = WritePass(layout, p, *stack.Top(), observer);
      stack.Pop();
    }
    // The answer to a question asked during the last write.
    if (outcome == EraseOutcome::Completed && !observer.ContinueErase()) {
      outcome = EraseOutcome::Stopped;
    }
    // "Completed" only once the bytes have reached the device.
    if (outcome == EraseOutcome::Completed && !device_.Flush()) {
      outcome = Fail({EraseFailure::Operation::Flushing, passes, passes, 0, 0, device_.LastError()},
                     observer);
    }
    // A stop asked for during the flush still ends the run as stopped.
    if (outcome == EraseOutcome::Completed && !observer.ContinueErase()) {
      outcome = EraseOutcome::Stopped;
    }
    if (outcome == EraseOutcome::Completed && options_.verify) {
      outcome = Verify(layout, name, observer);
    }
    device_.Close();
  }  // the buffers still on the stack are released here
  return outcome;
}

// One pass: every whole chunk from offset 0, then the tail when the schedule
// writes it after this pass (every pass, or the DoD routine's last only).
EraseOutcome DeviceEraser::WritePass(const Layout& layout, std::uint64_t pass,
                                     const PatternBuffer& chunkBuffer, EraseObserver& observer) {
  const EraseMethodInfo& method = layout.method;
  const std::uint64_t perWrite =
      std::min<std::uint64_t>(std::max<std::size_t>(options_.chunksPerWrite, 1), layout.chunks);
  // Several chunks at once come from a buffer of the pass's pattern as wide
  // as one write; it lives for the pass.
  const PatternBuffer* buffer = &chunkBuffer;
  std::unique_ptr<PatternBuffer> wide;
  if (perWrite > 1) {
    wide = MakePassBuffer(method.passes[pass], static_cast<std::size_t>(perWrite * kChunkSectors));
    if (!wide) {
      return Fail({EraseFailure::Operation::Allocating, pass + 1, method.passCount, 0,
                   perWrite * kChunkBytes, OutOfMemory()},
                  observer);
    }
    buffer = wide.get();
  }
  for (std::uint64_t k = 0; k < layout.chunks;) {
    const std::uint64_t count = std::min(perWrite, layout.chunks - k);
    const std::uint64_t offset = k * kChunkBytes;
    const EraseOutcome written = Write(layout, pass, offset, buffer->Data(offset),
                                       static_cast<std::size_t>(count * kChunkBytes), observer);
    if (written != EraseOutcome::Completed) return written;
    k += count;
    // The percentage of the last chunk of the write.
    const int percent = PassPercent(method.schedule, method.passCount, pass, layout.chunks, k - 1);
    if (percent != shownPercent_) {
      observer.Progress(percent);
      shownPercent_ = percent;
    }
  }
  const bool tailNow = method.schedule == ScheduleKind::SharedBar || pass + 1 == method.passCount;
  if (layout.tailBytes == 0 || !tailNow) return EraseOutcome::Completed;
  return Write(layout, pass, layout.tailOffset, buffer->Data(layout.tailOffset),
               static_cast<std::size_t>(layout.tailBytes), observer);
}

// The whole device read back, every byte compared with what the last pass
// wrote there: its pattern, in phase with the device, over the tail too
// (every schedule's last pass writes the tail). A run that wrote all its
// passes but reads back other bytes has failed: the media did not take, or
// something else wrote to the device meanwhile.
EraseOutcome DeviceEraser::Verify(const Layout& layout, const std::string& name,
                                  EraseObserver& observer) {
  EraseFailure failure{};
  const EraseOutcome outcome = ReadBack(layout, name, observer, &failure);
  observer.VerifyEnded(summary_.verification);
  return outcome == EraseOutcome::Failed ? Fail(failure, observer) : outcome;
}

EraseOutcome DeviceEraser::ReadBack(const Layout& layout, const std::string& name,
                                    EraseObserver& observer, EraseFailure* failure) {
  using Operation = EraseFailure::Operation;
  VerifyResult& result = summary_.verification;
  const std::uint64_t passes = layout.method.passCount;
  const std::uint64_t size = layout.Size();
  if (options_.beforeReadBack) options_.beforeReadBack();

  result.state = VerifyResult::State::Failed;  // until it has ended otherwise
  const std::unique_ptr<PatternBuffer> expected =
      MakePassBuffer(layout.method.passes[passes - 1], kReadBackBytes / kSectorBytes);
  if (!expected) {
    *failure = {Operation::Allocating, passes, passes, 0, kReadBackBytes, OutOfMemory()};
    return EraseOutcome::Failed;
  }
  if (!device_.OpenForReading(name)) {
    *failure = {Operation::Opening, passes, passes, 0, 0, device_.LastError()};
    return EraseOutcome::Failed;
  }
  RunProgress progress{RunProgress::Phase::Verifying, passes, passes, 0, size};
  observer.Advanced(progress);
  const auto compare = [&](std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) {
    const std::uint8_t* want = expected->Data(offset);
    if (std::memcmp(data, want, bytes) != 0) {
      for (std::size_t i = 0; i < bytes; ++i) {
        if (data[i] == want[i]) continue;
        if (result.mismatchedBytes++ == 0) result.firstMismatch = offset + i;
      }
    }
    result.bytesRead += bytes;
    progress.done = result.bytesRead;
    observer.Advanced(progress);
    return observer.ContinueErase();
  };
  std::uint64_t failedOffset = 0;
  std::size_t failedBytes = 0;
  switch (ReadBackBlocks(device_, size, kReadBackBytes, compare, &failedOffset, &failedBytes)) {
    case ReadBackEnd::NoMemory:
      *failure = {Operation::Allocating, passes, passes, 0, 2 * kReadBackBytes, OutOfMemory()};
      return EraseOutcome::Failed;
    case ReadBackEnd::ReadFailed:
      *failure = {Operation::Reading, passes,      passes,
                  failedOffset,       failedBytes, device_.LastError()};
      return EraseOutcome::Failed;
    case ReadBackEnd::Cancelled:
      result.state = VerifyResult::State::Stopped;
      return EraseOutcome::Stopped;
    case ReadBackEnd::Done:
      break;
  }
  if (result.mismatchedBytes == 0) {
    result.state = VerifyResult::State::Passed;
    return EraseOutcome::Completed;
  }
  result.state = VerifyResult::State::Mismatch;
  *failure = {Operation::Verifying,   passes,       passes, result.firstMismatch,
              result.mismatchedBytes, SystemError{}};
  return EraseOutcome::Failed;
}

// Every write waits first for the answer to any question the user is being
// asked, and then for the continue flag: no write begins while a question
// is open, and a confirmed stop ends the run before the next one.
EraseOutcome DeviceEraser::Write(const Layout& layout, std::uint64_t pass, std::uint64_t offset,
                                 const std::uint8_t* data, std::size_t bytes,
                                 EraseObserver& observer) {
  if (!observer.ContinueErase()) return EraseOutcome::Stopped;
  if (device_.WriteAt(offset, data, bytes)) {
    summary_.passBytes[pass] += bytes;
    writtenBytes_ += bytes;
    const std::uint64_t passCount = layout.method.passCount;
    observer.Advanced(
        {RunProgress::Phase::Writing, pass + 1, passCount, writtenBytes_, layout.scheduledBytes});
    return EraseOutcome::Completed;
  }
  return Fail({EraseFailure::Operation::Writing, pass + 1, layout.method.passCount, offset, bytes,
               device_.LastError()},
              observer);
}

// A failure ends the run: no later pass and no tail is written.
EraseOutcome DeviceEraser::Fail(const EraseFailure& failure, EraseObserver& observer) {
  summary_.failure = failure;
  observer.Failure(failure);
  observer.StopErase();
  return EraseOutcome::Failed;
}

}  // namespace blanquet
