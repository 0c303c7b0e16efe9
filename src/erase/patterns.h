// Pattern buffers: every pass of an erase writes the device from one
// in-memory buffer, filled once when it is pushed and then written many times.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "erase/chunk.h"

namespace blanquet {

// The 1024 bytes of one ISAAC generation (reference 32-bit form) from an
// all-zero seed: the generator's published zero-seed test output, each
// word stored low byte first. The same bytes on every call and every run.
const std::array<std::uint8_t, 1024>& RandomBlock();

// Buffers that unbuffered devices read and write directly (O_DIRECT on
// Linux, FILE_FLAG_NO_BUFFERING and raw disks on Windows) must start on a
// sector, and on some devices on a page: every pattern and read-back buffer
// starts on a page.
constexpr std::size_t kBufferAlignment = 4096;

struct AlignedDelete {
  void operator()(std::uint8_t* bytes) const;
};
using AlignedBytes = std::unique_ptr<std::uint8_t[], AlignedDelete>;

// `bytes` bytes starting on kBufferAlignment, or nothing when memory cannot
// be had.
AlignedBytes AllocateAligned(std::size_t bytes);

// One node of the stack. Its storage holds the pattern for `bytes` bytes
// written at an offset that is a multiple of the chunk size. A pattern whose
// period does not divide the chunk (three bytes) begins each chunk at
// another phase: its storage holds one aligned copy per phase (see Data()).
struct PatternBuffer {
  AlignedBytes storage;
  std::size_t bytes = 0;
  std::size_t period = 1;
  std::size_t phases = 1;  // 1, or `period` when chunks begin out of phase
  std::size_t stride = 0;  // from one phase's copy to the next
  std::unique_ptr<PatternBuffer> below;

  // The bytes to write at device offset `offset` (a multiple of the chunk
  // size): byte i of the result is pattern[(offset + i) mod period].
  const std::uint8_t* Data(std::uint64_t offset) const {
    return storage.get() + (phases == 1 ? 0 : static_cast<std::size_t>(offset % period) * stride);
  }
};

// A buffer of `sectors` sectors holding `length` bytes of `pattern` (1 to
// 1024) repeated, on no stack; nothing when memory cannot be had.
std::unique_ptr<PatternBuffer> MakePatternBuffer(const std::uint8_t* pattern, std::size_t length,
                                                 std::size_t sectors);

// Last in, first out: the writer writes from the top node.
class PatternStack {
 public:
  PatternStack() = default;
  PatternStack(const PatternStack&) = delete;
  PatternStack& operator=(const PatternStack&) = delete;

  // Each push returns false, leaving the stack as it was, when memory for
  // the node or its storage cannot be had.
  bool PushFilled(std::uint8_t byte, std::size_t sectors);
  bool PushRandom(std::size_t sectors);
  // A pattern of `length` bytes (1 to 4) repeated; pattern[0] is meant for
  // device offsets that are multiples of `length`.
  bool PushRepeated(const std::uint8_t* pattern, std::size_t length, std::size_t sectors);

  // Unlinks the top node and hands its storage to the caller.
  AlignedBytes Pop();

  const PatternBuffer* Top() const { return top_.get(); }
  bool Empty() const { return !top_; }
  std::size_t Depth() const;

 private:
  bool Push(std::unique_ptr<PatternBuffer> node);
  std::unique_ptr<PatternBuffer> top_;
};

// Test hook: makes the next `count` allocations of pattern storage fail.
void FailNextPatternAllocations(int count);

}  // namespace blanquet
