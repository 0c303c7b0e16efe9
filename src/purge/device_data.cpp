/*
 * Turns the raw bytes that drives return (NVMe Identify data and the Sanitize Status log, ATA
 * IDENTIFY data and ATA registers, SCSI sense data) into plain structs, and builds the command
 * words and CDBs sent back to them. Each parser takes a pointer and a size and returns nullopt
 * when the buffer is too short or its fields contradict each other. ATA commands are first
 * described as an AtaCommand and only then packed into a 16-byte SCSI ATA PASS-THROUGH CDB by
 * AtaPassThrough16. Status and sense codes are turned into words through small linear tables, with
 * a hex fallback for codes not listed.
 */
#include "purge/device_data.h"

#include <algorithm>
#include <cstdio>

namespace blanquet {
namespace {

// Parsers of Identify data refuse anything shorter than this, so every fixed offset they read lies
// inside the buffer.
constexpr std::size_t kNvmeIdentifySize = 4096;
constexpr std::size_t kNvmeSanitizeLogSize = 20;  // the fields read: bytes 0-19
constexpr std::size_t kAtaIdentifySize = 512;

// Little-endian fields of NVMe and ATA data; the callers check the bounds.
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened before shifting, so p[3] << 24 cannot run into the sign bit of an int.
std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}
// The low half comes from bytes 0-3 and the high half from bytes 4-7.
std::uint64_t Le64(const std::uint8_t* p) {
  return std::uint64_t{Le32(p)} | (std::uint64_t{Le32(p + 4)} << 32);
}
// Big-endian fields of SCSI data.
std::uint16_t Be16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// A text field: blanks and NULs trimmed at both ends, anything that is not
// printable ASCII shown as '?'.
std::string CleanText(const std::string& raw) {
  // Only the ends are trimmed: a tab or NUL inside the text survives the trim and then becomes '?'
  // below. For example "  AB\0\0" gives "AB".
  std::size_t first = 0;
  std::size_t last = raw.size();
  auto blank = [](char c) { return c == ' ' || c == '\0' || c == '\t' || c == '\r' || c == '\n'; };
  while (first < last && blank(raw[first])) ++first;
  while (last > first && blank(raw[last - 1])) --last;
  std::string out;
  out.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const unsigned char c = static_cast<unsigned char>(raw[i]);
    // Control bytes below 20h and every byte from 7Fh up are shown as '?', so the result is
    // printable ASCII only.
    out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  }
  return out;
}

// NVMe's ASCII fields, byte by byte.
std::string NvmeText(const std::uint8_t* data, std::size_t from, std::size_t to) {
  // Both offsets are inclusive, hence the + 1: bytes 4 to 23 give 20 characters.
  return CleanText(std::string(reinterpret_cast<const char*>(data + from), to - from + 1));
}

// ATA's strings: the two bytes of each word swapped (the first character is
// the word's upper byte).
std::string AtaText(const std::uint8_t* data, unsigned firstWord, unsigned lastWord) {
  std::string raw;
  for (unsigned w = firstWord; w <= lastWord; ++w) {
    // Word w sits at bytes 2w (low) and 2w+1 (high), so the high byte is emitted first. The word
    // range is inclusive, so words 10-19 give 20 characters.
    raw += static_cast<char>(data[2 * w + 1]);
    raw += static_cast<char>(data[2 * w]);
  }
  return CleanText(raw);
}

// Words 89 and 90: the erase time in minutes, and whether it is "more than"
// (the field's largest value: more than twice the one below it).
void AtaEraseTime(std::uint16_t word, unsigned* minutes, bool* more) {
  // Bit 15 picks the format. For example 8005h gives value 5, so 10 minutes; 00FFh hits the
  // largest value and gives more = true with (255 - 1) * 2 = 508 minutes.
  const bool extended = (word & 0x8000) != 0;  // bits 14:0, else bits 7:0
  const unsigned largest = extended ? 0x7FFF : 0xFF;
  const unsigned value = word & largest;
  *more = value == largest;
  *minutes = (*more ? value - 1 : value) * 2;
}

// One code and its text, for the lookup tables searched by Lookup.
struct Name {
  unsigned code;
  const char* text;
};

