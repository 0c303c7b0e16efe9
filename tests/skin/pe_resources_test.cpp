/*
 * Checks the resource reader against a built fixture module in its narrow and wide forms, against
 * every cut length of that module, and against single-field damage to its headers and resource
 * tree. Each test parses a byte buffer with Parse and then queries resources(), FindData and
 * String. After a refused parse, all of these are expected to report nothing. The damage offsets
 * follow the PE layout: the fixture's NT headers sit at 0x80, followed by the 20-byte file header,
 * a 224-byte optional header and 40-byte section headers. Layout walks the fixture's own tree to
 * find where the tree-damage cases write.
 */
#include "skin/pe_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/skin/module_damage.h"

namespace blanquet {
namespace {

using testing::Bytes;
using testing::Get32;
using testing::Put16;
using testing::Put32;

// Keeps the low byte of each 16-bit unit, which is how UTF-16LE text of ASCII characters reads,
// and drops an odd trailing byte: the bytes 'O', 0, 'K', 0, 'X' give "OK".
std::string Text(const std::uint8_t* data, std::size_t size) {
  std::string out;
  for (std::size_t i = 0; i + 1 < size; i += 2) out.push_back(static_cast<char>(data[i]));
  return out;
}

// Parses an exact copy of the first `length` bytes, so that the sanitizer
// sees any read past them; checks that whatever was found lies inside.
bool ParsesCut(const Bytes& module, std::size_t length) {
  const Bytes cut(module.begin(), module.begin() + static_cast<std::ptrdiff_t>(length));
  PeResources file;
  const bool ok = file.Parse(cut.data(), cut.size());
  // Every resource that a parse of the cut buffer lists must end inside the cut and start after
  // the headers.
  for (const PeResource& r : file.resources()) {
    EXPECT_LE(r.offset + r.size, cut.size());
    EXPECT_GE(r.offset, file.headers_end());
  }
  // The result is ignored; the call runs the string table lookup over the cut bytes, so any read
  // past them shows under the sanitizer.
  file.String(5000);
  return ok;
}

TEST(PeResources, FindsResourcesByTextAndNumber) {
  for (bool wide : {false, true}) {
    const Bytes module = testing::FixtureSkinModule(wide);
    PeResources file;
    ASSERT_TRUE(file.Parse(module.data(), module.size())) << wide;
    // The fixture holds five resources in all.
    EXPECT_EQ(file.resources().size(), 5u);
    std::size_t size = 0;
    const std::uint8_t* themes =
        file.FindData(PeResourceId::Text("TEXTFILE"), PeResourceId::Text("THEMES_INI"), size);
    ASSERT_NE(themes, nullptr);
    // The text resource is UTF-16, so Text compares it one byte per character.
    EXPECT_EQ(Text(themes, size), testing::kFixtureThemes);
    // Names and types compare without regard to ASCII case.
    EXPECT_EQ(file.FindData(PeResourceId::Text("textFile"), PeResourceId::Text("themes_ini"), size),
              themes);
    // kPeBitmapType as a number and "#2" as text, below, name the same type.
    const std::uint8_t* button = file.FindData(PeResourceId::Number(kPeBitmapType),
                                               PeResourceId::Text("PushButton_bmp"), size);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(size, 40u + 4 * 12 * 20);
    // "#2" is the number 2, as FindResource reads it.
    EXPECT_EQ(file.FindData(PeResourceId::Text("#2"), PeResourceId::Text("PUSHBUTTON_BMP"), size),
              button);
    EXPECT_EQ(file.FindData(PeResourceId::Text("TEXTFILE"), PeResourceId::Text("LARGE_INI"), size),
              nullptr);
    // A failed lookup sets size to 0 rather than leaving the previous result's size.
    EXPECT_EQ(size, 0u);
    // Type 3 is not the bitmap type, so the right name under the wrong type finds nothing.
    EXPECT_EQ(file.FindData(PeResourceId::Number(3), PeResourceId::Text("PUSHBUTTON_BMP"), size),
              nullptr);

    // 5000 lies at index 8 of string block 5000 / 16 + 1 = 313; 5001, the next index in the same
    // block, is present but empty.
    EXPECT_EQ(file.String(5000), u"Voravaz");
    EXPECT_EQ(file.String(5001), u"");
    EXPECT_EQ(file.String(4999), u"");  // the block before is missing
    // An id beyond 16 bits gives empty text.
    EXPECT_EQ(file.String(70000), u"");
    // sections_end() reaches the fixture's last byte, so nothing trails its sections.
    EXPECT_EQ(file.sections_end(), module.size());
  }
}

TEST(PeResources, RefusesTheFixtureCutAnywhere) {
  const Bytes module = testing::FixtureSkinModule();
  // ModuleCuts names six points to cut the module at; each cut must be refused both by the shared
  // CutIsRefused helper and by a direct parse.
  const std::vector<testing::ModuleCut> cuts = testing::ModuleCuts(module);
  ASSERT_EQ(cuts.size(), 6u);
  for (const testing::ModuleCut& cut : cuts) {
    EXPECT_TRUE(testing::CutIsRefused(module, cut.length)) << cut.where;
    EXPECT_FALSE(ParsesCut(module, cut.length)) << cut.where;
  }
  // Every other length too: nothing found, nothing read past the end.
  for (std::size_t length = 0; length < module.size(); ++length) {
    EXPECT_FALSE(ParsesCut(module, length)) << length;
  }
  // Only the whole module parses.
  EXPECT_TRUE(ParsesCut(module, module.size()));
}

// Where the fixture's parts lie.
struct Layout {
  // Follows entry 0 down each level of the tree. A directory is a 16-byte header followed by
  // 8-byte entries, so root + 16 + 4 is entry 0's offset field. The high bit of that field marks a
  // subdirectory and is masked off, and offsets count from the root. The language entry points at
  // a data entry, so it has no bit to mask.
  explicit Layout(const Bytes& m) {
    PeResources file;
    EXPECT_TRUE(file.Parse(m.data(), m.size()));
    root = file.directory_offset();
    // Root entry 0 is TEXTFILE; its first name, NORMAL_INI.
    text_names = root + (Get32(m, root + 16 + 4) & 0x7FFFFFFF);
    normal_languages = root + (Get32(m, text_names + 16 + 4) & 0x7FFFFFFF);
    normal_data_entry = root + Get32(m, normal_languages + 16 + 4);
  }
  std::size_t root = 0;
  std::size_t text_names = 0;
  std::size_t normal_languages = 0;
  std::size_t normal_data_entry = 0;
  // 0x80 for the NT headers, plus 4 for the PE signature and 20 for the file header.
  static constexpr std::size_t kOptional = 0x80 + 24;
  // The section table follows the 224-byte optional header of the PE32 form.
  static constexpr std::size_t kSection = kOptional + 224;
};

TEST(PeResources, RefusesDamagedHeadersAndTrees) {
  const Bytes good = testing::FixtureSkinModule();
  const Layout at(good);
  // 96 sections' headers reach past the fixture's end.
  ASSERT_LT(good.size(), Layout::kSection + 96 * 40u);
  // In the tree cases, 0x80000000 alone is a subdirectory at offset 0, which is the root itself; a
  // data entry's offset without the high bit puts data where a type's names belong.
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint32_t value;
    int width;  // 2 or 4 bytes
  };
  // Each case writes one field. In the headers, 0x80 + 4 + 2 is the section count, 0x80 + 4 + 16
  // the optional header's size, kOptional + 60 the headers' size, kOptional + 92 the number of
  // data directories, and kOptional + 96 + 16 the address of the third 8-byte directory, the
  // resource one. In a section header, +8, +12, +16 and +20 are the virtual size, the address, the
  // file size and the file offset.
  const Case cases[] = {
      {"no MZ", 0, 0x5A4E, 2},
      {"NT headers beyond the file", 0x3C, 0xFFFFFFF0u, 4},
      {"no PE signature", 0x80, 0x00004551, 4},
      {"an unknown optional header", Layout::kOptional, 0x10C, 2},
      {"an optional header shorter than its directories", 0x80 + 4 + 16, 100, 2},
      {"an optional header past the file", 0x80 + 4 + 16, 0xFFFF, 2},
      {"no resource directory among the data directories", Layout::kOptional + 92, 2, 4},
      {"no resource directory", Layout::kOptional + 96 + 16, 0, 4},
      {"the resource directory in the headers", Layout::kOptional + 96 + 16, 0x40, 4},
      {"the resource directory past its section", Layout::kOptional + 96 + 16, 0x1000 + 0x3FF8, 4},
      {"no section", 0x80 + 4 + 2, 0, 2},
      {"more sections than the loader takes", 0x80 + 4 + 2, 97, 2},
      {"a section table past the file", 0x80 + 4 + 2, 96, 2},
      {"a section over the headers", Layout::kSection + 20, 0x200, 4},
      {"a section past the file", Layout::kSection + 16, 0x10000, 4},
      {"headers that claim the section", Layout::kOptional + 60, 0x600, 4},
      {"more root entries than the section holds", at.root + 14, 0xFFFF, 2},
      {"a loop back to the root", at.root + 16 + 4, 0x80000000u, 4},
      {"a directory reached twice", at.root + 24 + 4, Get32(good, at.root + 16 + 4), 4},
      {"a directory below the language level", at.normal_languages + 16 + 4,
       0x80000000u | static_cast<std::uint32_t>(at.normal_languages - at.root), 4},
      {"data in place of a type's names", at.root + 16 + 4,
       static_cast<std::uint32_t>(at.normal_data_entry - at.root), 4},
      {"a directory past its section", at.root + 16 + 4, 0x80001000u, 4},
      {"a name past its section", at.text_names + 16, 0x80001000u, 4},
      {"a number beyond 16 bits", at.text_names + 16, 0x10000, 4},
      {"a text language", at.normal_languages + 16, Get32(good, at.text_names + 16), 4},
      {"a data entry past its section", at.normal_languages + 16 + 4, 0xFF8, 4},
      {"data in the headers", at.normal_data_entry, 0x100, 4},
      {"data past its section", at.normal_data_entry,
       0x1000 + Get32(good, Layout::kSection + 8) - 2, 4},
      {"data longer than its section", at.normal_data_entry + 4, 0x10000, 4},
      {"data of 4 GiB", at.normal_data_entry + 4, 0xFFFFFFFFu, 4},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy of the good fixture, so the cases never add up.
    Bytes module = good;
    if (c.width == 2) {
      Put16(module, c.offset, c.value);
    } else {
      Put32(module, c.offset, c.value);
    }
    PeResources file;
    // After a refused parse, every query must behave as it would on an empty file.
    EXPECT_FALSE(file.Parse(module.data(), module.size())) << c.what;
    EXPECT_FALSE(file.valid()) << c.what;
    EXPECT_TRUE(file.resources().empty()) << c.what;
    std::size_t size = 1;
    EXPECT_EQ(file.FindData(PeResourceId::Text("TEXTFILE"), PeResourceId::Text("THEMES_INI"), size),
              nullptr)
        << c.what;
    EXPECT_EQ(file.String(5000), u"") << c.what;
  }
}

// Found by the fuzz target: empty data in a section that has no bytes in
// the file was taken, at whatever file offset that section named.
TEST(PeResources, EmptyDataOnlyInsideASectionsFileBytes) {
  Bytes module = testing::FixtureSkinModule();
  const Layout at(module);
  // With the count raised to 2, the second header at kSection + 40 is read from bytes the fixture
  // leaves zero.
  Put16(module, 0x80 + 4 + 2, 2);  // a second section, its header in the zeros after the first
  const std::size_t second = Layout::kSection + 40;
  Put32(module, second + 8, 0x1000);   // virtual size
  Put32(module, second + 12, 0x8000);  // address
  Put32(module, second + 16, 0);       // no bytes in the file ...
  Put32(module, second + 20, 0);       // ... at offset 0, in the headers
  PeResources file;
  // With no data pointing into it, the second section alone does not stop the parse.
  ASSERT_TRUE(file.Parse(module.data(), module.size()));
  // A data entry holds the address first and the size second, so the data now sits at 0x8000, the
  // start of the section that has no file bytes, with length 0.
  Put32(module, at.normal_data_entry, 0x8000);
  Put32(module, at.normal_data_entry + 4, 0);
  // Parsing again on the same object must fail and drop what the earlier successful parse found.
  EXPECT_FALSE(file.Parse(module.data(), module.size()));
  EXPECT_TRUE(file.resources().empty());
}

TEST(PeResources, StringTableBlocksAreCheckedEntryByEntry) {
  // A block whose eighth entry claims more characters than the block has.
  Bytes block = testing::StringBlock(8, "Voravaz");
  // If each entry before the text is a lone 2-byte zero length, byte 14 holds entry 7's length.
  // Its 0x7FFF characters run past the block, so entry 8, id 5000, is expected to be empty even
  // though its text is there.
  Put16(block, 7 * 2, 0x7FFF);
  const Bytes module = testing::BuildModule(
      {{PeResourceId::Number(kPeStringType), PeResourceId::Number(5000 / 16 + 1), block}});
  PeResources file;
  ASSERT_TRUE(file.Parse(module.data(), module.size()));
  EXPECT_EQ(file.String(5000), u"");
  EXPECT_EQ(file.String(4992), u"");  // entry 0: present and empty
  const Bytes short_block = testing::BuildModule(
      {{PeResourceId::Number(kPeStringType), PeResourceId::Number(5000 / 16 + 1), Bytes{3, 0}}});
  // Reusing file checks that a second Parse replaces the first module's table.
  ASSERT_TRUE(file.Parse(short_block.data(), short_block.size()));
  EXPECT_EQ(file.String(5000), u"");
}

#ifdef VORAVAZ_PATH
// The table on the real module (the cross build, under Wine).
TEST(PeResources, TheRealModuleAndItsCuts) {
  Bytes module;
  ASSERT_TRUE(testing::ReadFileBytes(VORAVAZ_PATH, module));
  PeResources file;
  ASSERT_TRUE(file.Parse(module.data(), module.size()));
  EXPECT_EQ(file.String(5000), u"Voravaz");
  std::size_t size = 0;
  EXPECT_NE(file.FindData(PeResourceId::Text("TEXTFILE"), PeResourceId::Text("NORMAL_INI"), size),
            nullptr);
  EXPECT_GT(size, 1000u);
  const std::vector<testing::ModuleCut> cuts = testing::ModuleCuts(module);
  ASSERT_EQ(cuts.size(), 6u);
  for (const testing::ModuleCut& cut : cuts) {
    const bool refused = testing::CutIsRefused(module, cut.length);
    // Only bytes past the last section (ld's symbol table) may go.
    EXPECT_EQ(refused, cut.length < file.sections_end()) << cut.where;
    // A direct parse must agree with CutIsRefused on every cut.
    EXPECT_EQ(ParsesCut(module, cut.length), !refused) << cut.where;
    std::printf("cut %s at %zu of %zu: %s\n", cut.where.c_str(), cut.length, module.size(),
                refused ? "refused" : "taken");
  }
  // A cut one byte short of sections_end is already refused.
  EXPECT_TRUE(testing::CutIsRefused(module, file.sections_end() - 1));
}
#endif

}  // namespace
}  // namespace blanquet
