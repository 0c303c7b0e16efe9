/*
 * Parses a PE file as it lies on disk and lists every resource of its resource tree with its type,
 * name, language, size and file offset. Parse checks the headers and records each section's file
 * span. It then maps the resource directory's RVA to a file offset with Map and has TreeReader
 * walk the type, name and language levels from there. Only a fully successful walk is kept; any
 * failure leaves the object cleared. Find and FindData search that list by number or ASCII-folded
 * text, and String reads one entry of a string table; data_ keeps the caller's pointer, which the
 * lookups dereference.
 */
#include "skin/pe_resources.h"

#include <algorithm>
#include <unordered_set>

namespace blanquet {
namespace {

constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::size_t kDirectorySize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kDataEntrySize = 16;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr int kLevels = 3;  // type, name, language

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

char16_t FoldAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? c - u'a' + u'A' : c; }

// Whether `count` bytes at `at` lie within `size` bytes.
bool Within(std::uint64_t at, std::uint64_t count, std::uint64_t size) {
  // Example: at 10 with count 6 fits size 16, count 7 does not; at is checked first, so the
  // subtraction cannot wrap.
  return at <= size && count <= size - at;
}

}  // namespace

PeResourceId PeResourceId::Number(std::uint16_t number) {
  PeResourceId id;
  id.is_number_ = true;
  id.number_ = number;
  return id;
}

PeResourceId PeResourceId::Text(std::string_view text) {
  // A '#' with one to five digits names a number, so "#24" equals Number(24). A non-digit or a
  // value above 65535 keeps it a text id.
  if (text.size() >= 2 && text.size() <= 6 && text[0] == '#') {
    std::uint32_t number = 0;
    bool digits = true;
    for (char c : text.substr(1)) {
      if (c < '0' || c > '9') {
        digits = false;
        break;
      }
      number = number * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (digits && number <= 0xFFFF) return Number(static_cast<std::uint16_t>(number));
  }
  std::u16string wide;
  wide.reserve(text.size());
  // Each byte becomes one UTF-16 unit by its unsigned value, so bytes above 127 read as Latin-1
  // code points.
  for (char c : text) wide.push_back(static_cast<unsigned char>(c));
  return Utf16(std::move(wide));
}

PeResourceId PeResourceId::Utf16(std::u16string text) {
  PeResourceId id;
  id.is_number_ = false;
  id.text_ = std::move(text);
  return id;
}

bool PeResourceId::Matches(const PeResourceId& other) const {
  if (is_number_ != other.is_number_) return false;
  if (is_number_) return number_ == other.number_;
  // Text ids match at equal length when they agree after folding ASCII a to z only; other letters
  // must match exactly.
  if (text_.size() != other.text_.size()) return false;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (FoldAscii(text_[i]) != FoldAscii(other.text_[i])) return false;
  }
  return true;
}

// Walks the resource tree inside its section's file bytes (the area).
class PeResources::TreeReader {
 public:
  TreeReader(const PeResources& file, const std::uint8_t* area, std::size_t area_size)
      : file_(file), area_(area), area_size_(area_size), budget_(area_size / kEntrySize) {}

