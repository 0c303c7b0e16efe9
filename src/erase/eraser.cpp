#include "erase/eraser.h"

#include <cstdio>

#include "erase/patterns.h"

namespace blanquet {

std::atomic<bool> g_eraseRunning{false};

std::string AbortedText(const std::string& name) {
  // The text is the format with the name in place of its one "%s".
  std::string text = status_text::kAborted;
  return text.replace(text.find("%s"), 2, name);
}

int PassPercent(ScheduleKind schedule, std::uint64_t passes, std::uint64_t p,
                std::uint64_t n, std::uint64_t k) {
  if (schedule == ScheduleKind::DodThirds) {
    // Counts the chunks before this one: a pass starts at its base, and the
    // last chunk of the third pass shows at most 99.
    return static_cast<int>((100 * k / n) / 3 + 33 * p);
  }
  return static_cast<int>(100 * (p * n + k + 1) / (passes * n));
}

void DeviceEraser::EraseFastZero(const std::string& name, EraseObserver& observer) {
  Run(MethodInfo(FastZeroWrite), name, observer);
}

void DeviceEraser::EraseRandom(const std::string& name, EraseObserver& observer) {
  Run(MethodInfo(RandomWrite), name, observer);
}

void DeviceEraser::EraseDod(const std::string& name, EraseObserver& observer) {
  Run(MethodInfo(Dod522022M), name, observer);
}

void DeviceEraser::Erase(EraseMethod method, const std::string& name, EraseObserver& observer) {
  Run(MethodInfo(method), name, observer);
}

// Opens the device, checks it and sizes it. On any refusal the run has
// already ended (its messages sent, g_eraseRunning cleared) and nothing has
// been written.
bool DeviceEraser::OpenAndSize(const std::string& name, EraseObserver& observer,
                               std::uint64_t* size) {
  for (;;) {
    if (!device_.OpenForQuery(name)) {
      g_eraseRunning = false;
      observer.Status(StatusKind::Reset, " ");
      observer.Status(StatusKind::Error, status_text::kCannotOpen);
      return false;
    }
    DiskGeometry geometry;
    const GeometryResult result = device_.QueryGeometry(&geometry);
    const std::uint64_t length = device_.QueryLength();
    device_.CloseQuery();

    // Optical drives are refused whatever their geometry says.
    if (device_.IsOpticalDrive(name)) {
      observer.Status(StatusKind::Notice, status_text::kOptical);
      g_eraseRunning = false;
      observer.Status(StatusKind::Reset, "");
      return false;
    }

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
      if (observer.Status(StatusKind::Question, status_text::kInsertDisk) == kAnswerOk) continue;
      g_eraseRunning = false;
      observer.Status(StatusKind::Abandoned, AbortedText(name));
      observer.Status(StatusKind::Reset, " ");
      return false;
    } else {
      observer.Status(StatusKind::Error, status_text::kNoDisk);
      g_eraseRunning = false;
      observer.Status(StatusKind::Reset, "");
      return false;
    }

    if (!device_.OpenForWriting(name)) {
      observer.Status(StatusKind::Error, status_text::kInvalidDevice);
      g_eraseRunning = false;
      observer.Status(StatusKind::Reset, "");
      return false;
    }
    *size = bytes / kSectorBytes * kSectorBytes;
    return true;
  }
}

void DeviceEraser::Run(const EraseMethodInfo& method, const std::string& name,
                       EraseObserver& observer) {
  std::uint64_t size = 0;
  if (!OpenAndSize(name, observer, &size)) return;

  const std::uint64_t chunks = size / kChunkBytes;
  const std::uint64_t tailBytes = size % kChunkBytes;  // a multiple of 512
  const std::uint64_t tailOffset = chunks * kChunkBytes;
  const std::uint64_t passes = method.passCount;

  // A write failure, or a buffer that cannot be had, ends the run: no later
  // pass and no tail is written.
  auto writeFailure = [&] {
    observer.Status(StatusKind::Notice, status_text::kWriteFailure);
    observer.StopErase();
  };
  auto writeAt = [&](std::uint64_t offset, const std::uint8_t* data, std::size_t bytes) {
    return device_.Seek(offset) && device_.Write(data, bytes);
  };

  {
    // Every pass's buffer is made before the first write, the first pass's
    // on top; a finished pass pops its own and exposes the next.
    PatternStack stack;
    bool ready = true;
    for (std::uint64_t i = passes; i-- > 0 && ready;) {
      const PassPattern& pattern = method.passes[i];
      ready = pattern.IsRandom()
                  ? stack.PushRandom(kChunkSectors)
                  : stack.PushRepeated(pattern.bytes, pattern.length, kChunkSectors);
    }
    if (!ready) writeFailure();

    int shown = -1;  // the percentage on screen, updated only when it changes
    bool going = ready;
    for (std::uint64_t p = 0; going && p < passes; ++p) {
      const PatternBuffer& buffer = *stack.Top();
      for (std::uint64_t k = 0; k < chunks; ++k) {
        const std::uint64_t offset = k * kChunkBytes;
        if (!writeAt(offset, buffer.Data(offset), kChunkBytes)) {
          writeFailure();
          going = false;
          break;
        }
        const int percent = PassPercent(method.schedule, passes, p, chunks, k);
        if (percent != shown) {
          observer.Progress(percent);
          shown = percent;
        }
        if (!observer.ContinueErase()) {
          going = false;
          break;
        }
      }
      if (!going) break;

      // The tail (the bytes past the last whole chunk), with the pass's
      // own pattern; the DoD routine writes it once, after its last pass.
      const bool tailNow = method.schedule == ScheduleKind::SharedBar || p + 1 == passes;
      if (tailBytes != 0 && tailNow &&
          !writeAt(tailOffset, buffer.Data(tailOffset), static_cast<std::size_t>(tailBytes))) {
        writeFailure();
        going = false;
        break;
      }
      stack.Pop();
    }

    // "Completed" only once the bytes have reached the device.
    if (observer.ContinueErase() && !device_.Flush()) writeFailure();
    device_.Close();
  }  // the buffers still on the stack are released here
  g_eraseRunning = false;

  if (observer.ContinueErase()) {
    observer.ShowNormal();
    observer.Status(StatusKind::Notice, status_text::kCompleted);
    observer.Status(StatusKind::Reset, "");
    observer.ClearProgress();
  } else {
    observer.Status(StatusKind::Error, AbortedText(name));
    observer.Status(StatusKind::Reset, "");
  }
}

}  // namespace blanquet
