/*
 * Streams a device's blocks to a consumer through two slots: block n goes into slot n % 2, so the
 * reader thread fills one slot while the caller consumes the other. Each slot's full flag, guarded
 * by mutex_ and signalled through changed_, hands the slot from reader to consumer and back. stop_
 * tells the reader to quit when the consumer leaves early. Allocate must succeed before Run.
 */
#include "erase/read_back.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "erase/patterns.h"

namespace blanquet {
namespace {

// One of the two buffers the reader fills and the consumer empties, in turn.
struct Slot {
  AlignedBytes data;
  std::uint64_t offset = 0;
  std::size_t bytes = 0;
  bool full = false;  // read, and not yet consumed
  bool ok = false;    // the read succeeded
};

class Pipeline {
 public:
  Pipeline(EraseDevice& device, std::uint64_t bytes, std::size_t blockBytes)
      : device_(device), bytes_(bytes), blockBytes_(blockBytes) {}

  bool Allocate() {
    for (Slot& slot : slots_) {
      slot.data = AllocateAligned(blockBytes_);
      if (!slot.data) return false;
    }
    return true;
  }

  ReadBackEnd Run(const BlockConsumer& consume, std::uint64_t* failedOffset,
                  std::size_t* failedBytes) {
    std::thread reader([this] { ReadAll(); });
    ReadBackEnd end = ReadBackEnd::Done;
    // The same bound as the reader's. For bytes 10 and blockBytes 4 there are blocks 0, 1 and 2.
    // If bytes is 0 there are no blocks and the result is Done.
    for (std::uint64_t block = 0; block * blockBytes_ < bytes_; ++block) {
      Slot& slot = slots_[block % 2];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // A failed read still marks its slot full, so this wait always ends.
        changed_.wait(lock, [&] { return slot.full; });
      }
      // The reader returns after a failed read and never fills the next slot, so the loop must
      // stop here rather than wait on it.
      if (!slot.ok) {
        *failedOffset = slot.offset;
        *failedBytes = slot.bytes;
        end = ReadBackEnd::ReadFailed;
        break;
      }
      const bool more = consume(slot.offset, slot.data.get(), slot.bytes);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        // An empty slot lets the reader reuse it for block + 2.
        slot.full = false;
      }
      changed_.notify_all();
      if (!more) {
        end = ReadBackEnd::Cancelled;
        break;
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // This wakes a reader that waits for a slot the consumer will no longer empty, so the join
      // below returns. After a complete loop the reader has already returned.
      stop_ = true;
    }
    changed_.notify_all();
    reader.join();
    return end;
  }

 private:
  // The reader's side: each block into the next free slot, until the end,
  // a failed read, or the consumer's end.
  void ReadAll() {
    for (std::uint64_t block = 0; block * blockBytes_ < bytes_; ++block) {
      Slot& slot = slots_[block % 2];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || !slot.full; });
        if (stop_) return;
      }
      // The slot is the reader's alone until it is marked full.
      slot.offset = block * blockBytes_;
      // The last block may be shorter: at offset 8 of 10 bytes it holds 2.
      slot.bytes =
          static_cast<std::size_t>(std::min<std::uint64_t>(blockBytes_, bytes_ - slot.offset));
      // The read runs outside the lock so the consumer can work on the other slot meanwhile.
      slot.ok = device_.ReadAt(slot.offset, slot.data.get(), slot.bytes);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        slot.full = true;
      }
      changed_.notify_all();
      if (!slot.ok) return;
    }
  }

  EraseDevice& device_;
  const std::uint64_t bytes_;
  const std::size_t blockBytes_;
  Slot slots_[2];
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
};

}  // namespace

ReadBackEnd ReadBackBlocks(EraseDevice& device, std::uint64_t bytes, std::size_t blockBytes,
                           const BlockConsumer& consume, std::uint64_t* failedOffset,
                           std::size_t* failedBytes) {
  Pipeline pipeline(device, bytes, blockBytes);
  // Both buffers are allocated before the thread starts, so running out of memory needs no thread
  // to stop.
  if (!pipeline.Allocate()) return ReadBackEnd::NoMemory;
  return pipeline.Run(consume, failedOffset, failedBytes);
}

}  // namespace blanquet
