// Damaged skin modules for the tests: a small resource-only module made in
// memory, laid out as windres and ld lay out a skin file (one .rsrc
// section: directories, data entries, names, then the data), the table of
// places to cut a module short, and bitmap headers that claim what their
// resource cannot hold. Used natively, under Wine and by the end-to-end
// driver, on the fixture and on the real Voravaz.msstyles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "skin/pe_resources.h"

namespace blanquet::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline std::uint32_t Get32(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}

// The UTF-16 bytes of an ASCII text.
inline Bytes Utf16(const std::string& text) {
  Bytes b;
  for (char c : text) {
    b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(0);
  }
  return b;
}

// A bottom-up 32-bit bitmap resource of `width` x `height` pixels.
inline Bytes Bitmap32(int width, int height, std::uint32_t pixel = 0xFF336699u) {
  Bytes b(40 + 4 * width * height, 0);
  Put32(b, 0, 40);
  Put32(b, 4, static_cast<std::uint32_t>(width));
  Put32(b, 8, static_cast<std::uint32_t>(height));
  Put16(b, 12, 1);
  Put16(b, 14, 32);
  for (int i = 0; i < width * height; ++i) Put32(b, 40 + 4 * i, pixel);
  return b;
}

// A block of the string table: 16 counted UTF-16 strings, entry `index`
// holding `text` and the others empty.
inline Bytes StringBlock(int index, const std::string& text) {
  Bytes b;
  for (int i = 0; i < 16; ++i) {
    const std::string s = i == index ? text : std::string();
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.push_back(static_cast<std::uint8_t>(s.size() >> 8));
    const Bytes chars = Utf16(s);
    b.insert(b.end(), chars.begin(), chars.end());
  }
  return b;
}

struct FixtureResource {
  PeResourceId type;
  PeResourceId name;
  Bytes data;
};

