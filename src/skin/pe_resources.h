// The resources of a module file read from its bytes, as a skin file is
// read: no loader maps it, so a file cut short or damaged can only be
// refused, never read past. Every offset and size of the headers, the
// section table and the resource tree is checked against the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace blanquet {

// A resource's type or name: a number (MAKEINTRESOURCE) or a text. Texts
// are compared without regard to ASCII case, as FindResource compares
// them; a text "#N" (N decimal, up to 65535) is the number N, as there.
class PeResourceId {
 public:
  PeResourceId() = default;
  static PeResourceId Number(std::uint16_t number);
  static PeResourceId Text(std::string_view text);
  static PeResourceId Utf16(std::u16string text);

  bool is_number() const { return is_number_; }
  std::uint16_t number() const { return number_; }
  const std::u16string& text() const { return text_; }
  bool Matches(const PeResourceId& other) const;

 private:
  bool is_number_ = true;
  std::uint16_t number_ = 0;
  std::u16string text_;
};

constexpr std::uint16_t kPeBitmapType = 2;  // RT_BITMAP
constexpr std::uint16_t kPeStringType = 6;  // RT_STRING

// One resource of the tree: where its data lies in the file.
struct PeResource {
  PeResourceId type;
  PeResourceId name;
  std::uint16_t language = 0;
  std::size_t offset = 0;  // in the file
  std::size_t size = 0;
};

// The largest number of sections a module may have (the loader's limit).
constexpr std::size_t kPeMaxSections = 96;

class PeResources {
 public:
  // Reads the resource tree of the module file of `size` bytes at `data`,
  // which must outlive every lookup. False, and no resource, unless it is
  // a PE32 or PE32+ file whose headers and section table lie within it;
  // whose sections' file bytes lie within it and after the headers; and
  // whose resource directory lies in a section, is a tree of exactly three
  // levels (type, name, language) that reaches no directory twice and no
  // more entries than its section can hold, with every name and data
  // entry inside that section and every resource's data inside the file
  // bytes of one section. Bytes past the last section (a symbol table, an
  // overlay) are not read.
  bool Parse(const std::uint8_t* data, std::size_t size);
  bool valid() const { return data_ != nullptr; }

  // Every resource, in the order of the tree.
  const std::vector<PeResource>& resources() const { return resources_; }
  // Where the resource directory begins in the file (0 when not valid).
  std::size_t directory_offset() const { return directory_offset_; }
  // The end of the headers and section table in the file.
  std::size_t headers_end() const { return headers_end_; }
  // The end of the last section's file bytes: a file cut anywhere before
  // it is refused.
  std::size_t sections_end() const { return sections_end_; }

  // The first resource of `type` named `name` (its first language), or null.
  const PeResource* Find(const PeResourceId& type, const PeResourceId& name) const;
  // Its bytes, or null when missing (a found resource of 0 bytes gives a
  // non-null pointer and size 0).
  const std::uint8_t* FindData(const PeResourceId& type, const PeResourceId& name,
                               std::size_t& size) const;
  // String `id` of the string table (block id / 16 + 1 of RT_STRING, its
  // entry id % 16), UTF-16; empty when missing, or when the block is
  // shorter than its counted strings say.
  std::u16string String(std::uint32_t id) const;

 private:
  struct Section {
    std::uint64_t address = 0;    // relative virtual address
    std::uint64_t file_size = 0;  // bytes backed by the file
    std::uint64_t offset = 0;     // in the file
  };
  class TreeReader;

  void Clear();
  // The file offset of the `size` bytes at relative virtual address `rva`
  // when they all lie in the file bytes of one section.
  bool Map(std::uint64_t rva, std::uint64_t size, std::size_t& offset,
           const Section** section = nullptr) const;

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t directory_offset_ = 0;
  std::size_t headers_end_ = 0;
  std::size_t sections_end_ = 0;
  std::vector<Section> sections_;
  std::vector<PeResource> resources_;
};

}  // namespace blanquet