// Status Code Type 0 (generic) and 1 (command specific, as the admin
// commands sent here use them), and a few of 2 (media errors): SCT << 8 | SC.
constexpr Name kNvmeStatus[] = {
    {0x000, "Successful Completion"},
    {0x001, "Invalid Command Opcode"},
    {0x002, "Invalid Field in Command"},
    {0x003, "Command ID Conflict"},
    {0x004, "Data Transfer Error"},
    {0x005, "Commands Aborted due to Power Loss Notification"},
    {0x006, "Internal Error"},
    {0x007, "Command Abort Requested"},
    {0x008, "Command Aborted due to SQ Deletion"},
    {0x009, "Command Aborted due to Failed Fused Command"},
    {0x00A, "Command Aborted due to Missing Fused Command"},
    {0x00B, "Invalid Namespace or Format"},
    {0x00C, "Command Sequence Error"},
    {0x00D, "Invalid SGL Segment Descriptor"},
    {0x00E, "Invalid Number of SGL Descriptors"},
    {0x00F, "Data SGL Length Invalid"},
    {0x010, "Metadata SGL Length Invalid"},
    {0x011, "SGL Descriptor Type Invalid"},
    {0x012, "Invalid Use of Controller Memory Buffer"},
    {0x013, "PRP Offset Invalid"},
    {0x014, "Atomic Write Unit Exceeded"},
    {0x015, "Operation Denied"},
    {0x016, "SGL Offset Invalid"},
    {0x018, "Host Identifier Inconsistent Format"},
    {0x019, "Keep Alive Timer Expired"},
    {0x01A, "Keep Alive Timeout Invalid"},
    {0x01B, "Command Aborted due to Preempt and Abort"},
    {0x01C, "Sanitize Failed"},
    {0x01D, "Sanitize In Progress"},
    {0x01E, "SGL Data Block Granularity Invalid"},
    {0x01F, "Command Not Supported for Queue in CMB"},
    {0x020, "Namespace is Write Protected"},
    {0x021, "Command Interrupted"},
    {0x022, "Transient Transport Error"},
    {0x023, "Command Prohibited by Command and Feature Lockdown"},
    {0x024, "Admin Command Media Not Ready"},
    {0x080, "LBA Out of Range"},
    {0x081, "Capacity Exceeded"},
    {0x082, "Namespace Not Ready"},
    {0x083, "Reservation Conflict"},
    {0x084, "Format In Progress"},
    {0x109, "Invalid Log Page"},
    {0x10A, "Invalid Format"},
    {0x123, "Sanitize Prohibited While Persistent Memory Region is Enabled"},
    {0x280, "Write Fault"},
    {0x281, "Unrecovered Read Error"},
    {0x286, "Access Denied"},
};

// Indexed by the 4-bit sense key; SenseText masks the key, so all 16 values have an entry.
constexpr const char* kSenseKeys[16] = {
    "NO SENSE",       "RECOVERED ERROR", "NOT READY",      "MEDIUM ERROR",
    "HARDWARE ERROR", "ILLEGAL REQUEST", "UNIT ATTENTION", "DATA PROTECT",
    "BLANK CHECK",    "VENDOR SPECIFIC", "COPY ABORTED",   "ABORTED COMMAND",
    "RESERVED (0Ch)", "VOLUME OVERFLOW", "MISCOMPARE",     "COMPLETED",
};

// ASC << 8 | ASCQ: the ones a purge meets.
constexpr Name kAdditionalSense[] = {
    {0x0000, "no additional sense information"},
    {0x0016, "operation in progress"},
    {0x001D, "ATA pass through information available"},
    {0x0400, "logical unit not ready, cause not reportable"},
    {0x0401, "logical unit is in process of becoming ready"},
    {0x0402, "logical unit not ready, initializing command required"},
    {0x0404, "logical unit not ready, format in progress"},
    {0x0407, "logical unit not ready, operation in progress"},
    {0x0409, "logical unit not ready, self-test in progress"},
    {0x041B, "logical unit not ready, sanitize in progress"},
    {0x0C00, "write error"},
    {0x1100, "unrecovered read error"},
    {0x1A00, "parameter list length error"},
    {0x2000, "invalid command operation code"},
    {0x2100, "logical block address out of range"},
    {0x2400, "invalid field in cdb"},
    {0x2500, "logical unit not supported"},
    {0x2600, "invalid field in parameter list"},
    {0x2700, "write protected"},
    {0x2800, "not ready to ready change, medium may have changed"},
    {0x2900, "power on, reset, or bus device reset occurred"},
    {0x2C00, "command sequence error"},
    {0x3100, "medium format corrupted"},
    {0x3101, "format command failed"},
    {0x3103, "sanitize command failed"},
    {0x3A00, "medium not present"},
    {0x4400, "internal target failure"},
    {0x4700, "scsi parity error"},
    {0x4E00, "overlapped commands attempted"},
};

