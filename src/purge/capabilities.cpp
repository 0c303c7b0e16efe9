/*
 * Decides which firmware purges a drive offers from the capabilities read from it, and explains
 * the rest in words. Offers routes each action to the check for the drive's interface, and
 * OfferedActions walks PurgeOrder through it, so its result is strongest first. StateNotes
 * describes the drive's whole state. Blockers picks only the notes that explain a missing action,
 * and ChoosePurge uses both to return an action or a refusal that names the device. A non-empty
 * notAsked overrides everything: nothing is offered and it is the only note.
 */
#include "purge/capabilities.h"

#include <algorithm>

#include "base/join.h"

namespace blanquet {
namespace {

// The sanitize actions rest on the controller's flags alone. FormatErase needs only format
// support, and FormatCrypto also needs crypto erase support. The ATA security erases are never
// offered on NVMe.
bool NvmeOffers(const PurgeCapabilities& caps, PurgeAction action) {
  if (!caps.nvmeController) return false;
  const NvmeController& c = *caps.nvmeController;
  // A Format repeats the namespace's own format: without its Identify
  // data there is none to repeat.
  const bool format = c.formatSupported && caps.nvmeNamespace.has_value();
  switch (action) {
    case PurgeAction::SanitizeCrypto:
      return c.sanitizeCrypto;
    case PurgeAction::SanitizeBlock:
      return c.sanitizeBlock;
    case PurgeAction::SanitizeOverwrite:
      return c.sanitizeOverwrite;
    case PurgeAction::FormatCrypto:
      return format && c.cryptoEraseSupported;
    case PurgeAction::FormatErase:
      return format;
    default:
      return false;
  }
}

bool AtaOffers(const PurgeCapabilities& caps, PurgeAction action) {
  // A failed checksum makes the IDENTIFY DEVICE data count as unread: nothing is offered.
  if (!caps.ata || !caps.ata->checksumValid) return false;
  const AtaIdentity& id = *caps.ata;
  // A locked drive gets no sanitize, but a frozen one still does; frozen only stops a security
  // erase here.
  const bool sanitize = id.sanitizeSupported && !id.securityLocked;
  // A security erase needs the feature set supported and the drive neither frozen, locked nor past
  // its password-try count.
  const bool security =
      id.securitySupported && !id.securityFrozen && !id.securityLocked && !id.securityCountExpired;
  switch (action) {
    case PurgeAction::SanitizeCrypto:
      return sanitize && id.sanitizeCrypto;
    case PurgeAction::SanitizeBlock:
      return sanitize && id.sanitizeBlock;
    case PurgeAction::SanitizeOverwrite:
      return sanitize && id.sanitizeOverwrite;
    case PurgeAction::SecurityEraseEnhanced:
      return security && id.enhancedEraseSupported;
    case PurgeAction::SecurityErase:
      return security;
    default:
      return false;
  }
}

// A SCSI service action is offered only when the drive answered and said yes; an unanswered one
// counts as not offered.
bool ScsiOffers(const PurgeCapabilities& caps, PurgeAction action) {
  switch (action) {
    case PurgeAction::SanitizeCrypto:
      return caps.scsiCrypto.value_or(false);
    case PurgeAction::SanitizeBlock:
      return caps.scsiBlock.value_or(false);
    case PurgeAction::SanitizeOverwrite:
      return caps.scsiOverwrite.value_or(false);
    default:
      return false;
  }
}

bool Offers(const PurgeCapabilities& caps, PurgeAction action) {
  // A drive that could not be asked offers nothing, whatever else caps holds.
  if (!caps.notAsked.empty()) return false;
  switch (caps.interface) {
    case DriveInterface::Nvme:
      return NvmeOffers(caps, action);
    case DriveInterface::Ata:
      return AtaOffers(caps, action);
    case DriveInterface::Scsi:
      return ScsiOffers(caps, action);
    // An unknown interface offers nothing.
    default:
      return false;
  }
}

// Singular only for exactly 1: 0 gives "0 seconds", 1 gives "1 second".
std::string Plural(unsigned long long n, const char* unit) {
  return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

// A drive's estimate in seconds, for people.
std::string Seconds(std::uint32_t seconds) {
  // Under two minutes the exact seconds are shown.
  if (seconds < 120) return Plural(seconds, "second");
  // Rounds to the nearest minute, in 64 bits so an estimate near the 32-bit maximum cannot
  // overflow. For example, 150 s gives (150+30)/60 = 3, "about 3 minutes".
  const unsigned long long minutes = (std::uint64_t{seconds} + 30) / 60;
  if (minutes < 120) return "about " + Plural(minutes, "minute");
  // From 120 minutes on, the result is hours plus leftover minutes. 7290 s gives 122 minutes,
  // "about 2 hours 2 minutes"; 7170 s gives 120, "about 2 hours".
  const unsigned long long rest = minutes % 60;
  return "about " + Plural(minutes / 60, "hour") + (rest ? " " + Plural(rest, "minute") : "");
}

// For example, 5 with more set gives "more than 5 minutes".
std::string Minutes(unsigned minutes, bool more) {
  return (more ? "more than " : "") + Plural(minutes, "minute");
}

// Empty when the controller reports no namespace count; otherwise a suffix such as " (2
// namespaces)" to append to a note.
std::string Namespaces(const NvmeController& c) {
  return c.namespaceCount ? " (" + Plural(c.namespaceCount, "namespace") + ")" : "";
}

// These texts are shared by Blockers and the per-interface notes, so a refusal and the state notes
// use the same words.
const char* const kAtaNotRead = "the drive's IDENTIFY DEVICE data could not be read";
const char* const kAtaChecksum =
    "the drive's IDENTIFY DEVICE data fails its checksum (word 255): nothing it advertises is "
    "trusted";
const char* const kAtaFrozen =
    "security frozen: the drive must be power-cycled (suspend and resume the machine, or unplug "
    "and re-plug the drive) before a security erase";
const char* const kAtaLocked =
    "security locked: a user password is set and the drive is locked; it must be unlocked with "
    "that password before a security erase or a sanitize";
const char* const kAtaExpired =
    "security count expired: too many wrong passwords were tried; the drive must be "
    "power-cycled before a security erase";
const char* const kNvmeNotRead = "the controller's Identify data could not be read";
const char* const kNvmeNamespaceNotRead =
    "the namespace's Identify data could not be read: a Format is not offered";
const char* const kScsiNoAnswer =
    "the drive does not answer REPORT SUPPORTED OPERATION CODES: SANITIZE not offered";

// The notes that say why an action a drive of its kind may have is missing.
std::vector<std::string> Blockers(const PurgeCapabilities& caps) {
  // Each note matches a condition that NvmeOffers, AtaOffers or ScsiOffers tests and that hides an
  // action. The drive's full state is left to StateNotes.
  std::vector<std::string> out;
  switch (caps.interface) {
    case DriveInterface::Nvme:
      if (!caps.nvmeController) {
        out.push_back(kNvmeNotRead);
      } else if (caps.nvmeController->formatSupported && !caps.nvmeNamespace) {
        out.push_back(kNvmeNamespaceNotRead);
      }
      break;
    case DriveInterface::Ata:
      if (!caps.ata) {
        out.push_back(kAtaNotRead);
      } else if (!caps.ata->checksumValid) {
        out.push_back(kAtaChecksum);
      } else if (caps.ata->securitySupported) {
        if (caps.ata->securityFrozen) out.push_back(kAtaFrozen);
        if (caps.ata->securityLocked) out.push_back(kAtaLocked);
        if (caps.ata->securityCountExpired) out.push_back(kAtaExpired);
      }
      break;
    case DriveInterface::Scsi:
      // Listed only when none of the three SCSI actions was answered; an answer of no is not a
      // blocker.
      if (!caps.scsiOverwrite && !caps.scsiBlock && !caps.scsiCrypto) {
        out.push_back(kScsiNoAnswer);
      }
      break;
    default:
      break;
  }
  return out;
}

// Appends to notes and never clears them.
void NvmeNotes(const PurgeCapabilities& caps, std::vector<std::string>* notes) {
  if (!caps.nvmeController) {
    notes->push_back(kNvmeNotRead);
    return;
  }
  const NvmeController& c = *caps.nvmeController;
  // Without Format support no Format notes follow; the Sanitize notes are added either way.
  if (!c.formatSupported) {
    notes->push_back("the controller does not support Format NVM");
  } else {
    if (!caps.nvmeNamespace) notes->push_back(kNvmeNamespaceNotRead);
    if (!c.cryptoEraseSupported) {
      notes->push_back("the controller does not support a cryptographic erase by Format NVM");
    }
    // formatAllNamespaces is tested first, so when both flags are set only its note appears.
    if (c.formatAllNamespaces) {
      notes->push_back("a Format reaches every namespace of the controller" + Namespaces(c));
    } else if (c.secureEraseAllNamespaces) {
      notes->push_back("a Format's secure erase reaches every namespace of the controller" +
                       Namespaces(c));
    } else {
      notes->push_back("a Format reaches this namespace only");
    }
  }
  // Any one advertised sanitize action counts as Sanitize being offered.
  const bool sanitize = c.sanitizeCrypto || c.sanitizeBlock || c.sanitizeOverwrite;
  if (!sanitize) {
    notes->push_back("Sanitize not offered: the controller advertises no sanitize action");
  } else {
    notes->push_back("a Sanitize reaches every namespace of the controller" + Namespaces(c) +
                     " and the blocks it keeps aside");
    if (c.noDeallocInhibit) {
      notes->push_back(
          "the controller deallocates the media after a Sanitize whatever is asked "
          "(No-Deallocate Inhibited)");
    }
  }
  // Without the sanitize status, no progress or estimate notes appear.
  if (caps.nvmeSanitize) {
    const NvmeSanitizeStatus& s = *caps.nvmeSanitize;
    if (s.state == 2) {
      // progress is taken as 65536ths and scaled in 64 bits: 32768 gives 50%.
      notes->push_back("a Sanitize is in progress (" +
                       std::to_string(std::uint64_t{s.progress} * 100 / 65536) +
                       "% done): the controller refuses other commands until it ends");
    } else if (s.state == 3) {
      notes->push_back(
          "the last Sanitize failed: the controller refuses other commands until a "
          "Sanitize succeeds");
    }
    // One row per sanitize action, in PurgeOrder's order, so estimates print strongest first.
    const struct {
      bool offered;
      std::uint32_t estimate;
      const char* what;
    } estimates[] = {
        {c.sanitizeCrypto, s.estimateCrypto, "a Sanitize crypto erase"},
        {c.sanitizeBlock, s.estimateBlock, "a Sanitize block erase"},
        {c.sanitizeOverwrite, s.estimateOverwrite, "a Sanitize overwrite"},
    };
    for (const auto& e : estimates) {
      // An estimate is given only for an offered action, and a value of 0xFFFFFFFF is left out.
      if (e.offered && e.estimate != 0xFFFFFFFF) {
        notes->push_back(std::string("the controller estimates ") + e.what + " at " +
                         Seconds(e.estimate));
      }
    }
  }
}

void AtaNotes(const PurgeCapabilities& caps, std::vector<std::string>* notes) {
  if (!caps.ata) {
    notes->push_back(kAtaNotRead);
    return;
  }
  const AtaIdentity& id = *caps.ata;
  // A failed checksum gives its own note only, since every other field comes from the same data.
  if (!id.checksumValid) {
    notes->push_back(kAtaChecksum);
    return;
  }
  if (!id.securitySupported) {
    notes->push_back("the drive does not support the ATA security feature set: no security erase");
  } else {
    if (id.securityFrozen) notes->push_back(kAtaFrozen);
    if (id.securityLocked) notes->push_back(kAtaLocked);
    if (id.securityCountExpired) notes->push_back(kAtaExpired);
    // A locked drive already has the locked note, so the enabled note is for an unlocked one only.
    if (id.securityEnabled && !id.securityLocked) {
      notes->push_back("security enabled: the drive has a user password set");
    }
    if (!id.enhancedEraseSupported) {
      notes->push_back("the drive offers no enhanced security erase");
    }
    // A zero estimate is not reported. The enhanced estimate appears only when enhanced erase is
    // supported.
    if (id.normalEraseMinutes != 0) {
      notes->push_back("the drive estimates a security erase at " +
                       Minutes(id.normalEraseMinutes, id.normalEraseMore));
    }
    if (id.enhancedEraseSupported && id.enhancedEraseMinutes != 0) {
      notes->push_back("the drive estimates an enhanced security erase at " +
                       Minutes(id.enhancedEraseMinutes, id.enhancedEraseMore));
    }
  }
  // The sanitize notes are added whether or not the security feature set is supported.
  if (!id.sanitizeSupported) {
    notes->push_back("SANITIZE not offered: the drive does not support the sanitize feature set");
  } else if (!id.sanitizeCrypto && !id.sanitizeBlock && !id.sanitizeOverwrite) {
    notes->push_back("SANITIZE not offered: the drive advertises no sanitize action");
  }
}

void ScsiNotes(const PurgeCapabilities& caps, std::vector<std::string>* notes) {
  // No value for any of the three means the drive did not answer. The second case is when at least
  // one was answered but none is true.
  if (!caps.scsiOverwrite && !caps.scsiBlock && !caps.scsiCrypto) {
    notes->push_back(kScsiNoAnswer);
  } else if (!caps.scsiOverwrite.value_or(false) && !caps.scsiBlock.value_or(false) &&
             !caps.scsiCrypto.value_or(false)) {
    notes->push_back("SANITIZE not offered: the drive supports none of its service actions");
  }
}

// "it offers a, b" or why it offers nothing.
std::string OffersNothing(const PurgeCapabilities& caps) {
  // A drive that could not be asked is explained by that alone.
  if (!caps.notAsked.empty()) {
    return "no firmware purge: the drive could not be asked (" + caps.notAsked + ")";
  }
  // For example, "the drive offers no firmware purge (ata): security frozen: ...".
  std::string text = std::string("the drive offers no firmware purge (") +
                     DriveInterfaceName(caps.interface) + ")";
  const std::vector<std::string> blockers = Blockers(caps);
  if (!blockers.empty()) text += ": " + Join(blockers, "; ");
  return text;
}

}  // namespace

// Any value outside the three interfaces gives "unknown".
const char* DriveInterfaceName(DriveInterface interface) {
  switch (interface) {
    case DriveInterface::Nvme:
      return "nvme";
    case DriveInterface::Ata:
      return "ata";
    case DriveInterface::Scsi:
      return "scsi";
    default:
      return "unknown";
  }
}

// Keeps PurgeOrder's order, strongest first. The result is empty when notAsked is set or the
// interface is unknown.
std::vector<PurgeAction> OfferedActions(const PurgeCapabilities& caps) {
  std::vector<PurgeAction> offered;
  for (PurgeAction action : PurgeOrder()) {
    if (Offers(caps, action)) offered.push_back(action);
  }
  return offered;
}

std::vector<std::string> StateNotes(const PurgeCapabilities& caps) {
  std::vector<std::string> notes;
  // A drive that could not be asked gets only this note, not its interface's.
  if (!caps.notAsked.empty()) {
    notes.push_back("the drive could not be asked: " + caps.notAsked);
    return notes;
  }
  switch (caps.interface) {
    case DriveInterface::Nvme:
      NvmeNotes(caps, &notes);
      break;
    case DriveInterface::Ata:
      AtaNotes(caps, &notes);
      break;
    case DriveInterface::Scsi:
      ScsiNotes(caps, &notes);
      break;
    default:
      // Only this branch gives an unknown interface a note.
      notes.push_back("the drive's interface is not known: no firmware purge can be asked");
      break;
  }
  return notes;
}

// Each return sets either choice.action or choice.refusal, never both.
PurgeChoice ChoosePurge(const PurgeCapabilities& caps, std::optional<PurgeAction> requested,
                        const std::string& device) {
  const std::vector<PurgeAction> offered = OfferedActions(caps);
  PurgeChoice choice;
  // A requested action is taken only when offered; no other action replaces it.
  if (requested) {
    if (std::find(offered.begin(), offered.end(), *requested) != offered.end()) {
      choice.action = requested;
      return choice;
    }
    // For example, "disk0: the drive does not offer format-crypto; it offers sanitize-block,
    // format-erase".
    choice.refusal = device + ": the drive does not offer " + PurgeActionName(*requested) + "; ";
    if (offered.empty()) {
      choice.refusal += OffersNothing(caps);
    } else {
      // The blockers follow in parentheses to say why the other actions are missing.
      choice.refusal += "it offers " + PurgeActionNames(offered);
      const std::vector<std::string> blockers = Blockers(caps);
      if (!blockers.empty()) choice.refusal += " (" + Join(blockers, "; ") + ")";
    }
    return choice;
  }
  // With no request the first offered action wins, which is the strongest, since OfferedActions
  // keeps PurgeOrder.
  if (!offered.empty()) {
    choice.action = offered.front();
    return choice;
  }
  choice.refusal = device + ": " + OffersNothing(caps);
  return choice;
}

}  // namespace blanquet
