/*
 * Tests the ATA half of device_data against hand-worked byte images. ParseAtaIdentity reads
 * security, sanitize, capacity, erase-time, string and checksum fields out of a 512-byte IDENTIFY
 * DEVICE block; AtaPassThrough16 lays each command out as a 16-byte ATA PASS-THROUGH CDB;
 * AtaPasswordBlock builds the data block for the security commands; ParseAtaSanitizeStatus reads
 * the registers that come back. Most blocks come from the fixtures' AtaIdentify, and a test
 * changes single words with word() and then calls checksum() again so that the rest of the block
 * stays consistent.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "purge/device_data.h"
#include "tests/purge/fixtures.h"

namespace blanquet {
namespace {

using fixtures::AtaIdentify;
using fixtures::AtaWords;
using Cdb = std::array<std::uint8_t, 16>;

// ---- IDENTIFY DEVICE ------------------------------------------------------

TEST(AtaIdentity, SecurityStatesOfWord128) {
  // Word 128 bits as this table uses them: 0001h supported, 0002h enabled, 0004h locked, 0008h
  // frozen, 0010h count expired, 0020h enhanced erase. For example, 0007h is supported, enabled
  // and locked at once, and 0017h adds count expired.
  const struct Case {
    const char* what;
    std::uint16_t w128;
    bool supported, enabled, locked, frozen, expired, enhanced;
  } cases[] = {
      {"not supported", 0x0000, false, false, false, false, false, false},
      {"supported", 0x0001, true, false, false, false, false, false},
      {"supported, enhanced", 0x0021, true, false, false, false, false, true},
      {"frozen (as most BIOSes leave it)", 0x0009, true, false, false, true, false, false},
      {"frozen, enhanced", 0x0029, true, false, false, true, false, true},
      {"enabled, unlocked", 0x0003, true, true, false, false, false, false},
      {"enabled and locked", 0x0007, true, true, true, false, false, false},
      {"locked, count expired", 0x0017, true, true, true, false, true, false},
      {"count expired", 0x0011, true, false, false, false, true, false},
      {"maximum level bit 8 is none of these", 0x0101, true, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // AtaIdentify's first argument becomes word 128, and its block must still pass the checksum,
    // so only the security bits differ from case to case.
    const AtaWords id = AtaIdentify(c.w128);
    const auto a = ParseAtaIdentity(id.data(), id.size());
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->checksumValid);
    EXPECT_EQ(a->securitySupported, c.supported);
    EXPECT_EQ(a->securityEnabled, c.enabled);
    EXPECT_EQ(a->securityLocked, c.locked);
    EXPECT_EQ(a->securityFrozen, c.frozen);
    EXPECT_EQ(a->securityCountExpired, c.expired);
    EXPECT_EQ(a->enhancedEraseSupported, c.enhanced);
  }
}

TEST(AtaIdentity, Word82SaysSecurityWhenWord83IsValid) {
  AtaWords id = AtaIdentify(0x0000);
  // Word 128 is clear and only word 82 bit 1 is set; with the fixture's valid word 83, that alone
  // must make security supported.
  id.word(82, 0x0002).checksum();
  auto a = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->securitySupported);
  // Word 83 bits 15:14 other than 01b: words 82-83 say nothing.
  for (std::uint16_t w83 : {0x0400, 0x8400, 0xC400, 0xFFFF}) {
    // 0400h and C400h both carry bit 10, so these rows show that bits 15:14 decide whether words
    // 82-83 are read at all: the 48-bit count is dropped as well as the security bit.
    id.word(83, w83).checksum();
    a = ParseAtaIdentity(id.data(), id.size());
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->securitySupported) << w83;
    EXPECT_EQ(a->sectors, 0x0FFFFFFFu) << w83;  // nor 48-bit: words 60-61
  }
}

TEST(AtaIdentity, StringsAreByteSwappedWords) {
  // By hand: serial "AB12" is word 10 = 'A' << 8 | 'B' (bytes 20, 21 =
  // 'B', 'A'), word 11 = '1' << 8 | '2'; the rest blanks.
  fixtures::Bytes raw(512);
  const char serial[] = {'B', 'A', '2', '1'};
  for (int i = 0; i < 4; ++i) raw.u8(20 + i, static_cast<std::uint8_t>(serial[i]));
  // Bytes 24-39 pad the 20-byte serial field with blanks; the expected serial has none, so
  // trailing blanks must be trimmed.
  for (int i = 24; i < 40; ++i) raw.u8(i, ' ');
  const char model[] = {'S', 'T', '0', '4'};  // "TS40": words 27, 28
  for (int i = 0; i < 4; ++i) raw.u8(54 + i, static_cast<std::uint8_t>(model[i]));
  // The model field past byte 57 is left zero rather than blank, and the expected model still ends
  // at TS40.
  auto a = ParseAtaIdentity(raw.data(), raw.size());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->serial, "AB12");
  EXPECT_EQ(a->model, "TS40");

  // The same fields from the fixture's default block, which fills all three strings.
  const AtaWords id = AtaIdentify(0x0001);
  a = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->serial, "WD-WX12345678");
  EXPECT_EQ(a->firmware, "83.H0A83");
  EXPECT_EQ(a->model, "WDC WD80EFAX-68KNBN0");
}

TEST(AtaIdentity, Sectors) {
  AtaWords id = AtaIdentify(0);
  auto a = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->sectors, 7814037168u);  // words 100-103: 0000 0001 D1C0 BEB0
  id.word(83, 0x4000).checksum();      // no 48-bit addressing: words 60-61
  a = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(a);
  // Word 83 4000h is valid but lacks bit 10, so the 28-bit count in words 60-61 is used instead of
  // words 100-103.
  EXPECT_EQ(a->sectors, 0x0FFFFFFFu);
  id = AtaIdentify(0);
  // A 48-bit drive whose words 100-103 are all zero falls back to words 60-61, low word first:
  // 0001h << 16 | 2000h = 12000h.
  id.word(60, 0x2000).word(61, 0x0001).word(100, 0).word(101, 0).word(102, 0).checksum();
  a = ParseAtaIdentity(id.data(), id.size());  // 48-bit but words 100-103 zero
  ASSERT_TRUE(a);
  EXPECT_EQ(a->sectors, 0x00012000u);
}

TEST(AtaIdentity, EraseTimesOfWords89And90) {
  // Each value is fed as both word 89 (normal) and word 90 (enhanced). Without bit 15 the older
  // form counts bits 7:0 in 2-minute units, and FFh means more than 508. With bit 15 set the
  // extended form counts bits 14:0, so 8200h is 200h × 2 = 1024 minutes, FFFEh is 7FFEh × 2 =
  // 65532, and FFFFh means more than that.
  const struct Case {
    std::uint16_t word;
    unsigned minutes;
    bool more;
  } cases[] = {
      {0x0000, 0, false},  // not given
      {0x0001, 2, false},  // 2-minute units
      {0x003C, 120, false},  {0x00FE, 508, false},
      {0x00FF, 508, true},                          // older form: more than 508 minutes
      {0x7F3C, 120, false},                         // bits 14:8 reserved in the older form
      {0x8000, 0, false},                           // extended form, not given
      {0x8001, 2, false},    {0x80FF, 510, false},  // 255 is no limit in the extended form
      {0x8200, 1024, false}, {0xFFFE, 65532, false},
      {0xFFFF, 65532, true},  // more than 65532 minutes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The third and fourth arguments set words 89 and 90; word 128 0021h marks security and
    // enhanced erase as supported.
    const AtaWords id = AtaIdentify(0x0021, 0, c.word, c.word);
    const auto a = ParseAtaIdentity(id.data(), id.size());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->normalEraseMinutes, c.minutes);
    EXPECT_EQ(a->normalEraseMore, c.more);
    EXPECT_EQ(a->enhancedEraseMinutes, c.minutes);
    EXPECT_EQ(a->enhancedEraseMore, c.more);
  }
  // Different values per word: 801Eh is the extended form, 1Eh × 2 = 60 minutes; 003Ch is the
  // older form, 3Ch × 2 = 120. Each field must come from its own word.
  const AtaWords both = AtaIdentify(0x0021, 0, 0x801E, 0x003C);
  const auto a = ParseAtaIdentity(both.data(), both.size());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->normalEraseMinutes, 60u);
  EXPECT_EQ(a->enhancedEraseMinutes, 120u);
}

TEST(AtaIdentity, SanitizeBitsOfWord59) {
  // Word 59 bits: 1000h sanitize feature set, 2000h crypto scramble, 4000h overwrite, 8000h block
  // erase. The E000h row shows that the action bits are reported even without the feature-set bit,
  // while sanitizeSupported follows bit 12 only. The low twelve bits affect none of them.
  const struct Case {
    std::uint16_t w59;
    bool supported, crypto, overwrite, block;
  } cases[] = {
      {0x0000, false, false, false, false}, {0x1000, true, false, false, false},
      {0x3000, true, true, false, false},   {0x5000, true, false, true, false},
      {0x9000, true, false, false, true},   {0xF000, true, true, true, true},
      {0xE000, false, true, true, true},    {0x0FFF, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w59);
    const AtaWords id = AtaIdentify(0x0001, c.w59);
    const auto a = ParseAtaIdentity(id.data(), id.size());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->sanitizeSupported, c.supported);
    EXPECT_EQ(a->sanitizeCrypto, c.crypto);
    EXPECT_EQ(a->sanitizeOverwrite, c.overwrite);
    EXPECT_EQ(a->sanitizeBlock, c.block);
  }
}

TEST(AtaIdentity, ChecksumOfWord255) {
  // The fixture's block carries the signature and a matching checksum, so it parses as valid
  // before any byte changes.
  AtaWords id = AtaIdentify(0x0021, 0xF000);
  auto a = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->checksumValid);

  // One byte changed after the checksum: the sum is no longer 0 mod 256.
  id.bytes.b[256] ^= 0x01;  // word 128 bit 0
  a = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->checksumValid);

  // By hand: all zeros but word 255 = checksum 5Bh, signature A5h (A5h + 5Bh = 100h).
  fixtures::Bytes raw(512);
  raw.u8(510, 0xA5).u8(511, 0x5B);
  a = ParseAtaIdentity(raw.data(), raw.size());
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->checksumValid);
  // 5Ch makes the byte sum A5h + 5Ch = 101h, which is 1 mod 256, so the check fails.
  raw.u8(511, 0x5C);
  a = ParseAtaIdentity(raw.data(), raw.size());
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->checksumValid);

  // No signature: no checksum to check, whatever word 255's upper byte holds.
  raw.u8(510, 0x00).u8(511, 0x77);
  a = ParseAtaIdentity(raw.data(), raw.size());
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->checksumValid);
}

TEST(AtaIdentity, ShortBuffersGiveNothing) {
  const AtaWords id = AtaIdentify(0x0021, 0xF000);
  // Each of these lengths, from empty up to one byte short of 512, including cuts in the middle of
  // a word, must yield no result; so must a null pointer given a full length.
  for (std::size_t size : {0u, 2u, 120u, 257u, 258u, 510u, 511u}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> cut(id.bytes.b.begin(), id.bytes.b.begin() + size);
    EXPECT_FALSE(ParseAtaIdentity(cut.data(), cut.size()));
  }
  EXPECT_FALSE(ParseAtaIdentity(nullptr, 512));
}

// ---- ATA PASS-THROUGH (16) -------------------------------------------------

// Each CDB written out from SAT: byte 0 85h; byte 1 PROTOCOL (4:1) and
// EXTEND (0); byte 2 OFF_LINE (7:6) CK_COND (5) T_TYPE (4) T_DIR (3)
// BYT_BLOK (2) T_LENGTH (1:0); 3-4 FEATURES 15:8, 7:0; 5-6 COUNT 15:8,
// 7:0; 7 LBA 31:24, 8 LBA 7:0, 9 LBA 39:32, 10 LBA 15:8, 11 LBA 47:40,
// 12 LBA 23:16; 13 DEVICE; 14 COMMAND; 15 CONTROL.
TEST(AtaPassThrough, CdbsOfEachCommand) {
  const struct Row {
    const char* what;
    AtaCommand command;
    Cdb cdb;
  } rows[] = {
      // PIO data-in (4 << 1 = 08h); T_DIR, BYT_BLOK, T_LENGTH 2 = 0Eh; one block.
      {"IDENTIFY DEVICE",
       AtaIdentifyDevice(),
       {0x85, 0x08, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xEC,
        0x00}},
      // PIO data-out (5 << 1 = 0Ah); BYT_BLOK, T_LENGTH 2 = 06h.
      {"SECURITY SET PASSWORD",
       AtaSecuritySetPassword(),
       {0x85, 0x0A, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xF1,
        0x00}},
      // Non-data (3 << 1 = 06h); CK_COND = 20h.
      {"SECURITY ERASE PREPARE",
       AtaSecurityErasePrepare(),
       {0x85, 0x06, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xF3,
        0x00}},
      {"SECURITY ERASE UNIT",
       AtaSecurityEraseUnit(),
       {0x85, 0x0A, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xF4,
        0x00}},
      {"SECURITY DISABLE PASSWORD",
       AtaSecurityDisablePassword(),
       {0x85, 0x0A, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xF6,
        0x00}},
      // Non-data, EXTEND (07h), CK_COND; FEATURES 0011h; LBA 0000_4372_7970h
      // ("Cryp"): 31:24 43h, 7:0 70h, 15:8 79h, 23:16 72h.
      {"CRYPTO SCRAMBLE EXT",
       AtaSanitize(kAtaSanitizeCrypto),
       {0x85, 0x07, 0x20, 0x00, 0x11, 0x00, 0x00, 0x43, 0x70, 0x00, 0x79, 0x00, 0x72, 0x40, 0xB4,
        0x00}},
      // LBA 0000_426B_4572h ("BkEr"): 31:24 42h, 7:0 72h, 15:8 45h, 23:16 6Bh.
      {"BLOCK ERASE EXT",
       AtaSanitize(kAtaSanitizeBlock),
       {0x85, 0x07, 0x20, 0x00, 0x12, 0x00, 0x00, 0x42, 0x72, 0x00, 0x45, 0x00, 0x6B, 0x40, 0xB4,
        0x00}},
      // LBA 4F57_0000_0000h ("OW", pattern 0): 39:32 57h, 47:40 4Fh; COUNT 1 pass.
      {"OVERWRITE EXT, one pass of zeros",
       AtaSanitize(kAtaSanitizeOverwrite),
       {0x85, 0x07, 0x20, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x57, 0x00, 0x4F, 0x00, 0x40, 0xB4,
        0x00}},
      // LBA 4F57_DEAD_BEEFh; COUNT 83h: invert (bit 7), 3 passes.
      {"OVERWRITE EXT, DEADBEEF, 3 passes inverted",
       AtaSanitize(kAtaSanitizeOverwrite, 0xDEADBEEF, 3, true),
       {0x85, 0x07, 0x20, 0x00, 0x14, 0x00, 0x83, 0xDE, 0xEF, 0x57, 0xBE, 0x4F, 0xAD, 0x40, 0xB4,
        0x00}},
      // 16 passes: OVERWRITE PASS COUNT 0h.
      {"OVERWRITE EXT, 16 passes",
       AtaSanitize(kAtaSanitizeOverwrite, 0x00000000, 16),
       {0x85, 0x07, 0x20, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x57, 0x00, 0x4F, 0x00, 0x40, 0xB4,
        0x00}},
      {"SANITIZE STATUS EXT",
       AtaSanitizeStatus(),
       {0x85, 0x07, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xB4,
        0x00}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // AtaPassThrough16 must reproduce every row byte for byte; DEVICE is 40h in each of these
    // commands.
    EXPECT_EQ(AtaPassThrough16(r.command), r.cdb);
  }
}

TEST(AtaPassThrough, TwentyEightBitLbaGoesToDevice) {
  AtaCommand c;
  c.command = 0x40;  // READ VERIFY SECTOR(S)
  c.count = 0x1234;  // 28-bit: COUNT 7:0 only
  c.feature = 0xABCD;
  c.lba = 0x0ABCDEF1;
  // A 28-bit command drops what it cannot carry: COUNT and FEATURES keep bits 7:0 only (34h, CDh),
  // byte 7 stays 0, and LBA bits 27:24 (Ah) go into DEVICE as 40h | 0Ah = 4Ah.
  const Cdb expected = {0x85, 0x06, 0x20, 0x00, 0xCD, 0x00, 0x34, 0x00,
                        0xF1, 0x00, 0xDE, 0x00, 0xBC, 0x4A, 0x40, 0x00};
  EXPECT_EQ(AtaPassThrough16(c), expected);
  c.extend = true;
  // With extend set the same values go out in full: FEATURES ABh CDh, COUNT 12h 34h, LBA 31:24 0Ah
  // in byte 7, PROTOCOL byte 07h, and DEVICE back to 40h.
  const Cdb extended = {0x85, 0x07, 0x20, 0xAB, 0xCD, 0x12, 0x34, 0x0A,
                        0xF1, 0x00, 0xDE, 0x00, 0xBC, 0x40, 0x40, 0x00};
  EXPECT_EQ(AtaPassThrough16(c), extended);
}

TEST(AtaPassThrough, CommandsCarryWhatTheyMove) {
  // The builders also fill fields the CDB shows only in part: the data direction, the block count,
  // and whether the command is extended.
  EXPECT_EQ(AtaIdentifyDevice().data, AtaCommand::Data::In);
  EXPECT_EQ(AtaIdentifyDevice().blocks, 1);
  EXPECT_EQ(AtaSecurityEraseUnit().data, AtaCommand::Data::Out);
  EXPECT_EQ(AtaSecurityErasePrepare().data, AtaCommand::Data::None);
  EXPECT_FALSE(AtaSecurityEraseUnit().extend);
  EXPECT_TRUE(AtaSanitizeStatus().extend);
  EXPECT_EQ(AtaSanitizeStatus().feature, 0x0000);
}

// ---- The password block ---------------------------------------------------

TEST(AtaPasswordBlock, ControlWordAndPassword) {
  // Word 0 is the control word; bytes 2 onward hold the password one character per byte, in string
  // order with no byte swap.
  std::array<std::uint8_t, 512> expected{};
  const char pw[] = "Blanquet";
  for (int i = 0; i < 8; ++i) expected[2 + i] = static_cast<std::uint8_t>(pw[i]);
  EXPECT_EQ(AtaPasswordBlock("Blanquet", false), expected);  // word 0 = 0000h: user, normal
  expected[0] = 0x02;                                        // word 0 bit 1: enhanced
  EXPECT_EQ(AtaPasswordBlock("Blanquet", true), expected);

  // 32 bytes at most (words 1-16); the rest of the block stays zero.
  const std::string longer(40, 'x');
  // A 40-byte password keeps only its first 32 bytes, bytes 2-33.
  const auto block = AtaPasswordBlock(longer, false);
  for (int i = 2; i < 34; ++i) EXPECT_EQ(block[i], 'x') << i;
  for (int i = 34; i < 512; ++i) EXPECT_EQ(block[i], 0) << i;
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[1], 0);
  EXPECT_EQ(AtaPasswordBlock("", false), (std::array<std::uint8_t, 512>{}));
}

// ---- SANITIZE STATUS EXT ---------------------------------------------------

TEST(AtaSanitizeStatus, RegistersOfTheAnswer) {
  // In this answer COUNT 4000h means in progress and 8000h completed without error; LBA 8000h
  // comes back unchanged as progress.
  AtaReturn r;
  r.status = 0x50;
  r.extend = true;
  r.count = 0x4000;  // in progress
  r.lba = 0x8000;
  auto s = ParseAtaSanitizeStatus(r);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->inProgress);
  EXPECT_FALSE(s->completedWithoutError);
  EXPECT_EQ(s->progress, 0x8000);

  r.count = 0x8000;
  r.lba = 0xFFFF;
  s = ParseAtaSanitizeStatus(r);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->completedWithoutError);
  EXPECT_FALSE(s->inProgress);

  // 3000h sets bits 13 and 12, which are reported as frozen and antifreeze together.
  r.count = 0x3000;
  s = ParseAtaSanitizeStatus(r);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->frozen);
  EXPECT_TRUE(s->antifreeze);

  // ERR in status together with ABRT in error turns the answer into a failure, and the reason code
  // is read from LBA, here 1.
  r.status = 0x51;  // ERR
  r.error = 0x04;   // ABRT
  r.lba = 0x01;
  s = ParseAtaSanitizeStatus(r);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->failed);
  EXPECT_EQ(s->reason, 1);
  EXPECT_EQ(AtaSanitizeReasonText(1), "the last sanitize command completed unsuccessfully");
  // A reason code with no text of its own falls back to its value in hex with an h suffix.
  EXPECT_EQ(AtaSanitizeReasonText(0x42), "reason 42h");

  r = AtaReturn{};
  r.status = 0x50;
  r.extend = true;
  r.upperKnown = false;  // fixed-format sense: COUNT 15:8 unknown
  // Without COUNT 15:8 the state bits cannot be read, so the parse returns nothing.
  EXPECT_FALSE(ParseAtaSanitizeStatus(r));
}

}  // namespace
}  // namespace blanquet
