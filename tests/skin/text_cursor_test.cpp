/*
 * Tests SkinTextCursor line reading over raw UTF-16LE bytes, and DefaultIniName over a listing.
 * Narrow turns each read line into ASCII. The helpers build byte buffers and collect every line
 * the cursor yields.
 */
#include "skin/text_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace blanquet {
namespace {

std::string Narrow(const std::u16string& text) {
  std::string out;
  // Non-ASCII units become '?', so a dropped conversion shows in the expected strings.
  for (char16_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

// UTF-16LE bytes of `text`, one odd byte appended when `odd` is set.
std::vector<std::uint8_t> Utf16(const std::u16string& text, bool odd = false) {
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  if (odd) bytes.push_back('\r');
  return bytes;
}

std::vector<std::string> AllLines(const std::vector<std::uint8_t>& bytes) {
  SkinTextCursor cursor(bytes.data(), bytes.size());
  std::vector<std::string> lines;
  // ReadLine returns false once no full line remains, which ends the loop.
  for (std::string line; cursor.ReadLine(line, Narrow);) lines.push_back(line);
  return lines;
}

TEST(SkinTextCursor, LinesEndAtCarriageReturnsAndSkipOneLineFeed) {
  // Traced: "\r\r" yields an empty line, and "\r\n\n" skips only the first line feed, so the next
  // line starts with "\n".
  EXPECT_EQ(AllLines(Utf16(u"[Button]\r\nA = 1\r\rB\r\n\nC\r")),
            (std::vector<std::string>{"[Button]", "A = 1", "", "B", "\nC"}));
  EXPECT_EQ(AllLines(Utf16(u"caf\u00e9\r")), (std::vector<std::string>{"caf?"}));
}

TEST(SkinTextCursor, LastLineWithoutCarriageReturnIsNotRead) {
  EXPECT_EQ(AllLines(Utf16(u"one\r\ntwo")), (std::vector<std::string>{"one"}));
  EXPECT_EQ(AllLines(Utf16(u"only")), (std::vector<std::string>{}));
  EXPECT_EQ(AllLines({}), (std::vector<std::string>{}));
  // A trailing odd byte is not half a carriage return.
  EXPECT_EQ(AllLines(Utf16(u"one\r\ntwo", true)), (std::vector<std::string>{"one"}));
}

TEST(SkinDefaultIniName, FirstFileSectionOfTheListing) {
  auto name = [](const std::u16string& text) {
    const std::vector<std::uint8_t> bytes = Utf16(text);
    return DefaultIniName(bytes.data(), bytes.size(), Narrow);
  };
  // The first [File.X] section after other sections wins and gives X_ini. A lower-case file prefix
  // or an unclosed bracket gives an empty name.
  EXPECT_EQ(name(u"; list\r\n[Documentation]\r\n[File.Normal]\r\n[File.Large]\r\n"), "Normal_ini");
  EXPECT_EQ(name(u"[file.Normal]\r\n"), "");
  EXPECT_EQ(name(u"[File.Normal"), "");
  EXPECT_EQ(name(u""), "");
}

}  // namespace
}  // namespace blanquet
