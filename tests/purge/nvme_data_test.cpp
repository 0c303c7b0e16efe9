/*
 * Checks the NVMe decoders and command builders against pages laid out by hand through the
 * fixtures, never against values worked out by the code under test. The Identify Controller and
 * Identify Namespace tests build a page, sometimes poke single bytes into it, parse it and compare
 * every decoded field with a table row. Sanitize Status log tests do the same for its 20-byte
 * page. Short or null buffers must give an empty result. The command tests pin each Format and
 * Sanitize dword 10 and each status text to literal numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "purge/device_data.h"
#include "tests/purge/fixtures.h"

namespace blanquet {
namespace {

using fixtures::Bytes;
using fixtures::NvmeIdentifyController;
using fixtures::NvmeIdentifyNamespace;

// ---- Identify Controller --------------------------------------------------

TEST(NvmeController, BitsOfOacsSanicapAndFna) {
  // Each row holds raw OACS, SANICAP and FNA values and the eight flags the parser must report.
  // The rows step through one bit at a time, then through reserved bits, which must set nothing.
  // For example, 0x20000002 is block erase (bit 1) plus bit 29, so block and ndi are true.
  // 0xC0000002 sets bits 31:30 instead, and that must not read as NDI. In the last row, OACS
  // 0x0017 includes bit 1 and FNA 0x05 is bits 0 and 2.
  const struct Case {
    const char* what;
    std::uint16_t oacs;
    std::uint32_t sanicap;
    std::uint8_t fna;
    bool format, crypto, block, overwrite, ndi, fnaAll, fnaSecure, fnaCrypto;
  } cases[] = {
      // QEMU's emulated controller: Format and Namespace Management, no
      // Sanitize, no FNA bits.
      {"qemu", 0x000A, 0x00000000, 0x00, true, false, false, false, false, false, false, false},
      {"nothing", 0x0000, 0x00000000, 0x00, false, false, false, false, false, false, false, false},
      {"every OACS bit but Format", 0xFFFD, 0, 0, false, false, false, false, false, false, false,
       false},
      {"OACS Format only", 0x0002, 0, 0, true, false, false, false, false, false, false, false},
      {"SANICAP crypto", 0x0002, 0x00000001, 0, true, true, false, false, false, false, false,
       false},
      {"SANICAP block", 0x0002, 0x00000002, 0, true, false, true, false, false, false, false,
       false},
      {"SANICAP overwrite", 0x0002, 0x00000004, 0, true, false, false, true, false, false, false,
       false},
      {"SANICAP all three", 0x0002, 0x00000007, 0, true, true, true, true, false, false, false,
       false},
      {"SANICAP NDI (bit 29)", 0x0002, 0x20000002, 0, true, false, true, false, true, false, false,
       false},
      {"SANICAP NODMMAS (31:30) is not NDI", 0x0002, 0xC0000002, 0, true, false, true, false, false,
       false, false, false},
      {"SANICAP reserved bits 28:3", 0x0002, 0x1FFFFFF8, 0, true, false, false, false, false, false,
       false, false},
      {"FNA format all", 0x0002, 0, 0x01, true, false, false, false, false, true, false, false},
      {"FNA secure erase all", 0x0002, 0, 0x02, true, false, false, false, false, false, true,
       false},
      {"FNA crypto", 0x0002, 0, 0x04, true, false, false, false, false, false, false, true},
      {"FNA all three", 0x0002, 0, 0x07, true, false, false, false, false, true, true, true},
      {"FNA reserved bits", 0x0002, 0, 0xF8, true, false, false, false, false, false, false, false},
      {"a drive with everything", 0x0017, 0x00000007, 0x05, true, true, true, true, false, true,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture sets only these three fields, the counts and the strings, so every other byte of
    // the 4096 is zero.
    const Bytes id = NvmeIdentifyController(c.oacs, c.sanicap, c.fna);
    const auto parsed = ParseNvmeController(id.data(), id.size());
    // ASSERT rather than EXPECT, so a row whose page fails to parse stops before parsed is
    // dereferenced.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->formatSupported, c.format);
    EXPECT_EQ(parsed->sanitizeCrypto, c.crypto);
    EXPECT_EQ(parsed->sanitizeBlock, c.block);
    EXPECT_EQ(parsed->sanitizeOverwrite, c.overwrite);
    EXPECT_EQ(parsed->noDeallocInhibit, c.ndi);
    EXPECT_EQ(parsed->formatAllNamespaces, c.fnaAll);
    EXPECT_EQ(parsed->secureEraseAllNamespaces, c.fnaSecure);
    EXPECT_EQ(parsed->cryptoEraseSupported, c.fnaCrypto);
  }
}

TEST(NvmeController, OacsAndSanicapAreLittleEndianAtTheirOffsets) {
  // The bits by hand: OACS byte 256 bit 1; SANICAP byte 328 bits 0-2,
  // byte 331 bit 5 (NDI, bit 29 of the dword); FNA byte 524.
  Bytes id(4096);
  // Each byte lands beside the field bit it might be mistaken for. Byte 257 is the high byte of
  // OACS, so 0x02 there is bit 9 and Format must stay false.
  id.u8(257, 0x02);  // OACS bit 9, not bit 1
  id.u8(329, 0x07);  // SANICAP bits 10:8
  // This one is meant to hit: 0x20 in the top byte of the SANICAP dword is bit 29, so
  // noDeallocInhibit alone is expected true.
  id.u8(331, 0x20);  // SANICAP bit 29
  id.u8(523, 0x07);  // the byte before FNA
  id.u8(525, 0x07);  // and after
  auto c = ParseNvmeController(id.data(), id.size());
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->formatSupported);
  EXPECT_FALSE(c->sanitizeCrypto || c->sanitizeBlock || c->sanitizeOverwrite);
  EXPECT_TRUE(c->noDeallocInhibit);
  EXPECT_FALSE(c->formatAllNamespaces || c->secureEraseAllNamespaces || c->cryptoEraseSupported);
  // Now the right bytes. 0x02 at 256 is OACS bit 1 (Format). 0x05 at 328 is SANICAP bits 0 and 2,
  // so crypto and overwrite are set but not block. 0x04 at 524 is FNA bit 2, crypto erase.
  id.u8(256, 0x02).u8(328, 0x05).u8(524, 0x04);
  c = ParseNvmeController(id.data(), id.size());
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->formatSupported);
  EXPECT_TRUE(c->sanitizeCrypto);
  EXPECT_FALSE(c->sanitizeBlock);
  EXPECT_TRUE(c->sanitizeOverwrite);
  EXPECT_TRUE(c->cryptoEraseSupported);
}

TEST(NvmeController, StringsAndNamespaceCount) {
  // NN 0x01020304 has four distinct bytes, so a dword read in the wrong order or at the wrong
  // offset gives a different number.
  Bytes id = NvmeIdentifyController(0x0002, 0, 0, 0x01020304);
  // The serial starts with two blanks and is expected back without them, so leading as well as
  // trailing blanks are trimmed.
  id.text(4, 23, "  S4EWNX0R123456")
      .text(24, 63, "Samsung SSD 980 PRO 1TB")
      .text(64, 71, "5B2QGXA7");
  auto c = ParseNvmeController(id.data(), id.size());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->serial, "S4EWNX0R123456");
  EXPECT_EQ(c->model, "Samsung SSD 980 PRO 1TB");
  EXPECT_EQ(c->firmware, "5B2QGXA7");
  EXPECT_EQ(c->namespaceCount, 0x01020304u);

  // NUL padding, a control character and a byte past ASCII.
  id.u8(24 + 23, 0x00).u8(30, 0x07).u8(31, 0xC3);
  for (std::size_t i = 24 + 23; i <= 63; ++i) id.u8(i, 0);
  c = ParseNvmeController(id.data(), id.size());
  ASSERT_TRUE(c);
  // The trailing NULs are dropped just as blanks are, while the two bad bytes inside the text are
  // kept as '?'.
  EXPECT_EQ(c->model, "Samsun??SSD 980 PRO 1TB");
}

TEST(NvmeController, ShortBuffersGiveNothing) {
  const Bytes id = NvmeIdentifyController(0x0002, 7, 7);
  // Only the full 4096-byte page parses. Each cut size ends just inside a field: 71 drops the last
  // firmware byte, 257 the high OACS byte, 331 the top SANICAP byte and 524 FNA. Size 525 covers
  // every field read and must still fail.
  EXPECT_TRUE(ParseNvmeController(id.data(), 4096));
  for (std::size_t size : {0u, 1u, 71u, 257u, 331u, 524u, 525u, 4095u}) {
    SCOPED_TRACE(size);
    // A copy of exactly `size` bytes, so that AddressSanitizer sees a read past it.
    const std::vector<std::uint8_t> cut(id.b.begin(), id.b.begin() + size);
    EXPECT_FALSE(ParseNvmeController(cut.data(), cut.size()));
  }
  // A null pointer fails even with a full-page size.
  EXPECT_FALSE(ParseNvmeController(nullptr, 4096));
}

// ---- Identify Namespace ---------------------------------------------------

TEST(NvmeNamespace, FormatsAndDeallocation) {
  // Expected values per row: blockSize is 2 to the power LBADS of the chosen format. The index is
  // FLBAS bits 3:0 plus bits 6:5 as bits 5:4; for example, 0x21 gives 16 + 1 = 17, and bit 7 is
  // ignored. MSET is FLBAS bit 4, PI type is DPS bits 2:0 and PIL is DPS bit 3. readsZero holds
  // only when DLFEAT bits 2:0 are 001b. Rejected pages: an index above NLBAF, even when that
  // format's bytes are filled in, and LBADS outside 9 to 31.
  const struct Case {
    const char* what;
    std::uint64_t nsze;
    std::uint8_t nlbaf, flbas, dlfeat, dps;
    std::vector<std::uint8_t> lbads;
    bool valid;
    std::uint8_t index;
    std::uint32_t blockSize;
    bool readsZero, extended;
    std::uint8_t pi;
    bool pil;
  } cases[] = {
      {"512-byte format 0 (QEMU)",
       0x200000,
       0,
       0x00,
       0x09,
       0,
       {9},
       true,
       0,
       512,
       true,
       false,
       0,
       false},
      {"4096-byte format 1",
       0x3A386030,
       1,
       0x01,
       0x01,
       0,
       {9, 12},
       true,
       1,
       4096,
       true,
       false,
       0,
       false},
      {"metadata extended (bit 4)",
       100,
       1,
       0x11,
       0x00,
       0,
       {9, 12},
       true,
       1,
       4096,
       false,
       true,
       0,
       false},
      {"index 17: bits 6:5 = 01b",
       100,
       17,
       0x21,
       0x00,
       0,
       {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 12},
       true,
       17,
       4096,
       false,
       false,
       0,
       false},
      {"bit 7 is not part of the index",
       100,
       1,
       0x81,
       0x01,
       0,
       {9, 12},
       true,
       1,
       4096,
       true,
       false,
       0,
       false},
      {"index past NLBAF", 100, 0, 0x01, 0x01, 0, {9, 12}, false, 0, 0, false, false, 0, false},
      {"upper index past NLBAF",
       100,
       15,
       0x20,
       0x01,
       0,
       {9, 12},
       false,
       0,
       0,
       false,
       false,
       0,
       false},
      {"LBADS 0 (an inactive namespace)", 0, 0, 0, 0, 0, {0}, false, 0, 0, false, false, 0, false},
      {"LBADS 8", 100, 0, 0, 0, 0, {8}, false, 0, 0, false, false, 0, false},
      {"LBADS 32", 100, 0, 0, 0, 0, {32}, false, 0, 0, false, false, 0, false},
      {"LBADS 31", 100, 0, 0, 0, 0, {31}, true, 0, 0x80000000u, false, false, 0, false},
      {"DLFEAT 010b: reads FFh", 100, 0, 0, 0x02, 0, {9}, true, 0, 512, false, false, 0, false},
      {"DLFEAT 000b: not reported", 100, 0, 0, 0x18, 0, {9}, true, 0, 512, false, false, 0, false},
      {"DLFEAT 001b with bits 4:3", 100, 0, 0, 0x19, 0, {9}, true, 0, 512, true, false, 0, false},
      {"DLFEAT 011b", 100, 0, 0, 0x03, 0, {9}, true, 0, 512, false, false, 0, false},
      {"DPS type 1, first bytes", 100, 0, 0, 0, 0x09, {9}, true, 0, 512, false, false, 1, true},
      {"DPS type 3", 100, 0, 0, 0, 0x03, {9}, true, 0, 512, false, false, 3, false},
      {"NSZE past 32 bits",
       0x0000000123456789ull,
       0,
       0,
       0,
       0,
       {12},
       true,
       0,
       4096,
       false,
       false,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture writes NSZE into NCAP and NUSE too and leaves DPS zero, so the row's DPS is
    // poked in here.
    Bytes ns = NvmeIdentifyNamespace(c.nsze, c.nlbaf, c.flbas, c.dlfeat, c.lbads);
    ns.u8(29, c.dps);
    const auto parsed = ParseNvmeNamespace(ns.data(), ns.size());
    // Checking has_value first lets rows expected to be rejected stop here without touching the
    // other fields.
    ASSERT_EQ(parsed.has_value(), c.valid);
    if (!parsed) continue;
    EXPECT_EQ(parsed->blocks, c.nsze);
    EXPECT_EQ(parsed->formatIndex, c.index);
    EXPECT_EQ(parsed->blockSize, c.blockSize);
    EXPECT_EQ(parsed->deallocatedReadsZero, c.readsZero);
    EXPECT_EQ(parsed->metadataExtended, c.extended);
    EXPECT_EQ(parsed->protectionType, c.pi);
    EXPECT_EQ(parsed->protectionFirst, c.pil);
  }
}

TEST(NvmeNamespace, TheLastOfSixtyFourFormats) {
  // FLBAS 6Fh: bits 3:0 = Fh, bits 6:5 = 11b: index 63, LBAF at byte
  // 128 + 4 * 63 = 380, LBADS in byte 382.
  Bytes ns(4096);
  // FLBAS 6Fh has bit 4 clear, so MSET stays off. NLBAF 63 allows index 63. Byte 382 is bits 23:16
  // of the dword at 380, and 12 there gives 4096-byte blocks; every other format is left zero.
  ns.le64(0, 1000).u8(25, 63).u8(26, 0x6F).u8(382, 12);
  auto parsed = ParseNvmeNamespace(ns.data(), ns.size());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->formatIndex, 63);
  EXPECT_EQ(parsed->blockSize, 4096u);
  EXPECT_EQ(parsed->blocks, 1000u);
}

TEST(NvmeNamespace, ShortBuffersGiveNothing) {
  const Bytes ns = NvmeIdentifyNamespace(100, 1, 1, 1);
  for (std::size_t size : {0u, 8u, 26u, 34u, 133u, 4095u}) {
    SCOPED_TRACE(size);
    const std::vector<std::uint8_t> cut(ns.b.begin(), ns.b.begin() + size);
    EXPECT_FALSE(ParseNvmeNamespace(cut.data(), cut.size()));
  }
  EXPECT_TRUE(ParseNvmeNamespace(ns.data(), ns.size()));
}

// ---- Sanitize Status log --------------------------------------------------

TEST(NvmeSanitizeLog, States) {
  // Expected decoding: state is SSTAT bits 2:0, passes is bits 7:3 and global is bit 8. For
  // example, 0x001A gives state 2 and 3 passes done. SPROG, SCDW10 and the three estimates come
  // back unchanged, including 0xFFFF and 0xFFFFFFFF.
  const struct Case {
    const char* what;
    std::uint16_t sprog, sstat;
    std::uint32_t scdw10, overwrite, block, crypto;
    std::uint8_t state, passes;
    bool global;
  } cases[] = {
      {"never sanitized", 0xFFFF, 0x0000, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, false},
      {"never, global data erased", 0xFFFF, 0x0100, 0, 0xFFFFFFFF, 60, 10, 0, 0, true},
      {"succeeded", 0xFFFF, 0x0001, 0x00000004, 3600, 120, 2, 1, 0, false},
      {"crypto erase half done", 0x8000, 0x0002, 0x00000004, 0xFFFFFFFF, 0xFFFFFFFF, 30, 2, 0,
       false},
      {"overwrite in its fourth pass", 0x4000, 0x001A, 0x00000343, 7200, 0xFFFFFFFF, 0xFFFFFFFF, 2,
       3, false},
      {"failed", 0xFFFF, 0x0003, 0x00000002, 0xFFFFFFFF, 90, 0xFFFFFFFF, 3, 0, false},
      {"succeeded without deallocation", 0xFFFF, 0x0004, 0x00000202, 0xFFFFFFFF, 90, 0xFFFFFFFF, 4,
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes log(512);
    log.le16(0, c.sprog)
        .le16(2, c.sstat)
        .le32(4, c.scdw10)
        .le32(8, c.overwrite)
        .le32(12, c.block)
        .le32(16, c.crypto);
    const auto s = ParseNvmeSanitizeStatus(log.data(), log.size());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->progress, c.sprog);
    EXPECT_EQ(s->state, c.state);
    EXPECT_EQ(s->overwritePassesDone, c.passes);
    EXPECT_EQ(s->globalDataErased, c.global);
    EXPECT_EQ(s->lastDword10, c.scdw10);
    EXPECT_EQ(s->estimateOverwrite, c.overwrite);
    EXPECT_EQ(s->estimateBlock, c.block);
    EXPECT_EQ(s->estimateCrypto, c.crypto);
  }
}

TEST(NvmeSanitizeLog, ByteOrderByHand) {
  // Read little-endian: SPROG 0x1234; SSTAT 0x0102, which is state 2 with bit 8 set; SCDW10 4; the
  // overwrite estimate 0x12345678; block 3Ch = 60; crypto 0Ah = 10.
  const std::uint8_t log[20] = {0x34, 0x12, 0x02, 0x01, 0x04, 0x00, 0x00, 0x00, 0x78, 0x56,
                                0x34, 0x12, 0x3C, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00};
  const auto s = ParseNvmeSanitizeStatus(log, sizeof log);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->progress, 0x1234);
  EXPECT_EQ(s->state, 2);
  EXPECT_TRUE(s->globalDataErased);
  EXPECT_EQ(s->lastDword10, 4u);
  EXPECT_EQ(s->estimateOverwrite, 0x12345678u);
  EXPECT_EQ(s->estimateBlock, 60u);
  EXPECT_EQ(s->estimateCrypto, 10u);
  // The first 20 bytes are the page of NVMe 1.3; fewer are not a page.
  for (std::size_t size = 0; size < 20; ++size) {
    const std::vector<std::uint8_t> cut(log, log + size);
    // Unlike the Identify pages, 20 bytes are enough here, and anything from 0 to 19 bytes is
    // rejected.
    EXPECT_FALSE(ParseNvmeSanitizeStatus(cut.data(), cut.size())) << size;
  }
  EXPECT_FALSE(ParseNvmeSanitizeStatus(nullptr, 512));
}

// ---- Command dwords --------------------------------------------------------

TEST(NvmeCommands, FormatDword10) {
  // LBAF 3:0, MSET 4, PI 7:5, PIL 8, SES 11:9, LBAFU 13:12.
  const struct {
    // The upper two bits of the format index go to LBAFU. For example, index 17 (11h) with SES 2
    // gives 1000h | 400h | 1 = 1401h, and index 63 gives 3000h | 400h | Fh = 340Fh.
    std::uint8_t index, ses;
    std::uint32_t dw10;
  } rows[] = {
      {0, 0, 0x00000000},  {0, 1, 0x00000200},  {0, 2, 0x00000400},
      {1, 1, 0x00000201},  {15, 2, 0x0000040F}, {16, 1, 0x00001200},
      {17, 2, 0x00001401}, {63, 2, 0x0000340F}, {0, 7, 0x00000E00},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(NvmeFormatDword10(r.index, r.ses), r.dw10)
        << "index " << int{r.index} << " ses " << int{r.ses};
  }
}

TEST(NvmeCommands, FormatDword10RepeatsTheNamespacesMetadataAndProtection) {
  NvmeNamespace ns;
  ns.formatIndex = 1;
  // With only index 1 set, the other fields add nothing, so 201h means kNvmeSesUserData encodes as
  // SES 1.
  EXPECT_EQ(NvmeFormatDword10(ns, kNvmeSesUserData), 0x00000201u);
  ns.metadataExtended = true;  // MSET, bit 4
  ns.protectionType = 1;       // PI, bits 7:5
  ns.protectionFirst = true;   // PIL, bit 8
  // 531h = SES 2 (400h) | PIL (100h) | PI 1 (20h) | MSET (10h) | LBAF 1.
  EXPECT_EQ(NvmeFormatDword10(ns, kNvmeSesCrypto), 0x00000531u);
  ns.formatIndex = 18;
  ns.metadataExtended = false;
  ns.protectionType = 3;
  ns.protectionFirst = false;
  // Index 18 is 12h, so LBAFU 1 (1000h) and LBAF 2. With SES 1 (200h) and PI 3 (60h), the sum is
  // 1262h.
  EXPECT_EQ(NvmeFormatDword10(ns, kNvmeSesUserData), 0x00001262u);

  // And from the namespace's own bytes: FLBAS 11h, DPS 0Ah.
  Bytes raw = NvmeIdentifyNamespace(100, 1, 0x11, 0, {9, 12});
  raw.u8(29, 0x0A);
  const auto parsed = ParseNvmeNamespace(raw.data(), raw.size());
  ASSERT_TRUE(parsed);
  // FLBAS 11h is index 1 with MSET, and DPS 0Ah is PI 2 with PIL. The parsed namespace therefore
  // gives 200h | 100h | 40h | 10h | 1 = 351h.
  EXPECT_EQ(NvmeFormatDword10(*parsed, kNvmeSesUserData), 0x00000351u);
}

TEST(NvmeCommands, SanitizeDword10) {
  // SANACT 2:0, AUSE 3 (always clear), OWPASS 7:4, OIPBP 8, NDAS 9.
  const struct {
    // The rows fix the action codes at block 2, crypto 4, exit failure 1 and overwrite 3. OWPASS
    // keeps only the low four bits of the count, so 16 passes encodes as 0. In 323h, NDAS (200h)
    // and OIPBP (100h) sit on top of 2 passes (20h) and action 3.
    std::uint8_t action, passes;
    bool invert, ndas;
    std::uint32_t dw10;
  } rows[] = {
      {kNvmeSanitizeBlock, 0, false, false, 0x002},
      {kNvmeSanitizeCrypto, 0, false, false, 0x004},
      {kNvmeSanitizeExitFailure, 0, false, false, 0x001},
      {kNvmeSanitizeOverwrite, 1, false, false, 0x013},
      {kNvmeSanitizeOverwrite, 3, true, false, 0x133},
      {kNvmeSanitizeOverwrite, 15, false, false, 0x0F3},
      {kNvmeSanitizeOverwrite, 16, false, false, 0x003},  // 16 passes: OWPASS 0h
      {kNvmeSanitizeOverwrite, 2, true, true, 0x323},
      {kNvmeSanitizeBlock, 0, false, true, 0x202},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(NvmeSanitizeDword10(r.action, r.passes, r.invert, r.ndas), r.dw10)
        << int{r.action} << " " << int{r.passes};
    // Bit 3 (AUSE) must be clear in every row, whatever the other arguments are.
    EXPECT_EQ(NvmeSanitizeDword10(r.action, r.passes, r.invert, r.ndas) & 0x8u, 0u);  // AUSE
  }
}

TEST(NvmeCommands, StatusTexts) {
  const struct {
    // The text comes from SCT (bits 10:8) and SC (bits 7:0) only. CRD (12:11), More (13) and DNR
    // (14) are ignored, so 4002h, 6002h and 1802h all read as 0002h. An unnamed code prints those
    // 11 bits as three hex digits, so 7FFFh becomes "status 0x7FF".
    std::uint16_t status;
    const char* text;
  } rows[] = {
      {0x0000, "Successful Completion"},
      {0x0001, "Invalid Command Opcode"},
      {0x0002, "Invalid Field in Command"},
      {0x4002, "Invalid Field in Command"},  // DNR
      {0x6002, "Invalid Field in Command"},  // DNR, More
      {0x1802, "Invalid Field in Command"},  // CRD
      {0x000B, "Invalid Namespace or Format"},
      {0x001C, "Sanitize Failed"},
      {0x001D, "Sanitize In Progress"},
      {0x010A, "Invalid Format"},
      {0x410A, "Invalid Format"},
      {0x0109, "Invalid Log Page"},
      {0x0123, "Sanitize Prohibited While Persistent Memory Region is Enabled"},
      {0x0084, "Format In Progress"},
      {0x0017, "status 0x017"},
      {0x020A, "status 0x20A"},
      {0x070A, "status 0x70A"},
      {0x7FFF, "status 0x7FF"},
  };
  for (const auto& r : rows) EXPECT_EQ(NvmeStatusText(r.status), r.text) << r.status;
}

}  // namespace
}  // namespace blanquet