// A PE32 module (PE32+ with `wide`) of one .rsrc section at file offset
// 0x400 and address 0x1000, with the resources in the order given (each
// type's entries together, in the order its first resource comes), each
// in language 0x409.
inline Bytes BuildModule(const std::vector<FixtureResource>& resources, bool wide = false) {
  // Group by type, keeping the order of first appearance.
  std::vector<std::vector<const FixtureResource*>> types;
  for (const FixtureResource& r : resources) {
    bool placed = false;
    for (auto& group : types) {
      if (group.front()->type.Matches(r.type)) {
        group.push_back(&r);
        placed = true;
        break;
      }
    }
    if (!placed) types.push_back({&r});
  }
  Bytes area;
  auto grow = [&](std::size_t n) {
    const std::size_t at = area.size();
    area.resize(at + n, 0);
    return at;
  };
  auto directory = [&](std::size_t count) { return grow(16 + 8 * count); };
  struct Fix {
    std::size_t entry;  // the entry whose name is filled in once placed
    const PeResourceId* id;
  };
  std::vector<Fix> names;
  std::vector<std::pair<std::size_t, const FixtureResource*>> leaves;  // entry, resource
  const std::size_t root = directory(types.size());
  // Entry `i` of the directory at `dir`, named by `id` (a text's offset
  // comes once the names are placed).
  auto set_entry = [&](std::size_t dir, std::size_t i, const PeResourceId& id) {
    const std::size_t entry = dir + 16 + 8 * i;
    if (id.is_number()) {
      Put32(area, entry, id.number());
    } else {
      names.push_back({entry, &id});
    }
    return entry;
  };
  auto count_of = [&](const std::vector<const PeResourceId*>& ids, std::size_t dir) {
    std::size_t named = 0;
    for (const PeResourceId* id : ids) named += id->is_number() ? 0 : 1;
    Put16(area, dir + 12, static_cast<std::uint32_t>(named));
    Put16(area, dir + 14, static_cast<std::uint32_t>(ids.size() - named));
  };
  std::vector<const PeResourceId*> type_ids;
  for (auto& group : types) type_ids.push_back(&group.front()->type);
  count_of(type_ids, root);
  for (std::size_t t = 0; t < types.size(); ++t) {
    const std::size_t type_entry = set_entry(root, t, types[t].front()->type);
    const std::size_t name_dir = directory(types[t].size());
    Put32(area, type_entry + 4, 0x80000000u | static_cast<std::uint32_t>(name_dir));
    std::vector<const PeResourceId*> name_ids;
    for (const FixtureResource* r : types[t]) name_ids.push_back(&r->name);
    count_of(name_ids, name_dir);
    for (std::size_t n = 0; n < types[t].size(); ++n) {
      const std::size_t name_entry = set_entry(name_dir, n, types[t][n]->name);
      const std::size_t language_dir = directory(1);
      Put32(area, name_entry + 4, 0x80000000u | static_cast<std::uint32_t>(language_dir));
      Put16(area, language_dir + 14, 1);
      Put32(area, language_dir + 16, 0x409);
      leaves.emplace_back(language_dir + 16, types[t][n]);
    }
  }
  constexpr std::uint32_t kSectionOffset = 0x400;
  constexpr std::uint32_t kSectionAddress = 0x1000;
  std::vector<std::size_t> data_entries;
  for (auto& leaf : leaves) {
    const std::size_t entry = grow(16);
    Put32(area, leaf.first + 4, static_cast<std::uint32_t>(entry));
    data_entries.push_back(entry);
  }
  for (const Fix& fix : names) {
    const std::u16string& text = fix.id->text();
    const std::size_t at = grow(2 + 2 * text.size());
    Put16(area, at, static_cast<std::uint32_t>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) Put16(area, at + 2 + 2 * i, text[i]);
    Put32(area, fix.entry, 0x80000000u | static_cast<std::uint32_t>(at));
  }
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    grow((8 - area.size() % 8) % 8);
    const Bytes& data = leaves[i].second->data;
    const std::size_t at = grow(data.size());
    std::copy(data.begin(), data.end(), area.begin() + static_cast<std::ptrdiff_t>(at));
    Put32(area, data_entries[i], kSectionAddress + static_cast<std::uint32_t>(at));
    Put32(area, data_entries[i] + 4, static_cast<std::uint32_t>(data.size()));
  }
  const std::uint32_t virtual_size = static_cast<std::uint32_t>(area.size());
  area.resize((area.size() + 0x1FF) / 0x200 * 0x200, 0);

  Bytes file(kSectionOffset, 0);
  Put16(file, 0, 0x5A4D);
  constexpr std::size_t nt = 0x80;
  Put32(file, 0x3C, nt);
  Put32(file, nt, 0x00004550);
  const std::size_t fh = nt + 4;
  Put16(file, fh, wide ? 0x8664 : 0x14C);
  Put16(file, fh + 2, 1);  // one section
  const std::size_t optional_size = wide ? 240 : 224;
  Put16(file, fh + 16, static_cast<std::uint32_t>(optional_size));
  Put16(file, fh + 18, 0x2102);  // executable image, DLL
  const std::size_t opt = fh + 20;
  Put16(file, opt, wide ? 0x20B : 0x10B);
  Put32(file, opt + 32, 0x1000);  // section alignment
  Put32(file, opt + 36, 0x200);   // file alignment
  Put32(file, opt + 56, kSectionAddress + ((virtual_size + 0xFFF) / 0x1000) * 0x1000);
  Put32(file, opt + 60, kSectionOffset);  // size of headers
  const std::size_t count_at = wide ? 108 : 92;
  Put32(file, opt + count_at, 16);
  Put32(file, opt + count_at + 4 + 2 * 8, kSectionAddress);
  Put32(file, opt + count_at + 4 + 2 * 8 + 4, virtual_size);
  const std::size_t section = opt + optional_size;
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  for (int i = 0; i < 8; ++i) file[section + i] = static_cast<std::uint8_t>(name[i]);
  Put32(file, section + 8, virtual_size);
  Put32(file, section + 12, kSectionAddress);
  Put32(file, section + 16, static_cast<std::uint32_t>(area.size()));
  Put32(file, section + 20, kSectionOffset);
  Put32(file, section + 36, 0x40000040u);  // initialised data, readable
  file.insert(file.end(), area.begin(), area.end());
  return file;
}

inline const char* kFixtureThemes =
    "; the theme listing\r\n[File.Normal]\r\nColorSchemes = Blue\r\nSizes = Normal\r\n";
inline const char* kFixtureNormal =
    "; Normal\r\n[Button.PushButton]\r\nImageFile = PushButton.bmp\r\n"
    "[Window.Caption]\r\nImageFile = Caption.bmp\r\n";

