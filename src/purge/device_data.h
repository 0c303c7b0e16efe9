// The data structures a drive answers with and the command blocks sent to
// it, for NVMe, ATA (through SCSI ATA PASS-THROUGH) and SCSI, read and
// built from their byte layouts. Nothing here talks to a device: the
// Linux side (linux/) sends what is built here and hands back the bytes.
// Every parser takes the bytes and their count and treats a short or
// malformed answer as "not offered", never reads past the end. Text fields
// come back trimmed of blanks (and NULs) at both ends, with any byte that is
// not printable ASCII shown as '?'.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace blanquet {

// ---- NVMe ----------------------------------------------------------------

// Identify Controller (CNS 01h), 4096 bytes (fewer give nothing).
struct NvmeController {
  std::string model;                      // MN, bytes 24-63
  std::string serial;                     // SN, bytes 4-23
  std::string firmware;                   // FR, bytes 64-71
  bool formatSupported = false;           // OACS bit 1
  bool sanitizeCrypto = false;            // SANICAP bit 0
  bool sanitizeBlock = false;             // SANICAP bit 1
  bool sanitizeOverwrite = false;         // SANICAP bit 2
  bool noDeallocInhibit = false;          // SANICAP bit 29 (NDI; bits 31:30 are NODMMAS)
  bool formatAllNamespaces = false;       // FNA bit 0
  bool secureEraseAllNamespaces = false;  // FNA bit 1
  bool cryptoEraseSupported = false;      // FNA bit 2
  std::uint32_t namespaceCount = 0;       // NN
};
std::optional<NvmeController> ParseNvmeController(const std::uint8_t* data, std::size_t size);

// Identify Namespace (CNS 00h), 4096 bytes (fewer give nothing). Nothing
// either for an inactive namespace (all zeros) or a malformed one: FLBAS's
// index past NLBAF (byte 25), or its format's LBADS below 9 or above 31.
struct NvmeNamespace {
  std::uint64_t blocks = 0;           // NSZE
  std::uint32_t blockSize = 0;        // 2^LBADS of the format in use (FLBAS)
  std::uint8_t formatIndex = 0;       // FLBAS's index (bits 3:0 and 6:5)
  bool deallocatedReadsZero = false;  // DLFEAT bits 2:0 == 001b
  // What a Format must repeat to leave the metadata and protection as they
  // are (NvmeFormatDword10(const NvmeNamespace&, ...)):
  bool metadataExtended = false;    // FLBAS bit 4 (Format's MSET)
  std::uint8_t protectionType = 0;  // DPS bits 2:0 (Format's PI)
  bool protectionFirst = false;     // DPS bit 3 (Format's PIL)
};
std::optional<NvmeNamespace> ParseNvmeNamespace(const std::uint8_t* data, std::size_t size);

// Sanitize Status log page (LID 81h), 512 bytes; the fields read here are
// its first 20 (the page's whole length before NVMe 1.4), fewer give nothing.
struct NvmeSanitizeStatus {
  std::uint16_t progress = 0;  // SPROG: fraction done, of 65536 (FFFFh when none runs)
  // SSTAT bits 2:0: 0 never, 1 succeeded, 2 in progress, 3 failed, 4
  // succeeded without deallocation.
  std::uint8_t state = 0;
  std::uint8_t overwritePassesDone = 0;          // SSTAT bits 7:3
  bool globalDataErased = false;                 // SSTAT bit 8
  std::uint32_t lastDword10 = 0;                 // SCDW10: the last Sanitize's command dword 10
  std::uint32_t estimateOverwrite = 0xFFFFFFFF;  // seconds; FFFFFFFFh: no estimate
  std::uint32_t estimateBlock = 0xFFFFFFFF;
  std::uint32_t estimateCrypto = 0xFFFFFFFF;
};
std::optional<NvmeSanitizeStatus> ParseNvmeSanitizeStatus(const std::uint8_t* data,
                                                          std::size_t size);

// Format NVM's Secure Erase Settings (SES) and Sanitize's actions (SANACT).
constexpr std::uint8_t kNvmeSesUserData = 1;
constexpr std::uint8_t kNvmeSesCrypto = 2;
constexpr std::uint8_t kNvmeSanitizeExitFailure = 1;
constexpr std::uint8_t kNvmeSanitizeBlock = 2;
constexpr std::uint8_t kNvmeSanitizeOverwrite = 3;
constexpr std::uint8_t kNvmeSanitizeCrypto = 4;

// Command dword 10 of Format NVM: LBAF (bits 3:0, upper two at 13:12),
// SES (bits 11:9; 1 user data erase, 2 crypto erase); MSET, PI and PIL
// (bits 4, 7:5, 8) zero, which is "no metadata or protection changes" only
// for a namespace formatted without them: the overload below repeats the
// namespace's own.
std::uint32_t NvmeFormatDword10(std::uint8_t formatIndex, std::uint8_t secureErase);
// The namespace's format index, MSET from FLBAS bit 4, PI and PIL from DPS.
std::uint32_t NvmeFormatDword10(const NvmeNamespace& ns, std::uint8_t secureErase);

