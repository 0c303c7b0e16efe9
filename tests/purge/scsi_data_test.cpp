/*
 * Tests the byte-level SCSI helpers from purge/device_data.h: the CDBs built for REPORT SUPPORTED
 * OPERATION CODES and SANITIZE, the SANITIZE overwrite parameter list, the decoding of a
 * one-command support answer, ParseSense over fixed and descriptor sense data (key, ASC/ASCQ,
 * progress, deferred errors, ATA registers) and SenseText's wording. Each expectation is written
 * out field by field as the standard lays the bytes, so a change to any builder or parser shows up
 * as a byte or field mismatch. Table-driven tests name each row with SCOPED_TRACE so a failure
 * points at the case by its description.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "purge/device_data.h"

namespace blanquet {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- REPORT SUPPORTED OPERATION CODES -------------------------------------

TEST(ScsiReportOneCommand, Cdb) {
  // A3h; service action 0Ch; REPORTING OPTIONS 2; opcode; service action
  // (2 bytes); allocation length (4 bytes); reserved; control.
  const std::array<std::uint8_t, 12> sanitizeCrypto = {0xA3, 0x0C, 0x02, 0x48, 0x00, 0x03,
                                                       0x00, 0x00, 0x10, 0x00, 0x00, 0x00};
  // The expected bytes show the service action as 00h 03h in bytes 4-5 and the allocation length
  // 1000h big-endian in bytes 6-9 as 00 00 10 00.
  EXPECT_EQ(ScsiReportOneCommand(0x48, kScsiSanitizeCrypto, 0x1000), sanitizeCrypto);
  // Every field here has distinct bytes, so byte order and truncation are both checked: 1234h must
  // become 12 34 and 01020304h must become 01 02 03 04.
  const std::array<std::uint8_t, 12> wide = {0xA3, 0x0C, 0x02, 0x9E, 0x12, 0x34,
                                             0x01, 0x02, 0x03, 0x04, 0x00, 0x00};
  EXPECT_EQ(ScsiReportOneCommand(0x9E, 0x1234, 0x01020304), wide);
}

// Only the SUPPORT field, byte 1 bits 2:0, decides: 3 and 5 count as supported, while 0, 1 and the
// reserved 2 and 7 do not. CTDP in bit 7 is ignored, so 83h reads as 3. Bits 6:3 are ignored too,
// so 78h reads as 0. Two bytes are enough to reach byte 1; a shorter answer is never supported.
TEST(ScsiReportOneCommand, Answers) {
  const struct {
    const char* what;
    Bytes answer;
    bool supported;
  } rows[] = {
      // Byte 1: CTDP (7), SUPPORT (2:0); bytes 2-3 CDB SIZE; then the usage data.
      {"supported, as the standard says",
       {0x00, 0x03, 0x00, 0x0A, 0x48, 0x83, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x07},
       true},
      {"supported, vendor specific", {0x00, 0x05, 0x00, 0x0A}, true},
      {"supported, with timeouts (CTDP)", {0x00, 0x83, 0x00, 0x0A}, true},
      {"not supported", {0x00, 0x01, 0x00, 0x00}, false},
      {"no data about it", {0x00, 0x00, 0x00, 0x00}, false},
      {"reserved 010b", {0x00, 0x02, 0x00, 0x00}, false},
      {"reserved 111b", {0x00, 0x07, 0x00, 0x00}, false},
      {"bits above SUPPORT are not it", {0x00, 0x78, 0x00, 0x00}, false},
      {"two bytes", {0x00, 0x03}, true},
      {"one byte", {0x00}, false},
      {"nothing", {}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The size is passed with the data, so the parser must stop at it; the "one byte" row would
    // otherwise read past its buffer.
    EXPECT_EQ(ScsiCommandSupported(r.answer.data(), r.answer.size()), r.supported);
  }
  // A null buffer must give false even when a non-zero size is claimed.
  EXPECT_FALSE(ScsiCommandSupported(nullptr, 4));
}

// ---- SANITIZE ---------------------------------------------------------------

TEST(ScsiSanitize, Cdbs) {
  // 48h; IMMED (7), AUSE (5) clear, SERVICE ACTION (4:0); reserved;
  // PARAMETER LIST LENGTH bytes 7-8; control.
  using Cdb = std::array<std::uint8_t, 10>;
  // Byte 1 joins IMMED (80h) with the service action, so overwrite 1 becomes 81h, while the
  // parameter list length 8 goes big-endian into bytes 7-8 as 00 08.
  EXPECT_EQ(ScsiSanitize(kScsiSanitizeOverwrite, 8),
            (Cdb{0x48, 0x81, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00}));
  EXPECT_EQ(ScsiSanitize(kScsiSanitizeBlock, 0),
            (Cdb{0x48, 0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(ScsiSanitize(kScsiSanitizeCrypto, 0),
            (Cdb{0x48, 0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  // 1Fh | 80h gives 9Fh in byte 1; the list length 0204h is split as 02 in byte 7 and 04 in byte
  // 8.
  EXPECT_EQ(ScsiSanitize(0x1F, 0x0204),  // EXIT FAILURE MODE is 1Fh
            (Cdb{0x48, 0x9F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x04, 0x00}));
}

// The list is a 4-byte header followed by the pattern. The count sits in the low five bits and
// INVERT sets 80h, so 3 with INVERT gives 83h. The pattern length is big-endian in bytes 2-3.
TEST(ScsiSanitize, OverwriteParameterList) {
  // Byte 0: INVERT (7), TEST (6:5) zero, OVERWRITE COUNT (4:0); byte 1
  // reserved; bytes 2-3 INITIALIZATION PATTERN LENGTH; the pattern.
  EXPECT_EQ(ScsiSanitizeOverwriteList(1, {0x00, 0x00, 0x00, 0x00}),
            (Bytes{0x01, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(ScsiSanitizeOverwriteList(3, {0xAA}, true), (Bytes{0x83, 0x00, 0x00, 0x01, 0xAA}));
  EXPECT_EQ(ScsiSanitizeOverwriteList(31, {0x12, 0x34}),
            (Bytes{0x1F, 0x00, 0x00, 0x02, 0x12, 0x34}));
  const Bytes block(512, 0x5A);
  const Bytes list = ScsiSanitizeOverwriteList(2, block);
  // A 512-byte pattern gives a 516-byte list: the 4-byte header plus 512 bytes, with 512 = 0200h
  // written as 02 00 in bytes 2-3.
  ASSERT_EQ(list.size(), 516u);
  EXPECT_EQ(list[0], 0x02);
  EXPECT_EQ(list[2], 0x02);
  EXPECT_EQ(list[3], 0x00);
  EXPECT_EQ(Bytes(list.begin() + 4, list.end()), block);
  // And as the CDB announces it.
  EXPECT_EQ(ScsiSanitize(kScsiSanitizeOverwrite, static_cast<std::uint16_t>(list.size()))[7], 0x02);
  // 516 is 0204h, so the CDB built for this list carries 02 in byte 7 and 04 in byte 8.
  EXPECT_EQ(ScsiSanitize(kScsiSanitizeOverwrite, static_cast<std::uint16_t>(list.size()))[8], 0x04);
}

// ---- Sense data ------------------------------------------------------------

struct SenseCase {
  const char* what;
  Bytes bytes;
  bool valid;
  std::uint8_t key, asc, ascq;
  // Progress is expected only when SKSV is set and the key is NOT READY or NO SENSE; ILLEGAL
  // REQUEST's sense-key specific bytes are a field pointer and give no progress. Example: bytes
  // 16-17 80 00 read as 8000h, half of the 10000h range.
  std::optional<std::uint16_t> progress;
  // This table checks only whether ATA registers were found; their contents are tested below.
  bool ata;
  // Set for response codes 71h and 73h, the deferred forms of the fixed and descriptor formats.
  bool deferred;
};

TEST(Sense, FixedAndDescriptorFormats) {
  const SenseCase cases[] = {
      // Fixed: key byte 2, additional length byte 7, ASC 12, ASCQ 13, SKSV
      // byte 15 bit 7, progress 16-17.
      {"fixed, sanitize in progress, half done",
       {0x70, 0, 0x02, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x04, 0x1B, 0, 0x80, 0x80, 0x00},
       true,
       0x02,
       0x04,
       0x1B,
       0x8000,
       false,
       false},
      {"fixed, valid bit set, format in progress",
       {0xF0, 0, 0x02, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x04, 0x04, 0, 0x80, 0x12, 0x34},
       true,
       0x02,
       0x04,
       0x04,
       0x1234,
       false,
       false},
      {"fixed, NO SENSE, operation in progress",
       {0x70, 0, 0x00, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x00, 0x16, 0, 0x80, 0x40, 0x00},
       true,
       0x00,
       0x00,
       0x16,
       0x4000,
       false,
       false},
      {"fixed, SKSV clear: no progress",
       {0x70, 0, 0x02, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x04, 0x1B, 0, 0x00, 0x80, 0x00},
       true,
       0x02,
       0x04,
       0x1B,
       std::nullopt,
       false,
       false},
      {"fixed, ILLEGAL REQUEST: the field pointer is no progress",
       {0x70, 0, 0x05, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x24, 0x00, 0, 0xC0, 0x00, 0x01},
       true,
       0x05,
       0x24,
       0x00,
       std::nullopt,
       false,
       false},
      {"fixed, deferred",
       {0x71, 0, 0x03, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x31, 0x03, 0, 0, 0, 0},
       true,
       0x03,
       0x31,
       0x03,
       std::nullopt,
       false,
       true},
      {"fixed, key only (additional length 0)",
       {0x70, 0, 0x06, 0, 0, 0, 0, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x29, 0x00},
       true,
       0x06,
       0x00,
       0x00,
       std::nullopt,
       false,
       false},
      {"fixed, cut short before its progress",
       {0x70, 0, 0x02, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x04, 0x1B, 0, 0x80, 0x80},
       true,
       0x02,
       0x04,
       0x1B,
       std::nullopt,
       false,
       false},
      {"fixed, cut short before ASCQ",
       {0x70, 0, 0x05, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x20},
       true,
       0x05,
       0x00,
       0x00,
       std::nullopt,
       false,
       false},
      // Descriptor: key byte 1, ASC 2, ASCQ 3, additional length 7,
      // descriptors from 8.
      {"descriptor, no descriptors",
       {0x72, 0x05, 0x20, 0x00, 0, 0, 0, 0x00},
       true,
       0x05,
       0x20,
       0x00,
       std::nullopt,
       false,
       false},
      {"descriptor, sense-key specific progress",
       {0x72, 0x02, 0x04, 0x1B, 0, 0, 0, 0x08, 0x02, 0x06, 0, 0, 0x80, 0x40, 0x00, 0},
       true,
       0x02,
       0x04,
       0x1B,
       0x4000,
       false,
       false},
      {"descriptor, sense-key specific, SKSV clear",
       {0x72, 0x02, 0x04, 0x1B, 0, 0, 0, 0x08, 0x02, 0x06, 0, 0, 0x00, 0x40, 0x00, 0},
       true,
       0x02,
       0x04,
       0x1B,
       std::nullopt,
       false,
       false},
      {"descriptor, deferred",
       {0x73, 0x04, 0x44, 0x00, 0, 0, 0, 0},
       true,
       0x04,
       0x44,
       0x00,
       std::nullopt,
       false,
       true},
      {"descriptor, information descriptor first, then progress",
       {0x72, 0x00, 0x00, 0x16, 0, 0, 0,    0x14, 0x00, 0x0A, 0x80, 0,    1,    2,
        3,    4,    5,    6,    7, 8, 0x02, 0x06, 0,    0,    0x80, 0xFF, 0xFF, 0},
       true,
       0x00,
       0x00,
       0x16,
       0xFFFF,
       false,
       false},
      {"descriptor, progress descriptor cut short by the additional length",
       {0x72, 0x02, 0x04, 0x1B, 0, 0, 0, 0x06, 0x02, 0x06, 0, 0, 0x80, 0x40, 0x00, 0},
       true,
       0x02,
       0x04,
       0x1B,
       std::nullopt,
       false,
       false},
      {"descriptor, progress descriptor cut short by the buffer",
       {0x72, 0x02, 0x04, 0x1B, 0, 0, 0, 0x08, 0x02, 0x06, 0, 0, 0x80, 0x40},
       true,
       0x02,
       0x04,
       0x1B,
       std::nullopt,
       false,
       false},
      {"not sense data: 00h",
       {0x00, 0, 0x05, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 0},
       false,
       0,
       0,
       0,
       std::nullopt,
       false,
       false},
      {"not sense data: 7Fh (vendor)",
       {0x7F, 0, 0x05, 0, 0, 0, 0, 0},
       false,
       0,
       0,
       0,
       std::nullopt,
       false,
       false},
      {"seven bytes", {0x70, 0, 0x05, 0, 0, 0, 0}, false, 0, 0, 0, std::nullopt, false, false},
      {"nothing", {}, false, 0, 0, 0, std::nullopt, false, false},
  };
  for (const SenseCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto s = ParseSense(c.bytes.data(), c.bytes.size());
    // ASSERT rather than EXPECT, so a row whose validity is wrong stops before its fields are
    // read; invalid rows have no fields to compare.
    ASSERT_EQ(s.has_value(), c.valid);
    if (!s) continue;
    EXPECT_EQ(s->key, c.key);
    EXPECT_EQ(s->asc, c.asc);
    EXPECT_EQ(s->ascq, c.ascq);
    EXPECT_EQ(s->progress, c.progress);
    EXPECT_EQ(s->ata.has_value(), c.ata);
    EXPECT_EQ(s->deferred, c.deferred);
  }
  // A null buffer with a claimed size of 18 must give no sense data.
  EXPECT_FALSE(ParseSense(nullptr, 18));
}

// The ATA status return descriptor scatters the LBA across its bytes, and the parser must put them
// back in order. Here 47:40 E5, 39:32 C3, 31:24 A1, 23:16 F6, 15:8 D4, 7:0 B2 give E5C3A1F6D4B2h,
// and COUNT 40h 00h gives 4000h.
TEST(Sense, AtaStatusReturnDescriptor) {
  // 09h, length 0Ch; byte 2 EXTEND (0); 3 ERROR; 4-5 COUNT 15:8, 7:0; 6
  // LBA 31:24, 7 LBA 7:0, 8 LBA 39:32, 9 LBA 15:8, 10 LBA 47:40, 11 LBA
  // 23:16; 12 DEVICE; 13 STATUS.
  Bytes sense = {0x72, 0x01, 0x00, 0x1D, 0,    0,    0,    0x0E, 0x09, 0x0C, 0x01,
                 0x00, 0x40, 0x00, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x40, 0x50};
  auto s = ParseSense(sense.data(), sense.size());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->key, 0x01);  // RECOVERED ERROR
  EXPECT_EQ(s->asc, 0x00);
  EXPECT_EQ(s->ascq, 0x1D);  // ATA PASS-THROUGH INFORMATION AVAILABLE
  ASSERT_TRUE(s->ata);
  EXPECT_TRUE(s->ata->extend);
  EXPECT_TRUE(s->ata->upperKnown);
  EXPECT_EQ(s->ata->error, 0x00);
  EXPECT_EQ(s->ata->count, 0x4000);
  EXPECT_EQ(s->ata->lba, 0xE5C3A1F6D4B2u);
  EXPECT_EQ(s->ata->device, 0x40);
  EXPECT_EQ(s->ata->status, 0x50);
  EXPECT_FALSE(s->ata->aborted());

  // Without EXTEND the upper bytes are not the command's.
  sense[10] = 0x00;
  // With EXTEND cleared in sense[10], only the low halves are kept: COUNT becomes its 7:0 byte
  // 00h, and LBA becomes bits 23:0, F6D4B2h.
  s = ParseSense(sense.data(), sense.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_FALSE(s->ata->extend);
  EXPECT_EQ(s->ata->count, 0x0000);
  EXPECT_EQ(s->ata->lba, 0xF6D4B2u);

  // An aborted command: ABORTED COMMAND, status 51h (ERR), error 04h (ABRT).
  const Bytes aborted = {0x72, 0x0B, 0x00, 0x00, 0, 0, 0, 0x0E, 0x09, 0x0C, 0x00,
                         0x04, 0x00, 0x00, 0,    0, 0, 0, 0,    0,    0x40, 0x51};
  s = ParseSense(aborted.data(), aborted.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_TRUE(s->ata->aborted());
  // Status 51h has ERR set and error 04h has ABRT set, which is what aborted() reports. SenseText
  // adds the ATA status and error in hex after the key and ASC/ASCQ text.
  EXPECT_EQ(SenseText(*s),
            "ABORTED COMMAND, no additional sense information (00h/00h); ATA status 51h, error "
            "04h (command aborted)");

  // Progress and the ATA return in one answer, the ATA one first.
  const Bytes both = {0x72, 0x02, 0x04, 0x1B, 0, 0, 0,    0x16, 0x09, 0x0C,
                      0x00, 0x00, 0x00, 0x01, 0, 0, 0,    0,    0,    0,
                      0x40, 0x50, 0x02, 0x06, 0, 0, 0x80, 0x20, 0x00, 0};
  // The parser moves from descriptor to descriptor by each one's length byte plus 2. The ATA
  // descriptor takes 14 bytes, 8 to 21, and the progress descriptor starts at 22 with 2000h. The
  // additional length 16h makes 30 bytes in all.
  s = ParseSense(both.data(), both.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_EQ(s->ata->count, 1);
  EXPECT_EQ(s->progress, 0x2000);

  // The ATA descriptor cut short: not read.
  for (std::size_t size = 8; size < sense.size(); ++size) {
    const Bytes cut(sense.begin(), sense.begin() + size);
    // Every cut from 8 to 21 bytes still yields the header fields, but the 14-byte ATA descriptor
    // is never read from a partial buffer.
    s = ParseSense(cut.data(), cut.size());
    ASSERT_TRUE(s) << size;
    EXPECT_FALSE(s->ata) << size;
  }
  // A descriptor whose length runs past the additional length: not read.
  Bytes past = sense;
  // An additional length of 0Dh ends the data at byte 21, one short of the 22 the ATA descriptor
  // needs.
  past[7] = 0x0D;
  s = ParseSense(past.data(), past.size());
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->ata);
  // An ATA descriptor too short to be one (length 0Ah): skipped.
  const Bytes small = {0x72, 0x01, 0x00, 0x1D, 0,    0,    0,    0x0C, 0x09, 0x0A,
                       0x01, 0x00, 0x40, 0x00, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
  // A type-09h descriptor must have length 0Ch; with length 0Ah it is stepped over and not taken
  // as ATA registers.
  s = ParseSense(small.data(), small.size());
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->ata);
}

TEST(Sense, AtaRegistersInFixedFormat) {
  // SAT's fixed format: INFORMATION bytes 3-6 ERROR, STATUS, DEVICE, COUNT
  // 7:0; COMMAND-SPECIFIC INFORMATION byte 8 EXTEND (7), COUNT UPPER
  // NONZERO (6), LBA UPPER NONZERO (5); bytes 9-11 LBA 7:0, 15:8, 23:16.
  Bytes sense = {0x70, 0,    0x01, 0x00, 0x50, 0x40, 0x05, 0x0A, 0x00,
                 0x12, 0x34, 0x56, 0x00, 0x1D, 0,    0,    0,    0};
  // In the fixed format, ATA registers are read here because ASC/ASCQ is 00h/1Dh (ATA PASS-THROUGH
  // INFORMATION AVAILABLE). Bytes 9-11 hold LBA 7:0 first, so 12 34 56 give 563412h.
  auto s = ParseSense(sense.data(), sense.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_EQ(s->ata->error, 0x00);
  EXPECT_EQ(s->ata->status, 0x50);
  EXPECT_EQ(s->ata->device, 0x40);
  EXPECT_EQ(s->ata->count, 0x05);
  EXPECT_EQ(s->ata->lba, 0x563412u);
  EXPECT_FALSE(s->ata->extend);
  // With EXTEND clear the command is 28-bit, so there are no upper halves and the registers count
  // as complete.
  EXPECT_TRUE(s->ata->upperKnown);

  sense[8] = 0x80;  // 48-bit, upper halves zero: known
  s = ParseSense(sense.data(), sense.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_TRUE(s->ata->extend);
  EXPECT_TRUE(s->ata->upperKnown);
  // C0h is EXTEND plus COUNT UPPER NONZERO: the fixed format cannot carry the upper count, so the
  // registers are incomplete. ParseAtaSanitizeStatus refuses them rather than read a truncated
  // count.
  sense[8] = 0xC0;  // COUNT 15:8 nonzero: lost
  s = ParseSense(sense.data(), sense.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_FALSE(s->ata->upperKnown);
  EXPECT_FALSE(ParseAtaSanitizeStatus(*s->ata));
  // A0h is EXTEND plus LBA UPPER NONZERO, so the LBA above bit 23 is lost in the same way.
  sense[8] = 0xA0;  // LBA 47:24 nonzero: lost
  s = ParseSense(sense.data(), sense.size());
  ASSERT_TRUE(s && s->ata);
  EXPECT_FALSE(s->ata->upperKnown);

  // Another ASC: the INFORMATION field is not the ATA registers unless the
  // caller says it sent an ATA PASS-THROUGH.
  const Bytes abortedFixed = {0x70, 0,    0x0B, 0x04, 0x51, 0x40, 0x00, 0x0A, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0,    0,    0,    0};
  s = ParseSense(abortedFixed.data(), abortedFixed.size());
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->ata);
  // The third argument says an ATA PASS-THROUGH was sent, so INFORMATION is read as registers even
  // under ASC 00h/00h; status 51h with error 04h then reads as aborted.
  s = ParseSense(abortedFixed.data(), abortedFixed.size(), true);
  ASSERT_TRUE(s && s->ata);
  EXPECT_TRUE(s->ata->aborted());
  // The command-specific bytes beyond the additional length: not read.
  Bytes shortFixed = {0x70, 0, 0x01, 0x00, 0x50, 0x40, 0x05, 0x03, 0x00, 0x12, 0x34};
  // The additional length of 3 ends the data at byte 10, before the command-specific bytes are
  // complete, so no registers are built even when asked for.
  s = ParseSense(shortFixed.data(), shortFixed.size(), true);
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->ata);
}

// SenseText gives the key's name, then the ASC/ASCQ description when it knows the pair, then both
// codes in hex. The unknown pair 5Dh/10h gets only the key and its codes.
TEST(Sense, Texts) {
  const struct {
    std::uint8_t key, asc, ascq;
    const char* text;
  } rows[] = {
      {0x05, 0x20, 0x00, "ILLEGAL REQUEST, invalid command operation code (20h/00h)"},
      {0x05, 0x24, 0x00, "ILLEGAL REQUEST, invalid field in cdb (24h/00h)"},
      {0x05, 0x26, 0x00, "ILLEGAL REQUEST, invalid field in parameter list (26h/00h)"},
      {0x02, 0x04, 0x1B, "NOT READY, logical unit not ready, sanitize in progress (04h/1Bh)"},
      {0x03, 0x31, 0x03, "MEDIUM ERROR, sanitize command failed (31h/03h)"},
      {0x06, 0x29, 0x00, "UNIT ATTENTION, power on, reset, or bus device reset occurred (29h/00h)"},
      {0x04, 0x5D, 0x10, "HARDWARE ERROR (5Dh/10h)"},
      {0x0F, 0x00, 0x00, "COMPLETED, no additional sense information (00h/00h)"},
  };
  for (const auto& r : rows) {
    SenseData s;
    s.key = r.key;
    s.asc = r.asc;
    s.ascq = r.ascq;
    EXPECT_EQ(SenseText(s), r.text);
  }
}

}  // namespace
}  // namespace blanquet