// Linear search returning the first matching entry, or nullptr when the code is absent, which
// makes the callers print the code in hex.
const char* Lookup(const Name* table, std::size_t count, unsigned code) {
  for (std::size_t i = 0; i < count; ++i) {
    if (table[i].code == code) return table[i].text;
  }
  return nullptr;
}

}  // namespace

// ---- NVMe ------------------------------------------------------------------

std::optional<NvmeController> ParseNvmeController(const std::uint8_t* data, std::size_t size) {
  // The whole 4096-byte page is required even though the highest byte read is 524.
  if (data == nullptr || size < kNvmeIdentifySize) return std::nullopt;
  NvmeController c;
  // Inclusive byte ranges: a 20-character serial, a 40-character model and an 8-character firmware
  // revision.
  c.serial = NvmeText(data, 4, 23);
  c.model = NvmeText(data, 24, 63);
  c.firmware = NvmeText(data, 64, 71);
  // OACS at bytes 256-257; bit 1 is Format NVM support, which OfferedActions requires for any
  // Format.
  const std::uint16_t oacs = Le16(data + 256);
  c.formatSupported = (oacs & 0x0002) != 0;
  // SANICAP at bytes 328-331: bits 0-2 give the three sanitize actions, and bit 29 sets
  // noDeallocInhibit.
  const std::uint32_t sanicap = Le32(data + 328);
  c.sanitizeCrypto = (sanicap & 0x1) != 0;
  c.sanitizeBlock = (sanicap & 0x2) != 0;
  c.sanitizeOverwrite = (sanicap & 0x4) != 0;
  c.noDeallocInhibit = (sanicap & (1u << 29)) != 0;
  // The number of namespaces (NN) at bytes 516-519.
  c.namespaceCount = Le32(data + 516);
  // FNA at byte 524: bit 0 says a Format reaches all namespaces, bit 1 says a secure erase does,
  // and bit 2 says a Format can crypto erase.
  const std::uint8_t fna = data[524];
  c.formatAllNamespaces = (fna & 0x1) != 0;
  c.secureEraseAllNamespaces = (fna & 0x2) != 0;
  c.cryptoEraseSupported = (fna & 0x4) != 0;
  return c;
}

std::optional<NvmeNamespace> ParseNvmeNamespace(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size < kNvmeIdentifySize) return std::nullopt;
  NvmeNamespace ns;
  ns.blocks = Le64(data + 0);
  // NLBAF is 0's based, so 0 means one format.
  const unsigned formatCount = data[25] + 1u;  // NLBAF is 0's based
  const std::uint8_t flbas = data[26];
  // The format index is split: FLBAS bits 3:0 are its low bits and bits 6:5 its upper two, so up
  // to 64 formats. For example FLBAS 21h gives 1 | (1 << 4) = 17. Bit 4 is the extended-metadata
  // flag.
  ns.formatIndex = static_cast<std::uint8_t>((flbas & 0x0F) | (((flbas >> 5) & 0x03) << 4));
  ns.metadataExtended = (flbas & 0x10) != 0;
  // An index beyond the NLBAF + 1 formats listed is refused, so the descriptor read below is one
  // the namespace lists.
  if (ns.formatIndex >= formatCount) return std::nullopt;
  const std::uint8_t dps = data[29];
  // DPS: bits 2:0 are the protection type, bit 3 puts the protection information first.
  ns.protectionType = dps & 0x07;
  ns.protectionFirst = (dps & 0x08) != 0;
  // DLFEAT bits 2:0 equal to 1 means deallocated blocks read back as zeros.
  ns.deallocatedReadsZero = (data[33] & 0x07) == 0x01;
  // The LBA Format descriptors start at byte 128, four bytes each; the highest index, 63, still
  // ends at byte 383. LBADS in bits 23:16 is the block size as a power of two.
  const std::uint32_t lbaf = Le32(data + 128 + 4 * std::size_t{ns.formatIndex});
  const unsigned lbads = (lbaf >> 16) & 0xFF;
  // Sizes below 512 bytes are refused, and so is any shift that would not fit in 32 bits; LBADS 12
  // gives 4096.
  if (lbads < 9 || lbads > 31) return std::nullopt;
  ns.blockSize = std::uint32_t{1} << lbads;
  return ns;
}

