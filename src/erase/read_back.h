// Reading a whole device back, block after block, for the verification
// after the last pass. A device read without its cache delivers a block
// only when the read is done, and the comparison of a block takes time of
// its own: a reader thread reads the next block while the caller looks at
// the last, so the device is never idle while a block is compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "erase/device.h"

namespace blanquet {

// What the read-back does with each block in order: true to go on.
using BlockConsumer =
    std::function<bool(std::uint64_t offset, const std::uint8_t* data, std::size_t bytes)>;

enum class ReadBackEnd {
  Done,        // every block was read and consumed
  Cancelled,   // the consumer said stop
  ReadFailed,  // a read failed: *failedOffset and *failedBytes say which
  NoMemory,    // the two block buffers could not be had
};

// Reads [0, bytes) of a device open for reading in blocks of `blockBytes`
// (the last may be shorter), two buffers aligned for unbuffered reads. The
// device's LastError() tells why a read failed.
ReadBackEnd ReadBackBlocks(EraseDevice& device, std::uint64_t bytes, std::size_t blockBytes,
                           const BlockConsumer& consume, std::uint64_t* failedOffset,
                           std::size_t* failedBytes);

}  // namespace blanquet