// Command dword 10 of Sanitize: SANACT (bits 2:0; 2 block, 3 overwrite,
// 4 crypto), AUSE bit 3 clear (a failure leaves the drive in the failed
// state until a new sanitize), OWPASS bits 7:4, OIPBP bit 8, NDAS bit 9.
// overwritePasses is the count, 1 to 16 (16 is written as 0h, which is
// also what 0 gives: the field has no "none").
std::uint32_t NvmeSanitizeDword10(std::uint8_t action, std::uint8_t overwritePasses,
                                  bool invertBetweenPasses, bool noDeallocate);

// The status of a completed admin command as a sentence ("Invalid Command
// Opcode", "Invalid Field in Command", ...; "status 0xNNN" otherwise).
// `status` is the completion's Status Field without the phase tag, as
// Linux's NVMe pass-through ioctls return it: SC bits 7:0, SCT bits 10:8
// (CRD, More and DNR above are not part of the meaning and are ignored).
std::string NvmeStatusText(std::uint16_t status);

// ---- ATA -----------------------------------------------------------------

// IDENTIFY DEVICE, 256 words (512 bytes, little-endian words; fewer give
// nothing). Words 82-83 count only when word 83 says they are valid (bit
// 14 one, bit 15 zero).
struct AtaIdentity {
  std::string model;                    // words 27-46, bytes swapped in each word
  std::string serial;                   // words 10-19
  std::string firmware;                 // words 23-26
  std::uint64_t sectors = 0;            // words 100-103 when 48-bit (word 83 bit 10), else 60-61
  bool securitySupported = false;       // word 128 bit 0 (or word 82 bit 1)
  bool securityEnabled = false;         // word 128 bit 1
  bool securityLocked = false;          // bit 2
  bool securityFrozen = false;          // bit 3
  bool securityCountExpired = false;    // bit 4
  bool enhancedEraseSupported = false;  // bit 5
  // The drive's own estimates, in minutes (words 89, 90; 0 none given).
  // Bit 15 set: bits 14:0 in 2-minute units, 32767 meaning more than 65532
  // minutes; bit 15 clear (the older form): bits 7:0, 255 meaning more than
  // 508 minutes. "More than" sets the flag beside the bound.
  unsigned normalEraseMinutes = 0;
  unsigned enhancedEraseMinutes = 0;
  bool normalEraseMore = false;
  bool enhancedEraseMore = false;
  bool sanitizeSupported = false;  // word 59 bit 12
  bool sanitizeCrypto = false;     // bit 13
  bool sanitizeOverwrite = false;  // bit 14
  bool sanitizeBlock = false;      // bit 15
  bool checksumValid = true;       // word 255 (signature A5h): checksum, when present
};
std::optional<AtaIdentity> ParseAtaIdentity(const std::uint8_t* data, std::size_t size);

// An ATA command through the SCSI ATA PASS-THROUGH (16) command.
struct AtaCommand {
  std::uint8_t command = 0;
  std::uint16_t feature = 0;
  std::uint16_t count = 0;
  std::uint64_t lba = 0;  // 48 bits
  std::uint8_t device = 0x40;
  enum class Data { None, In, Out } data = Data::None;  // PIO, 512-byte blocks
  std::uint16_t blocks = 0;                             // blocks moved
  bool extend = false;  // a 48-bit command (the EXT ones: SANITIZE DEVICE)
};
// PROTOCOL 3 (non-data), 4 (PIO data-in) or 5 (PIO data-out), EXTEND as
// the command says. A non-data command sets CK_COND, so that the drive's
// registers come back in the sense data (ParseSense's `ata`); a data
// command moves `blocks` 512-byte blocks, counted in COUNT (T_LENGTH 2,
// BYT_BLOK 1, T_TYPE 0), which then replaces `count`. A 28-bit command
// carries LBA 27:24 in DEVICE bits 3:0 and nothing in the upper bytes.
std::array<std::uint8_t, 16> AtaPassThrough16(const AtaCommand& command);

AtaCommand AtaIdentifyDevice();           // ECh, one block in
AtaCommand AtaSecuritySetPassword();      // F1h, one block out
AtaCommand AtaSecurityErasePrepare();     // F3h
AtaCommand AtaSecurityEraseUnit();        // F4h, one block out
AtaCommand AtaSecurityDisablePassword();  // F6h, one block out
// SANITIZE DEVICE (B4h): feature 0011h crypto scramble, 0012h block erase,
// 0014h overwrite, 0000h status. Each action carries its signature in the
// LBA, which the drive checks: 0000_4372_7970h ("Cryp") for crypto
// scramble, 0000_426B_4572h ("BkEr") for block erase, 4F57h ("OW") in bits
// 47:32 with the pattern in 31:0 for overwrite. Overwrite's COUNT holds
// the passes (bits 3:0, 1 to 16, 16 written as 0h) and the inversion
// between them (bit 7); FAILURE MODE (bit 4) stays clear.
constexpr std::uint16_t kAtaSanitizeStatus = 0x0000;
constexpr std::uint16_t kAtaSanitizeCrypto = 0x0011;
constexpr std::uint16_t kAtaSanitizeBlock = 0x0012;
constexpr std::uint16_t kAtaSanitizeOverwrite = 0x0014;
AtaCommand AtaSanitize(std::uint16_t feature, std::uint32_t overwritePattern = 0,
                       std::uint8_t overwritePasses = 1, bool invertBetweenPasses = false);
