// The proof of a purge by reading back: a sample of the device's blocks
// hashed before the firmware command and read again after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace blanquet {

// Reads `size` bytes at `offset` of the device into `buffer` (aligned for
// unbuffered reads); false with a reason when it cannot.
using BlockRead =
    std::function<bool(std::uint64_t offset, void* buffer, std::size_t size, std::string* error)>;

// The blocks of the sample: the first and the last MiB, and random blocks
// drawn from `seed` until the sample holds at least 1% of the device's
// blocks or 1000 blocks, whichever is more (all of a device smaller than
// that). Sorted, each block once.
struct SamplePlan {
  std::uint64_t seed = 0;
  std::uint32_t blockSize = 512;
  std::uint64_t deviceBlocks = 0;
  std::vector<std::uint64_t> blocks;  // block numbers
  std::uint64_t bytes() const { return blocks.size() * std::uint64_t{blockSize}; }
};
SamplePlan PlanSample(std::uint64_t deviceBytes, std::uint32_t blockSize, std::uint64_t seed);

// A hash per sampled block, and which blocks read as zeros only: a block
// that was blank before cannot show a change made by a purge that leaves
// zeros (or by one whose result reads as zeros where nothing was written).
struct SampleDigest {
  std::vector<std::uint64_t> hashes;  // in the plan's order
  std::vector<bool> blank;            // likewise
};

// What a purge defines the device to read afterwards, if anything.
struct ExpectedContent {
  enum class Kind { Undefined, Zeros, Pattern } kind = Kind::Undefined;
  std::vector<std::uint8_t> pattern;  // repeated over each block, for Pattern
};

// Reads the sample (runs of adjacent blocks in one read); nothing on a read
// error, with the reason.
std::optional<SampleDigest> ReadSample(const SamplePlan& plan, const BlockRead& read,
                                       std::string* error);

struct SampleVerdict {
  std::uint64_t blocks = 0;
  std::uint64_t blankBefore = 0;                       // read as zeros before: they prove nothing
  std::uint64_t unchanged = 0;                         // not blank before and still read as before
  std::uint64_t unexpected = 0;                        // read other than the action defines
  std::optional<std::uint64_t> firstUnchangedOffset;   // bytes
  std::optional<std::uint64_t> firstUnexpectedOffset;  // bytes
  bool passed() const { return unchanged == 0 && unexpected == 0; }
};

// Reads the sample again and compares it with `before` and `expected`.
std::optional<SampleVerdict> CheckSample(const SamplePlan& plan, const SampleDigest& before,
                                         const ExpectedContent& expected, const BlockRead& read,
                                         std::string* error);

// --verify after a purge: every block of the device read and checked
// against `expected` (the sampled ones against `before` too).
std::optional<SampleVerdict> CheckWholeDevice(std::uint64_t deviceBytes, const SamplePlan& plan,
                                              const SampleDigest& before,
                                              const ExpectedContent& expected,
                                              const BlockRead& read, std::string* error);

}  // namespace blanquet
