/*
 * Tests that a skin module is opened as data and that its INI text is read line by line. Open
 * takes a module path and an INI name and selects the resource text to read. ReadLine then returns
 * that text one line at a time until it reports false. The same object also loads bitmaps and
 * strings and creates the schema. Calling Open again replaces the selected text, and Close unloads
 * the module.
 */
#include "skin/win/resource_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/skin/module_damage.h"

namespace blanquet {
namespace {

// Drains the open text into a vector, so every later Open must come before it is called.
std::vector<std::string> Lines(SkinResourceFile& file) {
  std::vector<std::string> lines;
  // The loop ends at the first false from ReadLine, so a text with nothing to read gives an empty
  // vector.
  for (std::string line; file.ReadLine(line);) lines.push_back(line);
  return lines;
}

TEST(SkinResourceFile, OpensTheListingAndTheDefaultIniText) {
  SkinResourceFile file;
  ASSERT_TRUE(file.Open(VORAVAZ_PATH, "Themes.ini"));
  EXPECT_EQ(file.module_path(), VORAVAZ_PATH);
  EXPECT_EQ(file.ini_name(), "Themes.ini");
  const std::vector<std::string> listing = Lines(file);
  ASSERT_FALSE(listing.empty());
  // The listing's last line names the sizes, and its "[File.Normal]" section is what the empty INI
  // name resolves to below.
  EXPECT_EQ(listing.back(), "Sizes = Normal");
  EXPECT_NE(std::find(listing.begin(), listing.end(), "[File.Normal]"), listing.end());

  // An empty INI name is the first file section of the listing.
  ASSERT_TRUE(file.Open(VORAVAZ_PATH, ""));
  // The resource name keeps the listing's "Normal" and turns ".ini" into "_ini".
  EXPECT_EQ(file.ini_name(), "Normal_ini");
  const std::vector<std::string> normal = Lines(file);
  EXPECT_GT(normal.size(), 100u);
  EXPECT_EQ(normal.front().substr(0, 9), "; Voravaz");

  // "." and "\" of a name are read as "_", in any case.
  ASSERT_TRUE(file.Open(VORAVAZ_PATH, "normal.ini"));
  // The lower-case "normal.ini" reaches the same resource, so its line count equals that of the
  // empty-name text.
  EXPECT_EQ(Lines(file).size(), normal.size());
}

TEST(SkinResourceFile, FailsWithoutModuleOrText) {
  SkinResourceFile file;
  // A drive and folder that do not exist make the module load fail, which leaves the object
  // closed.
  EXPECT_FALSE(file.Open("Z:/no/such/folder/Missing.msstyles", ""));
  EXPECT_FALSE(file.is_open());
  std::string line;
  EXPECT_FALSE(file.ReadLine(line));

  // A missing text leaves the module loaded, and nothing to read.
  EXPECT_FALSE(file.Open(VORAVAZ_PATH, "Large.ini"));
  // Open failed only on the text, so the module stays loaded until Close.
  EXPECT_TRUE(file.is_open());
  EXPECT_FALSE(file.ReadLine(line));
  file.Close();
  EXPECT_FALSE(file.is_open());
}

TEST(SkinResourceFile, LoadsAsDataAndMakesTheStandardFlavour) {
  SkinResourceFile file;
  ASSERT_TRUE(file.Open(VORAVAZ_PATH, ""));
  // A data-file module is not in the loader's list of modules.
  EXPECT_EQ(::GetModuleHandleA(VORAVAZ_PATH), nullptr);
  const std::unique_ptr<SkinSchema> schema = file.CreateSchema();
  ASSERT_NE(schema, nullptr);
  EXPECT_STREQ(schema->FlavourName(), "Default");
  EXPECT_TRUE(schema->PrepareAlphaImages());

  EXPECT_NE(file.LoadImage("PushButton.bmp"), nullptr);
  EXPECT_NE(file.LoadImage("PUSHBUTTON_BMP"), nullptr);
  EXPECT_EQ(file.LoadImage("Nothing.bmp"), nullptr);
  EXPECT_TRUE(file.HasImage("PushButton.bmp"));
  EXPECT_FALSE(file.HasImage("Nothing.bmp"));
  EXPECT_EQ(file.String(5000), "Voravaz");
  EXPECT_EQ(file.String(5001), "");
}

// A bitmap the skin cannot decode counts as a missing one.
TEST(SkinResourceFile, BitmapsThatCannotBeDecodedAreMissing) {
  testing::Bytes module;
  ASSERT_TRUE(testing::ReadFileBytes(VORAVAZ_PATH, module));
  char dir[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, dir);
  const std::string path = std::string(dir) + "blanquet-bitmaps.msstyles";
  for (auto damage : {testing::BitmapDamage::kHuge, testing::BitmapDamage::kEmpty,
                      testing::BitmapDamage::kColourTable}) {
    const testing::Bytes damaged = testing::DamageBitmaps(module, damage);
    ASSERT_TRUE(testing::WriteFileBytes(path, damaged.data(), damaged.size()));
    SkinResourceFile file;
    ASSERT_TRUE(file.Open(path, "")) << testing::DamageName(damage);
    for (const char* name : {"PushButton.bmp", "Caption.bmp", "CloseGlyph.bmp"}) {
      EXPECT_FALSE(file.HasImage(name)) << testing::DamageName(damage) << " " << name;
      EXPECT_EQ(file.LoadImage(name), nullptr) << testing::DamageName(damage) << " " << name;
    }
  }
  ::DeleteFileA(path.c_str());
}

}  // namespace
}  // namespace blanquet
