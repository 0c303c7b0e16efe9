// The data structures a drive answers with and the command blocks sent to
// it, for NVMe, ATA (through SCSI ATA PASS-THROUGH) and SCSI, read and
// built from their byte layouts. Nothing here talks to a device: the
// Linux side (linux/) sends what is built here and hands back the bytes.
// Every parser takes the bytes and their count and treats a short or
// malformed answer as "not offered", never reads past the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace blanquet {

// ---- NVMe ----------------------------------------------------------------

// Identify Controller (CNS 01h), 4096 bytes.
struct NvmeController {
  std::string model;                      // MN, bytes 24-63, trailing blanks removed
  std::string serial;                     // SN, bytes 4-23
  std::string firmware;                   // FR, bytes 64-71
  bool formatSupported = false;           // OACS bit 1
  bool sanitizeCrypto = false;            // SANICAP bit 0
  bool sanitizeBlock = false;             // SANICAP bit 1
  bool sanitizeOverwrite = false;         // SANICAP bit 2
  bool noDeallocInhibit = false;          // SANICAP bit 31 (NDI)
  bool formatAllNamespaces = false;       // FNA bit 0
  bool secureEraseAllNamespaces = false;  // FNA bit 1
  bool cryptoEraseSupported = false;      // FNA bit 2
  std::uint32_t namespaceCount = 0;       // NN
};
std::optional<NvmeController> ParseNvmeController(const std::uint8_t* data, std::size_t size);

// Identify Namespace (CNS 00h), 4096 bytes.
struct NvmeNamespace {
  std::uint64_t blocks = 0;           // NSZE
  std::uint32_t blockSize = 0;        // 2^LBADS of the format in use (FLBAS)
  std::uint8_t formatIndex = 0;       // FLBAS's index (bits 3:0 and 6:5)
  bool deallocatedReadsZero = false;  // DLFEAT bits 2:0 == 001b
};
std::optional<NvmeNamespace> ParseNvmeNamespace(const std::uint8_t* data, std::size_t size);

// Sanitize Status log page (LID 81h), 512 bytes.
struct NvmeSanitizeStatus {
  std::uint16_t progress = 0;  // SPROG: fraction done, of 65536
  std::uint8_t state = 0;      // SSTAT bits 2:0: 0 never, 1 succeeded, 2 in progress, 3 failed, 4
                               // succeeded without deallocation
  bool globalDataErased = false;                 // SSTAT bit 8
  std::uint32_t estimateOverwrite = 0xFFFFFFFF;  // seconds; FFFFFFFFh: no estimate
  std::uint32_t estimateBlock = 0xFFFFFFFF;
  std::uint32_t estimateCrypto = 0xFFFFFFFF;
};
std::optional<NvmeSanitizeStatus> ParseNvmeSanitizeStatus(const std::uint8_t* data,
                                                          std::size_t size);

// Command dword 10 of Format NVM: LBAF (bits 3:0, upper two at 13:12),
// SES (bits 11:9; 1 user data erase, 2 crypto erase); no metadata or
// protection changes.
std::uint32_t NvmeFormatDword10(std::uint8_t formatIndex, std::uint8_t secureErase);

// Command dword 10 of Sanitize: SANACT (bits 2:0; 2 block, 3 overwrite,
// 4 crypto), AUSE bit 3 clear (a failure leaves the drive in the failed
// state until a new sanitize), OWPASS bits 7:4, OIPBP bit 8, NDAS bit 9.
std::uint32_t NvmeSanitizeDword10(std::uint8_t action, std::uint8_t overwritePasses,
                                  bool invertBetweenPasses, bool noDeallocate);

// The status of a completed admin command as a sentence ("Invalid Command
// Opcode", "Invalid Field in Command", ...; "status 0xNNN" otherwise).
std::string NvmeStatusText(std::uint16_t status);

// ---- ATA -----------------------------------------------------------------

// IDENTIFY DEVICE, 256 words (512 bytes, little-endian words).
struct AtaIdentity {
  std::string model;                    // words 27-46, bytes swapped in each word
  std::string serial;                   // words 10-19
  std::uint64_t sectors = 0;            // words 100-103 when 48-bit, else 60-61
  bool securitySupported = false;       // word 128 bit 0 (or word 82 bit 1)
  bool securityEnabled = false;         // word 128 bit 1
  bool securityLocked = false;          // bit 2
  bool securityFrozen = false;          // bit 3
  bool securityCountExpired = false;    // bit 4
  bool enhancedEraseSupported = false;  // bit 5
  // The drive's own estimates, in minutes (words 89, 90; 0 none given).
  unsigned normalEraseMinutes = 0;
  unsigned enhancedEraseMinutes = 0;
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
};
std::array<std::uint8_t, 16> AtaPassThrough16(const AtaCommand& command);

AtaCommand AtaIdentifyDevice();           // ECh, one block in
AtaCommand AtaSecuritySetPassword();      // F1h, one block out
AtaCommand AtaSecurityErasePrepare();     // F3h
AtaCommand AtaSecurityEraseUnit();        // F4h, one block out
AtaCommand AtaSecurityDisablePassword();  // F6h, one block out
// SANITIZE DEVICE (B4h): feature 0011h crypto scramble, 0012h block erase,
// 0014h overwrite (LBA carries the signature and the pattern), 0000h status.
AtaCommand AtaSanitize(std::uint16_t feature, std::uint32_t overwritePattern = 0);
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
  bool aborted() const { return (status & 0x01) != 0 && (error & 0x04) != 0; }
};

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
std::vector<std::uint8_t> ScsiSanitizeOverwriteList(std::uint8_t passes,
                                                    const std::vector<std::uint8_t>& pattern);
constexpr std::uint8_t kScsiSanitizeOverwrite = 1;
constexpr std::uint8_t kScsiSanitizeBlock = 2;
constexpr std::uint8_t kScsiSanitizeCrypto = 3;

// Sense data, fixed (70h/71h) or descriptor (72h/73h) format.
struct SenseData {
  std::uint8_t key = 0;
  std::uint8_t asc = 0;
  std::uint8_t ascq = 0;
  std::optional<std::uint16_t> progress;  // sense-key specific, of 65536
  std::optional<AtaReturn> ata;           // ATA status return descriptor (09h)
};
std::optional<SenseData> ParseSense(const std::uint8_t* data, std::size_t size);
// "ILLEGAL REQUEST, invalid command operation code (20h/00h)" and the like.
std::string SenseText(const SenseData& sense);

}  // namespace blanquet