std::optional<NvmeSanitizeStatus> ParseNvmeSanitizeStatus(const std::uint8_t* data,
                                                          std::size_t size) {
  // Only the first 20 bytes of the log are read, so a short transfer of that length is enough.
  if (data == nullptr || size < kNvmeSanitizeLogSize) return std::nullopt;
  NvmeSanitizeStatus s;
  s.progress = Le16(data + 0);
  // SSTAT: bits 2:0 hold the most recent sanitize status, bits 7:3 the completed overwrite passes,
  // and bit 8 Global Data Erased.
  const std::uint16_t sstat = Le16(data + 2);
  s.state = sstat & 0x07;
  s.overwritePassesDone = static_cast<std::uint8_t>((sstat >> 3) & 0x1F);
  s.globalDataErased = (sstat & 0x0100) != 0;
  // The dword 10 of the last sanitize, then the drive's estimates for overwrite, block erase and
  // crypto erase.
  s.lastDword10 = Le32(data + 4);
  s.estimateOverwrite = Le32(data + 8);
  s.estimateBlock = Le32(data + 12);
  s.estimateCrypto = Le32(data + 16);
  return s;
}

// Format NVM dword 10: the format index's low four bits in bits 3:0 and its upper two in 13:12,
// with SES in bits 11:9. Index 17 with SES 2 gives 1 | 400h | 1000h = 1401h.
std::uint32_t NvmeFormatDword10(std::uint8_t formatIndex, std::uint8_t secureErase) {
  return std::uint32_t{formatIndex & 0x0Fu} | (std::uint32_t{secureErase & 0x07u} << 9) |
         (std::uint32_t{(formatIndex >> 4) & 0x03u} << 12);
}

// Adds MSET (bit 4), PI (bits 7:5) and PIL (bit 8) from the namespace, so the Format repeats its
// current format and only erases.
std::uint32_t NvmeFormatDword10(const NvmeNamespace& ns, std::uint8_t secureErase) {
  return NvmeFormatDword10(ns.formatIndex, secureErase) | (ns.metadataExtended ? 1u << 4 : 0u) |
         (std::uint32_t{ns.protectionType & 0x07u} << 5) | (ns.protectionFirst ? 1u << 8 : 0u);
}

// Sanitize dword 10: SANACT in bits 2:0, the overwrite pass count in bits 7:4 (masked to four
// bits), inversion in bit 8 and No-Deallocate in bit 9.
std::uint32_t NvmeSanitizeDword10(std::uint8_t action, std::uint8_t overwritePasses,
                                  bool invertBetweenPasses, bool noDeallocate) {
  return std::uint32_t{action & 0x07u} | (std::uint32_t{overwritePasses & 0x0Fu} << 4) |
         (invertBetweenPasses ? 1u << 8 : 0u) | (noDeallocate ? 1u << 9 : 0u);
}

// Only the low 11 bits are kept, matching the table's SCT << 8 | SC keys; a code not listed prints
// as, for example, "status 0x1FF".
std::string NvmeStatusText(std::uint16_t status) {
  const unsigned code = status & 0x7FFu;
  if (const char* text = Lookup(kNvmeStatus, sizeof kNvmeStatus / sizeof kNvmeStatus[0], code)) {
    return text;
  }
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "status 0x%03X", code);
  return buffer;
}

// ---- ATA -------------------------------------------------------------------

