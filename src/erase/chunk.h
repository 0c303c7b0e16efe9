// The units an erase is written in, defined here once: the device writer,
// the pattern buffers and the method table all count in them.
#pragma once

#include <cstddef>

namespace blanquet {

constexpr std::size_t kSectorBytes = 512;
constexpr std::size_t kChunkSectors = 32;
// A chunk, the unit of every write but the tail's: 16384 bytes.
constexpr std::size_t kChunkBytes = kChunkSectors * kSectorBytes;

}  // namespace blanquet
