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

// One node of the stack. Its storage holds the pattern for `bytes` bytes
// written at an offset that is a multiple of the chunk size; a pattern whose
// period does not divide the chunk carries `period - 1` bytes more, so that a
// write can start at any phase (see Data()).
struct PatternBuffer {
  std::unique_ptr<std::uint8_t[]> storage;
  std::size_t bytes = 0;
  std::size_t period = 1;
  std::unique_ptr<PatternBuffer> below;

  // The bytes to write at device offset `offset`: byte i of the result is
  // pattern[(offset + i) mod period].
  const std::uint8_t* Data(std::uint64_t offset) const {
    return storage.get() + static_cast<std::size_t>(offset % period);
  }
};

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
  std::unique_ptr<std::uint8_t[]> Pop();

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
