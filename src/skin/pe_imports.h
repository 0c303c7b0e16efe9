// The import tables of a module image as it lies in memory: which import
// address slots belong to a library. Every offset is checked against the
// image's size, so a damaged header reads nothing it should not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace blanquet {

// The image's size from its headers (SizeOfImage), or 0 when the first
// `readable` bytes hold no PE headers.
std::size_t PeImageSize(const std::uint8_t* image, std::size_t readable);

// Calls `visit(offset, value)` for each import address slot of each import
// descriptor of `library` (compared without regard to ASCII case), in the
// order of the directory, until the slot list's terminating zero. `offset`
// is the slot's place in the image; `value` what it holds (4 bytes in a
// 32-bit image, 8 in a 64-bit one).
void ForEachImportSlot(const std::uint8_t* image, std::size_t size, std::string_view library,
                       const std::function<void(std::size_t, std::uint64_t)>& visit);

// The operand of a push of a 32-bit constant (0x68 and four bytes, little
// endian) at `code`; false when `code` holds another instruction.
bool ReadPushOperand(const std::uint8_t* code, std::uint32_t& operand);

}  // namespace blanquet