AtaCommand AtaSanitizeStatus();

// The 512-byte block of SECURITY SET PASSWORD / ERASE UNIT / DISABLE
// PASSWORD: control word (bit 0: master; bit 1: enhanced erase), the
// user password (up to 32 bytes, zero padded).
std::array<std::uint8_t, 512> AtaPasswordBlock(const std::string& password, bool enhanced);

// What the ATA status return descriptor of the sense data carries.
struct AtaReturn {
  std::uint8_t error = 0;
  std::uint8_t status = 0;
  std::uint16_t count = 0;
  std::uint64_t lba = 0;
  std::uint8_t device = 0;
  bool extend = false;  // the registers of a 48-bit command
  // Fixed-format sense carries COUNT 7:0 and LBA 23:0 only, and whether
  // the upper halves are nonzero: for a 48-bit command with either nonzero
  // they are unknown (read as zero), and this is false.
  bool upperKnown = true;
  bool aborted() const { return (status & 0x01) != 0 && (error & 0x04) != 0; }
};

// SANITIZE STATUS EXT's answer (CK_COND's registers). Normal output: COUNT
// bit 15 completed without error, 14 in progress, 13 frozen, 12
// antifreeze; LBA 15:0 progress, of 65536. Error output (ERR with ABRT):
// the reason in LBA 7:0. Nothing when COUNT 15:8 did not come back (fixed
// format sense).
struct AtaSanitizeState {
  bool failed = false;  // the command aborted: `reason` says why
  std::uint8_t reason = 0;
  bool completedWithoutError = false;
  bool inProgress = false;
  bool frozen = false;
  bool antifreeze = false;
  std::uint16_t progress = 0;
};
std::optional<AtaSanitizeState> ParseAtaSanitizeStatus(const AtaReturn& ret);
// "the last sanitize command completed unsuccessfully" and the like.
std::string AtaSanitizeReasonText(std::uint8_t reason);

// ---- SCSI ----------------------------------------------------------------

// REPORT SUPPORTED OPERATION CODES (A3h/0Ch), reporting options 2: one
// operation code and service action.
std::array<std::uint8_t, 12> ScsiReportOneCommand(std::uint8_t opcode, std::uint16_t serviceAction,
                                                  std::uint32_t allocation);
// Its answer: true when SUPPORT (byte 1, bits 2:0) is 3 or 5.
bool ScsiCommandSupported(const std::uint8_t* data, std::size_t size);

// SANITIZE (48h): service action 1 overwrite, 2 block erase, 3 crypto
// erase; IMMED set so progress is polled; AUSE clear. Overwrite sends a
// parameter list (ScsiSanitizeOverwriteList).
std::array<std::uint8_t, 10> ScsiSanitize(std::uint8_t serviceAction,
                                          std::uint16_t parameterLength);
// Byte 0: INVERT (bit 7), OVERWRITE COUNT (bits 4:0, 1 to 31); bytes 2-3
// the pattern's length (1 to the logical block length, which the drive
// checks); then the pattern.
std::vector<std::uint8_t> ScsiSanitizeOverwriteList(std::uint8_t passes,
                                                    const std::vector<std::uint8_t>& pattern,
                                                    bool invert = false);
constexpr std::uint8_t kScsiSanitizeOverwrite = 1;
constexpr std::uint8_t kScsiSanitizeBlock = 2;
constexpr std::uint8_t kScsiSanitizeCrypto = 3;

// Sense data, fixed (70h/71h) or descriptor (72h/73h) format. The fields
// count only as far as the additional length (byte 7) and `size` reach;
// fewer than 8 bytes, or another response code, give nothing.
struct SenseData {
  std::uint8_t key = 0;
  std::uint8_t asc = 0;
  std::uint8_t ascq = 0;
  bool deferred = false;  // 71h/73h: an earlier command's error
  // Sense-key specific progress, of 65536 (SKSV set, key NO SENSE or NOT READY).
  std::optional<std::uint16_t> progress;
  // The ATA registers: the ATA status return descriptor (09h), or in fixed
  // format the INFORMATION and COMMAND-SPECIFIC INFORMATION fields as SAT
  // lays them out (error 3, status 4, device 5, count 6; byte 8 bit 7
  // extend; LBA 9-11). Fixed format is read so when ASC/ASCQ is 00h/1Dh
  // (ATA PASS-THROUGH INFORMATION AVAILABLE), or for any ASC when the
  // caller says the command was an ATA PASS-THROUGH.
  std::optional<AtaReturn> ata;
};
std::optional<SenseData> ParseSense(const std::uint8_t* data, std::size_t size,
                                    bool ataPassThrough = false);
// "ILLEGAL REQUEST, invalid command operation code (20h/00h)" and the like.
std::string SenseText(const SenseData& sense);

}  // namespace blanquet
