// The firmware purges a drive may offer, their names on the command line,
// the order of the automatic choice and the level each reaches.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace blanquet {

// What the drive's firmware is asked to do. The name says the effect; the
// command that carries it depends on the drive's interface (NVMe, ATA, SCSI).
enum class PurgeAction {
  SanitizeCrypto,         // Sanitize, crypto erase (ATA: CRYPTO SCRAMBLE EXT)
  SanitizeBlock,          // Sanitize, block erase
  SanitizeOverwrite,      // Sanitize, overwrite
  FormatCrypto,           // NVMe Format NVM, secure erase setting 2
  FormatErase,            // NVMe Format NVM, secure erase setting 1 (user data erase)
  SecurityEraseEnhanced,  // ATA SECURITY ERASE UNIT, enhanced
  SecurityErase,          // ATA SECURITY ERASE UNIT, normal
};

// Every action, strongest first: the order in which --purge without an
// action takes the first the drive offers. A Sanitize reaches the blocks
// the drive keeps aside as well, so it comes before a Format; a Format
// before an ATA security erase; crypto before block before overwrite;
// enhanced before normal.
const std::vector<PurgeAction>& PurgeOrder();

// "sanitize-crypto", "sanitize-block", "sanitize-overwrite", "format-crypto",
// "format-erase", "security-erase-enhanced", "security-erase".
const char* PurgeActionName(PurgeAction action);
std::optional<PurgeAction> ParsePurgeAction(const std::string& name);
// The actions' names, ", " between them ("format-erase, format-crypto").
std::string PurgeActionNames(const std::vector<PurgeAction>& actions);

// One line for people: "NVMe Format NVM with cryptographic erase", ...
std::string PurgeActionTitle(PurgeAction action);

// The level an erase reaches in the terms of media sanitization guidance:
// "clear" for an overwrite through the block interface (the nine methods),
// "purge" for a firmware action that reaches every block of the media.
constexpr const char* kLevelClear = "clear";
constexpr const char* kLevelPurge = "purge";

}  // namespace blanquet