std::optional<AtaIdentity> ParseAtaIdentity(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size < kAtaIdentifySize) return std::nullopt;
  // IDENTIFY words are little-endian, word w at bytes 2w and 2w+1.
  auto word = [data](unsigned w) { return Le16(data + 2 * w); };
  AtaIdentity id;
  id.serial = AtaText(data, 10, 19);
  id.firmware = AtaText(data, 23, 26);
  id.model = AtaText(data, 27, 46);

  // Word 83 counts only when bits 15:14 read 01b; otherwise word 82 is taken as 0 and LBA48 as
  // absent.
  const std::uint16_t w83 = word(83);
  const bool commandSetsValid = (w83 & 0xC000) == 0x4000;
  const std::uint16_t w82 = commandSetsValid ? word(82) : 0;
  const bool lba48 = commandSetsValid && (w83 & 0x0400) != 0;
  // Words 60-61 hold the 28-bit sector count and words 100-103 the 48-bit one, low word first.
  const std::uint64_t sectors28 = std::uint64_t{word(60)} | (std::uint64_t{word(61)} << 16);
  std::uint64_t sectors48 = 0;
  for (unsigned w = 0; w < 4; ++w) sectors48 |= std::uint64_t{word(100 + w)} << (16 * w);
  // The 48-bit count is used only when LBA48 is supported and the count is nonzero.
  id.sectors = (lba48 && sectors48 != 0) ? sectors48 : sectors28;

  const std::uint16_t w128 = word(128);
  // Word 128 is the security status: support is taken from its bit 0 or from word 82 bit 1, then
  // come the enabled, locked, frozen, count-expired and enhanced-erase bits.
  id.securitySupported = (w128 & 0x0001) != 0 || (w82 & 0x0002) != 0;
  id.securityEnabled = (w128 & 0x0002) != 0;
  id.securityLocked = (w128 & 0x0004) != 0;
  id.securityFrozen = (w128 & 0x0008) != 0;
  id.securityCountExpired = (w128 & 0x0010) != 0;
  id.enhancedEraseSupported = (w128 & 0x0020) != 0;
  AtaEraseTime(word(89), &id.normalEraseMinutes, &id.normalEraseMore);
  AtaEraseTime(word(90), &id.enhancedEraseMinutes, &id.enhancedEraseMore);

  const std::uint16_t w59 = word(59);
  // Word 59 bits 12-15: sanitize support, then its crypto, overwrite and block erase actions.
  id.sanitizeSupported = (w59 & 0x1000) != 0;
  id.sanitizeCrypto = (w59 & 0x2000) != 0;
  id.sanitizeOverwrite = (w59 & 0x4000) != 0;
  id.sanitizeBlock = (w59 & 0x8000) != 0;

  // The checksum is checked only when word 255's low byte is the A5h signature: the 512 bytes must
  // sum to 0 modulo 256. Without the signature, checksumValid keeps the value AtaIdentity gives
  // it.
  if ((word(255) & 0x00FF) == 0x00A5) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < kAtaIdentifySize; ++i) sum += data[i];
    id.checksumValid = (sum & 0xFF) == 0;
  }
  return id;
}

std::array<std::uint8_t, 16> AtaPassThrough16(const AtaCommand& c) {
  std::array<std::uint8_t, 16> cdb{};
  // ATA PASS-THROUGH (16).
  cdb[0] = 0x85;
  // Byte 1 holds PROTOCOL in bits 4:1 (3 non-data, 4 PIO data-in, 5 PIO data-out) and EXTEND in
  // bit 0.
  std::uint8_t protocol = 3;  // non-data
  if (c.data == AtaCommand::Data::In) protocol = 4;
  if (c.data == AtaCommand::Data::Out) protocol = 5;
  cdb[1] = static_cast<std::uint8_t>((protocol << 1) | (c.extend ? 1 : 0));
  std::uint16_t count = c.count;
  if (c.data == AtaCommand::Data::None) {
    // CK_COND makes the device return the ATA registers in sense data after a non-data command,
    // which is how ParseSense and ParseAtaSanitizeStatus read a sanitize's result.
    cdb[2] = 0x20;  // CK_COND
  } else {
    // T_DIR (from the device), BYT_BLOK (blocks), T_TYPE 0 (512 bytes),
    // T_LENGTH 2 (in COUNT).
    cdb[2] =
        static_cast<std::uint8_t>((c.data == AtaCommand::Data::In ? 0x08 : 0x00) | 0x04 | 0x02);
    // With T_LENGTH in COUNT, the count register carries the block count, so c.count is dropped
    // for data commands.
    count = c.blocks;
  }
  std::uint8_t device = c.device;
  // In 48-bit form the odd bytes 3, 5, 7, 9 and 11 take the upper bytes of feature, count and LBA
  // bits 47:24.
  if (c.extend) {
    cdb[3] = static_cast<std::uint8_t>(c.feature >> 8);
    cdb[5] = static_cast<std::uint8_t>(count >> 8);
    cdb[7] = static_cast<std::uint8_t>(c.lba >> 24);
    cdb[9] = static_cast<std::uint8_t>(c.lba >> 32);
    cdb[11] = static_cast<std::uint8_t>(c.lba >> 40);
  } else {
    // In 28-bit form LBA bits 27:24 go into the low nibble of the device register.
    device = static_cast<std::uint8_t>((device & 0xF0) | ((c.lba >> 24) & 0x0F));
  }
  cdb[4] = static_cast<std::uint8_t>(c.feature);
  cdb[6] = static_cast<std::uint8_t>(count);
  cdb[8] = static_cast<std::uint8_t>(c.lba);
  cdb[10] = static_cast<std::uint8_t>(c.lba >> 8);
  cdb[12] = static_cast<std::uint8_t>(c.lba >> 16);
  cdb[13] = device;
  cdb[14] = c.command;
  cdb[15] = 0;  // CONTROL
  return cdb;
}

