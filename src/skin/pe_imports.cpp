/*
 * Reads a PE module image as it lies in memory, where addresses from the headers are used directly
 * as offsets into the image. ReadHeaders checks the MZ and PE signatures and the optional header's
 * magic, and both public walkers start from it. ForEachImportSlot then follows the import data
 * directory to each descriptor whose library name matches and reports every non-zero slot of its
 * address table. Reads of header and table fields go through Read, which refuses any span that
 * does not fit within the given size.
 */
#include "skin/pe_imports.h"

#include "skin/text_scan.h"

namespace blanquet {
namespace {

constexpr std::uint32_t kPe32 = 0x10B;
constexpr std::uint32_t kPe32Plus = 0x20B;
constexpr std::size_t kDescriptorSize = 20;
constexpr std::size_t kImportDirectory = 1;

// Little-endian reads at `offset`, checked against `size`.
bool Read(const std::uint8_t* image, std::size_t size, std::size_t offset, std::size_t width,
          std::uint64_t& value) {
  // Comparing width with size - offset after checking offset keeps offset + width from wrapping
  // around.
  if (offset > size || width > size - offset) return false;
  value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{image[offset + i]} << (8 * i);
  return true;
}

bool Read32(const std::uint8_t* image, std::size_t size, std::size_t offset, std::uint32_t& out) {
  std::uint64_t value = 0;
  if (!Read(image, size, offset, 4, value)) return false;
  out = static_cast<std::uint32_t>(value);
  return true;
}

struct PeHeaders {
  std::size_t optional = 0;  // offset of the optional header
  std::uint32_t magic = 0;
  std::uint32_t image_size = 0;
};

bool ReadHeaders(const std::uint8_t* image, std::size_t size, PeHeaders& headers) {
  std::uint64_t mz = 0;
  std::uint32_t nt = 0, signature = 0, magic = 0;
  if (!Read(image, size, 0, 2, mz) || mz != 0x5A4D) return false;
  if (!Read32(image, size, 0x3C, nt) || !Read32(image, size, nt, signature)) return false;
  if (signature != 0x00004550) return false;  // "PE\0\0"
  // The optional header follows the 4-byte signature and the 20-byte file header.
  headers.optional = std::size_t{nt} + 4 + 20;
  std::uint64_t m = 0;
  if (!Read(image, size, headers.optional, 2, m)) return false;
  magic = static_cast<std::uint32_t>(m);
  if (magic != kPe32 && magic != kPe32Plus) return false;
  headers.magic = magic;
  // SizeOfImage sits at offset 56 of the optional header in both PE32 and PE32+.
  return Read32(image, size, headers.optional + 56, headers.image_size);
}

// The name at `offset`, when it ends inside the image.
bool NameAt(const std::uint8_t* image, std::size_t size, std::size_t offset,
            std::string_view& name) {
  if (offset >= size) return false;
  std::size_t end = offset;
  while (end < size && image[end] != 0) ++end;
  // A name with no terminating zero before the image's end is refused, so the view never reaches
  // past the buffer.
  if (end == size) return false;
  name = std::string_view(reinterpret_cast<const char*>(image + offset), end - offset);
  return true;
}

}  // namespace

std::size_t PeImageSize(const std::uint8_t* image, std::size_t readable) {
  PeHeaders headers;
  if (image == nullptr || !ReadHeaders(image, readable, headers)) return 0;
  return headers.image_size;
}

void ForEachImportSlot(const std::uint8_t* image, std::size_t size, std::string_view library,
                       const std::function<void(std::size_t, std::uint64_t)>& visit) {
  PeHeaders headers;
  if (image == nullptr || !ReadHeaders(image, size, headers)) return;
  const bool wide = headers.magic == kPe32Plus;
  // PE32+ fields before the data directories take 16 more bytes, moving the directory count and
  // array from 92 and 96 to 108 and 112.
  const std::size_t directories = headers.optional + (wide ? 112 : 96);
  std::uint32_t count = 0, directory = 0;
  if (!Read32(image, size, headers.optional + (wide ? 108 : 92), count)) return;
  // With fewer than two directory entries there is no import entry.
  if (count <= kImportDirectory) return;
  if (!Read32(image, size, directories + 8 * kImportDirectory, directory) || directory == 0) {
    return;
  }
  const std::size_t slot_width = wide ? 8 : 4;
  // Descriptors lie 20 bytes apart. The walk ends at an all-zero name and thunk pair, or at the
  // first read past the image. Unreadable or other names are skipped, so every descriptor of the
  // library is visited.
  for (std::size_t d = directory;; d += kDescriptorSize) {
    std::uint32_t name_rva = 0, first_thunk = 0;
    if (!Read32(image, size, d + 12, name_rva) || !Read32(image, size, d + 16, first_thunk)) {
      return;
    }
    if (name_rva == 0 && first_thunk == 0) return;  // the directory's end
    std::string_view name;
    if (!NameAt(image, size, name_rva, name) || !EqualsNoCase(name, library)) continue;
    for (std::size_t slot = first_thunk;; slot += slot_width) {
      std::uint64_t value = 0;
      // A slot's zero value, or the image's end, closes this descriptor's list.
      if (!Read(image, size, slot, slot_width, value) || value == 0) break;
      visit(slot, value);
    }
  }
}

bool ReadPushOperand(const std::uint8_t* code, std::uint32_t& operand) {
  if (code == nullptr || code[0] != 0x68) return false;
  operand = std::uint32_t{code[1]} | std::uint32_t{code[2]} << 8 | std::uint32_t{code[3]} << 16 |
            std::uint32_t{code[4]} << 24;
  return true;
}

}  // namespace blanquet
