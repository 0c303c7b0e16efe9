// What a drive offers for a purge, as read from the drive itself, and the
// choice of an action.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "purge/actions.h"
#include "purge/device_data.h"

namespace blanquet {

enum class DriveInterface { Unknown, Nvme, Ata, Scsi };
const char* DriveInterfaceName(DriveInterface interface);  // "nvme", "ata", "scsi", "unknown"

// A snapshot of what was read, for the listing and the report.
struct PurgeCapabilities {
  DriveInterface interface = DriveInterface::Unknown;
  // The drive could not be asked (not a whole drive, a USB bridge that
  // drops pass-through, no permission): why, in words. Empty when asked.
  std::string notAsked;
  std::optional<NvmeController> nvmeController;
  std::optional<NvmeNamespace> nvmeNamespace;
  std::uint32_t nvmeNamespaceId = 0;
  // The Sanitize Status log (81h), when read: the drive's time estimates
  // and whether a sanitize runs or failed.
  std::optional<NvmeSanitizeStatus> nvmeSanitize;
  std::optional<AtaIdentity> ata;
  // SCSI SANITIZE's service actions as REPORT SUPPORTED OPERATION CODES
  // answered them (nothing when the drive does not answer that command).
  std::optional<bool> scsiOverwrite, scsiBlock, scsiCrypto;
};

// The actions the drive advertises, strongest first (PurgeOrder). Never
// one it does not: a Format needs OACS's Format bit and the namespace's
// Identify data (its format is repeated), a Format crypto erase also FNA's
// crypto erase bit, a Sanitize action its SANICAP bit, an ATA sanitize
// word 59's feature bit and its action's bit (and the drive not security
// locked), an ATA security erase the security feature set not frozen,
// locked or expired (a frozen drive offers none, and says so in
// StateNotes), enhanced its bit. ATA IDENTIFY data that fails its
// checksum offers nothing.
std::vector<PurgeAction> OfferedActions(const PurgeCapabilities& caps);

// Notes on the drive's state that bear on a purge, for people: "security
// frozen: the drive must be power-cycled (suspend and resume, or unplug
// it) before a security erase", "a Format reaches every namespace of the
// controller", ...
std::vector<std::string> StateNotes(const PurgeCapabilities& caps);

// The action to send: the requested one if offered, else the strongest
// offered; or why not, naming what it does offer ("... offers
// format-erase, format-crypto" or "... offers no firmware purge").
struct PurgeChoice {
  std::optional<PurgeAction> action;
  std::string refusal;
};
PurgeChoice ChoosePurge(const PurgeCapabilities& caps, std::optional<PurgeAction> requested,
                        const std::string& device);

}  // namespace blanquet