namespace {

// A transfer of one 512-byte block, with count also 1.
AtaCommand OneBlock(std::uint8_t command, AtaCommand::Data data) {
  AtaCommand c;
  c.command = command;
  c.data = data;
  c.blocks = 1;
  c.count = 1;
  return c;
}

}  // namespace

AtaCommand AtaIdentifyDevice() { return OneBlock(0xEC, AtaCommand::Data::In); }
AtaCommand AtaSecuritySetPassword() { return OneBlock(0xF1, AtaCommand::Data::Out); }
// Non-data, with count and LBA left at their defaults.
AtaCommand AtaSecurityErasePrepare() {
  AtaCommand c;
  c.command = 0xF3;
  return c;
}
AtaCommand AtaSecurityEraseUnit() { return OneBlock(0xF4, AtaCommand::Data::Out); }
AtaCommand AtaSecurityDisablePassword() { return OneBlock(0xF6, AtaCommand::Data::Out); }

AtaCommand AtaSanitize(std::uint16_t feature, std::uint32_t overwritePattern,
                       std::uint8_t overwritePasses, bool invertBetweenPasses) {
  // SANITIZE DEVICE, always sent as a 48-bit command. Each action carries its own signature in the
  // LBA; for overwrite the signature sits in LBA bits 47:32 above the 32-bit pattern, and count
  // holds the passes in bits 3:0 with inversion in bit 7. Any other feature, such as the status
  // read, leaves LBA and count untouched.
  AtaCommand c;
  c.command = 0xB4;
  c.extend = true;
  c.feature = feature;
  switch (feature) {
    case kAtaSanitizeCrypto:
      c.lba = 0x43727970;  // "Cryp"
      break;
    case kAtaSanitizeBlock:
      c.lba = 0x426B4572;  // "BkEr"
      break;
    case kAtaSanitizeOverwrite:
      c.lba = (std::uint64_t{0x4F57} << 32) | overwritePattern;  // "OW"
      c.count = static_cast<std::uint16_t>((overwritePasses & 0x0F) |
                                           (invertBetweenPasses ? 0x80 : 0x00));
      break;
    default:
      break;
  }
  return c;
}

AtaCommand AtaSanitizeStatus() { return AtaSanitize(kAtaSanitizeStatus); }

// The data block for security commands: word 0 bit 0 picks the user or master password (clear
// here) and bit 1 asks for an enhanced erase. The password fills bytes 2-33, is cut at 32 bytes
// and padded with zeros.
std::array<std::uint8_t, 512> AtaPasswordBlock(const std::string& password, bool enhanced) {
  std::array<std::uint8_t, 512> block{};
  block[0] = enhanced ? 0x02 : 0x00;  // bit 0 clear: the user password
  for (std::size_t i = 0; i < password.size() && i < 32; ++i) {
    block[2 + i] = static_cast<std::uint8_t>(password[i]);
  }
  return block;
}

// An aborted command reports its reason in the low byte of LBA. Otherwise the flags sit in count
// bits 15:12, so when the upper registers are not known there is nothing to report and the result
// is nullopt. Progress comes from LBA's low 16 bits.
std::optional<AtaSanitizeState> ParseAtaSanitizeStatus(const AtaReturn& ret) {
  AtaSanitizeState s;
  if (ret.aborted()) {
    s.failed = true;
    s.reason = static_cast<std::uint8_t>(ret.lba);
    return s;
  }
  if (!ret.upperKnown) return std::nullopt;
  s.completedWithoutError = (ret.count & 0x8000) != 0;
  s.inProgress = (ret.count & 0x4000) != 0;
  s.frozen = (ret.count & 0x2000) != 0;
  s.antifreeze = (ret.count & 0x1000) != 0;
  s.progress = static_cast<std::uint16_t>(ret.lba);
  return s;
}