  bool Directory(std::uint32_t offset, int level, PeResource& path, std::vector<PeResource>& out) {
    if (!Within(offset, kDirectorySize, area_size_)) return false;
    // A tree reaches each directory once: a second way in is a loop or a
    // shared branch, and is refused rather than walked again.
    if (!visited_.insert(offset).second) return false;
    const std::uint8_t* directory = area_ + offset;
    const std::size_t named = U16(directory + 12);
    const std::size_t numbered = U16(directory + 14);
    const std::size_t count = named + numbered;
    if (!Within(offset + kDirectorySize, count * kEntrySize, area_size_)) return false;
    // Entries of a tree lie apart: no more than the area holds in all.
    if (count > budget_) return false;
    budget_ -= count;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* entry = directory + kDirectorySize + i * kEntrySize;
      PeResourceId id;
      if (!ReadId(U32(entry), id)) return false;
      const std::uint32_t target = U32(entry + 4);
      // path keeps one field per level, and each entry overwrites its own level before descending,
      // so a leaf copies the type, name and language above it.
      if (level == 0) path.type = id;
      if (level == 1) path.name = id;
      if (level == 2) {
        if (!id.is_number()) return false;
        path.language = id.number();
      }
      // The high bit marks a subdirectory. Subdirectories may not go below the third level, and
      // data entries appear only at it; any other shape refuses the whole tree.
      if (target & kHighBit) {
        if (level + 1 >= kLevels) return false;
        if (!Directory(target & ~kHighBit, level + 1, path, out)) return false;
      } else {
        if (level + 1 != kLevels) return false;
        if (!DataEntry(target, path, out)) return false;
      }
    }
    return true;
  }

 private:
  bool ReadId(std::uint32_t value, PeResourceId& id) const {
    if (!(value & kHighBit)) {
      if (value > 0xFFFF) return false;
      id = PeResourceId::Number(static_cast<std::uint16_t>(value));
      return true;
    }
    const std::uint32_t at = value & ~kHighBit;
    if (!Within(at, 2, area_size_)) return false;
    // A name string is a 16-bit count followed by that many UTF-16 units, all inside the area.
    const std::size_t length = U16(area_ + at);
    if (!Within(at + 2, length * 2, area_size_)) return false;
    std::u16string text(length, u'\0');
    for (std::size_t i = 0; i < length; ++i) {
      text[i] = static_cast<char16_t>(U16(area_ + at + 2 + 2 * i));
    }
    id = PeResourceId::Utf16(std::move(text));
    return true;
  }

  bool DataEntry(std::uint32_t offset, const PeResource& path, std::vector<PeResource>& out) {
    if (!Within(offset, kDataEntrySize, area_size_)) return false;
    const std::uint8_t* entry = area_ + offset;
    PeResource resource = path;
    resource.size = U32(entry + 4);
    // The data's address is relative to the image, not to the directory.
    if (!file_.Map(U32(entry), resource.size, resource.offset)) return false;
    out.push_back(std::move(resource));
    return true;
  }

  const PeResources& file_;
  const std::uint8_t* area_;
  std::size_t area_size_;
  std::size_t budget_;
  std::unordered_set<std::uint32_t> visited_;
};

void PeResources::Clear() {
  data_ = nullptr;
  size_ = 0;
  directory_offset_ = 0;
  headers_end_ = 0;
  sections_end_ = 0;
  sections_.clear();
  resources_.clear();
}

// Sections are tried in header order, and the first whose file bytes hold the whole span wins.
// Example: a section at address 0x2000, file offset 0x400 and file size 0x600 maps RVA 0x2010 to
// 0x410.
bool PeResources::Map(std::uint64_t rva, std::uint64_t size, std::size_t& offset,
                      const Section** section) const {
  for (const Section& s : sections_) {
    // A section without file bytes holds no resource, not even an empty one.
    if (s.file_size == 0) continue;
    if (rva >= s.address && Within(rva - s.address, size, s.file_size)) {
      offset = static_cast<std::size_t>(s.offset + (rva - s.address));
      if (section != nullptr) *section = &s;
      return true;
    }
  }
  return false;
}

