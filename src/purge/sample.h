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
// unbuffered reads); false with a reason when it cannot. The passes below
// call it from reader threads of their own, several at once (a device
// answers a few reads at once faster than one after the other), so it must
// be safe to call that way: pread on one descriptor is.
using BlockRead =
    std::function<bool(std::uint64_t offset, void* buffer, std::size_t size, std::string* error)>;

// The random part of the sample is made of runs this long, each starting
// at a multiple of its length: large reads, a few at once, read about as
// fast as the same bytes in one sequential stretch.
constexpr std::uint64_t kSampleRunBytes = 256 * 1024;

// Adjacent blocks of the sample: `count` blocks from block `first`.
struct SampleRun {
  std::uint64_t first = 0;
  std::uint64_t count = 0;
  bool operator==(const SampleRun& other) const {
    return first == other.first && count == other.count;
  }
};

// The blocks of the sample: the first and the last MiB, and random runs
// drawn from `seed` until the sample holds at least 1% of the device's
// blocks (rounded up) or 1000 blocks, whichever is more (all of a device
// smaller than that). Sorted; runs never overlap nor touch (adjacent ones
// are one run).
//
// The draw, so that a seed gives the same plan everywhere: the blocks
// between the first and the last MiB are cut into slots at every multiple
// of kSampleRunBytes (the two slots at the ends may be shorter). The
// generator is splitmix64 started at `seed` (state += 0x9E3779B97F4A7C15,
// then the output mix with 0xBF58476D1CE4E5B9 and 0x94D049BB133111EB).
// Each draw takes outputs until one is at least 2^64 mod S (S the number
// of slots) and picks slot (output mod S), counted from the lowest; a slot
// drawn again is skipped. The draws stop once the sample holds enough.
struct SamplePlan {
  std::uint64_t seed = 0;
  std::uint32_t blockSize = 512;
  std::uint64_t deviceBlocks = 0;
  std::vector<SampleRun> runs;
  std::uint64_t blockCount() const;
  std::uint64_t bytes() const { return blockCount() * std::uint64_t{blockSize}; }
};
SamplePlan PlanSample(std::uint64_t deviceBytes, std::uint32_t blockSize, std::uint64_t seed);

// The digest holds a hash per unit of the sample: its runs cut at every
// multiple of kSampleUnitBytes of the device (a unit is one block when the
// blocks are that large or larger). A hash per block would take 625 MB for
// 1% of a 4 TB device of 512-byte blocks; per unit it takes 78 MB, and a
// flash drive's firmware typically maps blocks to its pages in units of
// this size or larger, so a unit is what a purge leaves behind as a whole.
constexpr std::uint64_t kSampleUnitBytes = 4096;

// A hash per unit, and which units read as zeros only: a unit that was
// blank before cannot show a change made by a purge that leaves zeros (or
// by one whose result reads as zeros where nothing was written).
struct SampleDigest {
  std::vector<std::uint64_t> hashes;  // in the plan's order
  std::vector<bool> blank;            // likewise
};

// What a purge defines the device to read afterwards, if anything.
struct ExpectedContent {
  enum class Kind { Undefined, Zeros, Pattern } kind = Kind::Undefined;
  std::vector<std::uint8_t> pattern;  // repeated over each block, for Pattern
};

// Reads the sample in reads of at most kSampleRunBytes, four at once;
// nothing on a read error, with the reason (the first failed read in the
// device's order).
std::optional<SampleDigest> ReadSample(const SamplePlan& plan, const BlockRead& read,
                                       std::string* error);

// Counts are of blocks; a unit counts all its blocks as blank before or
// unchanged, a block read other than expected counts alone.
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

// --verify after a purge: every block of the device read (in reads of
// 4 MiB, two at once) and checked against `expected` (the sampled ones
// against `before` too). `blocks` counts the whole device, `blankBefore`
// the sample's.
std::optional<SampleVerdict> CheckWholeDevice(std::uint64_t deviceBytes, const SamplePlan& plan,
                                              const SampleDigest& before,
                                              const ExpectedContent& expected,
                                              const BlockRead& read, std::string* error);

}  // namespace blanquet