// Reasons not listed print as, for example, "reason 07h".
std::string AtaSanitizeReasonText(std::uint8_t reason) {
  switch (reason) {
    case 0x00:
      return "no reason reported";
    case 0x01:
      return "the last sanitize command completed unsuccessfully";
    case 0x02:
      return "an invalid or unsupported value in the sanitize command's feature";
    case 0x03:
      return "the drive is in the sanitize frozen state";
    case 0x04:
      return "the sanitize freeze lock failed: antifreeze lock is set";
    default:
      break;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "reason %02Xh", reason);
  return buffer;
}

// ---- SCSI ------------------------------------------------------------------

std::array<std::uint8_t, 12> ScsiReportOneCommand(std::uint8_t opcode, std::uint16_t serviceAction,
                                                  std::uint32_t allocation) {
  // Reporting option 2 asks about one operation code with one service action. The allocation
  // length is big-endian in bytes 6-9, and bytes 10-11 stay zero.
  std::array<std::uint8_t, 12> cdb{};
  cdb[0] = 0xA3;  // MAINTENANCE IN
  cdb[1] = 0x0C;  // REPORT SUPPORTED OPERATION CODES
  cdb[2] = 0x02;  // reporting options: one operation code and service action
  cdb[3] = opcode;
  cdb[4] = static_cast<std::uint8_t>(serviceAction >> 8);
  cdb[5] = static_cast<std::uint8_t>(serviceAction);
  cdb[6] = static_cast<std::uint8_t>(allocation >> 24);
  cdb[7] = static_cast<std::uint8_t>(allocation >> 16);
  cdb[8] = static_cast<std::uint8_t>(allocation >> 8);
  cdb[9] = static_cast<std::uint8_t>(allocation);
  return cdb;
}

// The SUPPORT field is byte 1 bits 2:0: 3 is supported as the standard defines it, 5 is supported
// in a vendor-specific way; any other value, or an answer shorter than two bytes, counts as not
// supported.
bool ScsiCommandSupported(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size < 2) return false;
  const unsigned support = data[1] & 0x07;
  return support == 3 || support == 5;
}

// SANITIZE (48h): the service action in bits 4:0 of byte 1, IMMED set so the command returns at
// once, and the parameter list length big-endian in bytes 7-8.
std::array<std::uint8_t, 10> ScsiSanitize(std::uint8_t serviceAction,
                                          std::uint16_t parameterLength) {
  std::array<std::uint8_t, 10> cdb{};
  cdb[0] = 0x48;
  cdb[1] = static_cast<std::uint8_t>(0x80 | (serviceAction & 0x1F));  // IMMED, AUSE clear
  cdb[7] = static_cast<std::uint8_t>(parameterLength >> 8);
  cdb[8] = static_cast<std::uint8_t>(parameterLength);
  return cdb;
}

std::vector<std::uint8_t> ScsiSanitizeOverwriteList(std::uint8_t passes,
                                                    const std::vector<std::uint8_t>& pattern,
                                                    bool invert) {
  // The pattern is cut to 0xFFFF bytes to fit the two-byte length. The 4-byte header holds invert
  // (bit 7) and the pass count (bits 4:0) in byte 0, and the length in bytes 2-3. A 4-byte pattern
  // with 3 passes gives an 8-byte list with byte 0 = 03h.
  const std::size_t length = std::min<std::size_t>(pattern.size(), 0xFFFF);
  std::vector<std::uint8_t> list(4 + length);
  list[0] = static_cast<std::uint8_t>((invert ? 0x80 : 0x00) | (passes & 0x1F));
  list[2] = static_cast<std::uint8_t>(length >> 8);
  list[3] = static_cast<std::uint8_t>(length);
  for (std::size_t i = 0; i < length; ++i) list[4 + i] = pattern[i];
  return list;
}