bool PeResources::Parse(const std::uint8_t* data, std::size_t size) {
  Clear();
  // At least 64 bytes are needed so the field at 0x3C holding the PE header's offset can be read.
  if (data == nullptr || size < 64 || U16(data) != 0x5A4D) return false;  // "MZ"
  const std::uint64_t nt = U32(data + 0x3C);
  if (!Within(nt, 24, size) || U32(data + nt) != 0x00004550) return false;  // "PE\0\0"
  const std::uint8_t* file_header = data + nt + 4;
  const std::size_t section_count = U16(file_header + 2);
  const std::size_t optional_size = U16(file_header + 16);
  const std::uint64_t optional = nt + 24;
  if (!Within(optional, optional_size, size) || optional_size < 2) return false;
  const std::uint8_t* header = data + optional;
  std::size_t count_at = 0;
  std::size_t directories_at = 0;
  switch (U16(header)) {
    case 0x10B:  // PE32
      count_at = 92;
      directories_at = 96;
      break;
    case 0x20B:  // PE32+
      count_at = 108;
      directories_at = 112;
      break;
    default:
      return false;
  }
  // The resource directory is the third entry of the data directories.
  constexpr std::size_t kResourceEntry = 2;
  // The optional header must be long enough for the resource entry, and its directory count must
  // include it.
  if (optional_size < directories_at + (kResourceEntry + 1) * 8) return false;
  if (U32(header + count_at) <= kResourceEntry) return false;
  const std::uint32_t headers_size = U32(header + 60);
  const std::uint32_t resource_rva = U32(header + directories_at + kResourceEntry * 8);

  if (section_count == 0 || section_count > kPeMaxSections) return false;
  const std::uint64_t table = optional + optional_size;
  if (!Within(table, section_count * kSectionHeaderSize, size)) return false;
  // Section bytes must start after both the section table and SizeOfHeaders.
  const std::uint64_t headers_end =
      std::max<std::uint64_t>(table + section_count * kSectionHeaderSize, headers_size);
  std::uint64_t sections_end = 0;
  for (std::size_t i = 0; i < section_count; ++i) {
    const std::uint8_t* s = data + table + i * kSectionHeaderSize;
    const std::uint32_t virtual_size = U32(s + 8);
    Section section;
    section.address = U32(s + 12);
    const std::uint32_t raw_size = U32(s + 16);
    section.offset = U32(s + 20);
    if (raw_size > 0) {
      // A section's file bytes lie in the file, after the headers: a file
      // cut short, or one whose sections overlap its headers, is refused.
      if (section.offset < headers_end || !Within(section.offset, raw_size, size)) {
        Clear();
        return false;
      }
      // File bytes beyond a non-zero virtual size are not counted as the section's.
      section.file_size = virtual_size == 0 ? raw_size : std::min(virtual_size, raw_size);
      sections_end = std::max<std::uint64_t>(sections_end, section.offset + raw_size);
    }
    sections_.push_back(section);
  }

  const Section* section = nullptr;
  std::size_t root = 0;
  if (resource_rva == 0 || !Map(resource_rva, kDirectorySize, root, &section)) {
    Clear();
    return false;
  }
  const std::size_t area_size =
      static_cast<std::size_t>(section->offset + section->file_size - root);
  TreeReader reader(*this, data + root, area_size);
  PeResource path;
  std::vector<PeResource> found;
  if (!reader.Directory(0, 0, path, found)) {
    Clear();
    return false;
  }
  // Fields are set only after the walk has succeeded, so a failed Parse leaves the object as Clear
  // left it.
  data_ = data;
  size_ = size;
  directory_offset_ = root;
  headers_end_ = static_cast<std::size_t>(headers_end);
  sections_end_ = static_cast<std::size_t>(sections_end);
  resources_ = std::move(found);
  return true;
}

const PeResource* PeResources::Find(const PeResourceId& type, const PeResourceId& name) const {
  for (const PeResource& resource : resources_) {
    if (resource.type.Matches(type) && resource.name.Matches(name)) return &resource;
  }
  return nullptr;
}

const std::uint8_t* PeResources::FindData(const PeResourceId& type, const PeResourceId& name,
                                          std::size_t& size) const {
  size = 0;
  const PeResource* resource = Find(type, name);
  // The resource's span is checked against the file again before a pointer into it is given out.
  if (resource == nullptr || !Within(resource->offset, resource->size, size_)) return nullptr;
  size = resource->size;
  return data_ + resource->offset;
}

std::u16string PeResources::String(std::uint32_t id) const {
  if (id > 0xFFFF) return {};
  std::size_t size = 0;
  const std::uint8_t* block =
      FindData(PeResourceId::Number(kPeStringType),
               PeResourceId::Number(static_cast<std::uint16_t>(id / 16 + 1)), size);
  if (block == nullptr) return {};
  std::size_t at = 0;
  // Earlier entries are stepped over by their lengths; a block cut short gives an empty string,
  // the same as a missing one.
  for (std::uint32_t i = 0;; ++i) {
    if (!Within(at, 2, size)) return {};
    const std::size_t length = U16(block + at);
    at += 2;
    if (!Within(at, length * 2, size)) return {};
    if (i == id % 16) {
      std::u16string text(length, u'\0');
      for (std::size_t c = 0; c < length; ++c) {
        text[c] = static_cast<char16_t>(U16(block + at + 2 * c));
      }
      return text;
    }
    at += length * 2;
  }
}

}  // namespace blanquet