// A skin module in the shape of Voravaz.msstyles: its two INI texts, two
// bitmaps, and string 5000 (block 313, entry 8).
inline Bytes FixtureSkinModule(bool wide = false) {
  const PeResourceId text = PeResourceId::Text("TEXTFILE");
  const PeResourceId bitmap = PeResourceId::Number(kPeBitmapType);
  return BuildModule(
      {
          {text, PeResourceId::Text("NORMAL_INI"), Utf16(kFixtureNormal)},
          {text, PeResourceId::Text("THEMES_INI"), Utf16(kFixtureThemes)},
          {bitmap, PeResourceId::Text("CAPTION_BMP"), Bitmap32(16, 8)},
          {bitmap, PeResourceId::Text("PUSHBUTTON_BMP"), Bitmap32(12, 20)},
          {PeResourceId::Number(kPeStringType), PeResourceId::Number(5000 / 16 + 1),
           StringBlock(5000 % 16, "Voravaz")},
      },
      wide);
}

// A place to cut a module short, and the length it leaves.
struct ModuleCut {
  std::string where;
  std::size_t length;
};

// The cuts of the table: inside the headers, inside the resource
// directory, inside a bitmap, inside the INI text (the theme's, not the
// listing), at half the length, one byte short of the end. Empty when
// `module` is not a module the reader takes whole.
inline std::vector<ModuleCut> ModuleCuts(const Bytes& module) {
  PeResources file;
  if (!file.Parse(module.data(), module.size())) return {};
  std::vector<ModuleCut> cuts;
  cuts.push_back({"inside the headers", file.headers_end() / 2});
  cuts.push_back({"inside the resource directory", file.directory_offset() + 20});
  const PeResource* bitmap = nullptr;
  const PeResource* text = nullptr;
  for (const PeResource& r : file.resources()) {
    if (!bitmap && r.type.Matches(PeResourceId::Number(kPeBitmapType))) bitmap = &r;
    if (!text && r.type.Matches(PeResourceId::Text("TEXTFILE")) &&
        !r.name.Matches(PeResourceId::Text("THEMES_INI"))) {
      text = &r;
    }
  }
  if (bitmap) cuts.push_back({"inside a bitmap", bitmap->offset + bitmap->size / 2});
  if (text) cuts.push_back({"inside the INI text", text->offset + text->size / 2});
  cuts.push_back({"at half its length", module.size() / 2});
  cuts.push_back({"one byte short of the end", module.size() - 1});
  return cuts;
}

// Whether the reader must refuse `module` cut to `length`: a cut before
// the end of the last section's file bytes (bytes past them, a symbol
// table for one, are not read).
inline bool CutIsRefused(const Bytes& module, std::size_t length) {
  PeResources file;
  return !file.Parse(module.data(), module.size()) || length < file.sections_end();
}

// What every bitmap header of a module may be made to claim.
enum class BitmapDamage {
  kHuge,         // 0x7FFFFFF0 x 0x7FFFFFF0 pixels
  kEmpty,        // 0 x 0 pixels
  kColourTable,  // a colour table longer than its resource
};

inline const char* DamageName(BitmapDamage damage) {
  switch (damage) {
    case BitmapDamage::kHuge:
      return "bitmaps of 0x7FFFFFF0 x 0x7FFFFFF0";
    case BitmapDamage::kEmpty:
      return "bitmaps of 0 x 0";
    case BitmapDamage::kColourTable:
      return "bitmaps with a colour table longer than their resource";
  }
  return "";
}

// `module` with every bitmap header claiming `damage`; empty when the
// reader does not take `module`.
inline Bytes DamageBitmaps(Bytes module, BitmapDamage damage) {
  PeResources file;
  if (!file.Parse(module.data(), module.size())) return {};
  for (const PeResource& r : file.resources()) {
    if (!r.type.Matches(PeResourceId::Number(kPeBitmapType)) || r.size < 40) continue;
    switch (damage) {
      case BitmapDamage::kHuge:
        Put32(module, r.offset + 4, 0x7FFFFFF0u);
        Put32(module, r.offset + 8, 0x7FFFFFF0u);
        break;
      case BitmapDamage::kEmpty:
        Put32(module, r.offset + 4, 0);
        Put32(module, r.offset + 8, 0);
        break;
      case BitmapDamage::kColourTable:
        // biClrUsed: more four-byte entries than the whole resource has.
        Put32(module, r.offset + 32, static_cast<std::uint32_t>(r.size / 4 + 1));
        break;
    }
  }
  return module;
}

inline bool ReadFileBytes(const std::string& path, Bytes& out) {
  out.clear();
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  std::uint8_t buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
    out.insert(out.end(), buffer, buffer + got);
  std::fclose(in);
  return true;
}

inline bool WriteFileBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool ok = size == 0 || std::fwrite(data, 1, size, out) == size;
  return std::fclose(out) == 0 && ok;
}

}  // namespace blanquet::testing