std::optional<SenseData> ParseSense(const std::uint8_t* data, std::size_t size,
                                    bool ataPassThrough) {
  if (data == nullptr || size < 8) return std::nullopt;
  const unsigned response = data[0] & 0x7F;
  // The bytes that count: the header's 8 and the additional length's.
  const std::size_t length = std::min<std::size_t>(size, 8 + std::size_t{data[7]});
  SenseData sense;
  // Fixed format: 70h is current, 71h deferred.
  if (response == 0x70 || response == 0x71) {
    sense.deferred = response == 0x71;
    sense.key = data[2] & 0x0F;
    if (length >= 14) {
      sense.asc = data[12];
      sense.ascq = data[13];
    }
    // Progress counts only when SKSV (byte 15 bit 7) is set and the key is NO SENSE or NOT READY.
    if (length >= 18 && (data[15] & 0x80) != 0 && (sense.key == 0x0 || sense.key == 0x2)) {
      sense.progress = Be16(data + 16);
    }
    // ASC/ASCQ 00h/1Dh marks ATA registers carried in the fixed-format fields, even when the
    // caller did not use pass-through.
    const bool ataInformation = sense.asc == 0x00 && sense.ascq == 0x1D;
    // Error, status, device and count come from bytes 3-6, and the EXTEND flag plus the nonzero
    // bits for the upper registers from byte 8.
    if (length >= 12 && (ataPassThrough || ataInformation)) {
      AtaReturn ata;
      ata.error = data[3];
      ata.status = data[4];
      ata.device = data[5];
      ata.count = data[6];
      ata.extend = (data[8] & 0x80) != 0;
      // COUNT 15:8 and LBA 47:24 are not carried, only whether they are
      // nonzero (bits 6 and 5): known when both are zero.
      ata.upperKnown = !ata.extend || (data[8] & 0x60) == 0;
      ata.lba =
          std::uint64_t{data[9]} | (std::uint64_t{data[10]} << 8) | (std::uint64_t{data[11]} << 16);
      sense.ata = ata;
    }
    return sense;
  }
  // Only descriptor format (72h current, 73h deferred) is left; any other response code gives
  // nullopt.
  if (response != 0x72 && response != 0x73) return std::nullopt;
  sense.deferred = response == 0x73;
  sense.key = data[1] & 0x0F;
  sense.asc = data[2];
  sense.ascq = data[3];
  // Descriptors start at byte 8; each has a type byte and an additional length byte, so its total
  // size is that length plus 2.
  std::size_t at = 8;
  while (at + 2 <= length) {
    const std::uint8_t type = data[at];
    const std::size_t descriptorLength = 2 + std::size_t{data[at + 1]};
    if (at + descriptorLength > length) break;  // cut short: nothing more to trust
    const std::uint8_t* d = data + at;
    // Sense-key specific descriptor: SKSV in byte 4, progress in bytes 5-6, counted only for NO
    // SENSE or NOT READY.
    if (type == 0x02 && descriptorLength >= 8) {
      if ((d[4] & 0x80) != 0 && (sense.key == 0x0 || sense.key == 0x2)) {
        sense.progress = Be16(d + 5);
      }
    } else if (type == 0x09 && descriptorLength >= 14) {
      // ATA Status Return descriptor: EXTEND in byte 2 bit 0, and the low bytes of count and LBA
      // at bytes 5, 7, 9 and 11, with their high bytes at bytes 4, 6, 8 and 10 used only when
      // EXTEND is set.
      AtaReturn ata;
      ata.extend = (d[2] & 0x01) != 0;
      ata.error = d[3];
      ata.count = d[5];
      ata.lba = std::uint64_t{d[7]} | (std::uint64_t{d[9]} << 8) | (std::uint64_t{d[11]} << 16);
      if (ata.extend) {
        ata.count = static_cast<std::uint16_t>(ata.count | (d[4] << 8));
        ata.lba |= (std::uint64_t{d[6]} << 24) | (std::uint64_t{d[8]} << 32) |
                   (std::uint64_t{d[10]} << 40);
      }
      ata.device = d[12];
      ata.status = d[13];
      sense.ata = ata;
    }
    at += descriptorLength;
  }
  return sense;
}

// Builds, for example, "NOT READY, logical unit not ready, sanitize in progress (04h/1Bh)"; codes
// not in the table show only the hex pair.
std::string SenseText(const SenseData& sense) {
  std::string text = kSenseKeys[sense.key & 0x0F];
  const unsigned code = (unsigned{sense.asc} << 8) | sense.ascq;
  if (const char* what =
          Lookup(kAdditionalSense, sizeof kAdditionalSense / sizeof kAdditionalSense[0], code)) {
    text += ", ";
    text += what;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, " (%02Xh/%02Xh)", sense.asc, sense.ascq);
  text += buffer;
  // The ATA registers are appended only when the ATA status has its error bit (bit 0) set, and
  // "(command aborted)" is added when aborted() reports it.
  if (sense.ata && (sense.ata->status & 0x01) != 0) {
    std::snprintf(buffer, sizeof buffer, "; ATA status %02Xh, error %02Xh%s", sense.ata->status,
                  sense.ata->error, sense.ata->aborted() ? " (command aborted)" : "");
    text += buffer;
  }
  return text;
}

}  // namespace blanquet
