/*
 * Tests how PurgeCapabilities become what the program offers and says. OfferedActions lists the
 * firmware purges a drive can take; StateNotes gives sentences on states that block or limit them;
 * ChoosePurge picks one action or builds the refusal text from both. The helpers Nvme, Qemu and
 * Ata fill the capabilities from fixture byte images through the real parsers, so each case runs
 * parsing and selection together. Names and HasNote turn the results into strings that can be
 * compared directly.
 */
#include "purge/capabilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/purge/fixtures.h"

namespace blanquet {
namespace {

using fixtures::AtaIdentify;
using fixtures::Bytes;
using fixtures::NvmeIdentifyController;
using fixtures::NvmeIdentifyNamespace;

// The capabilities as the Linux side fills them: from the drive's bytes,
// through the parsers.
PurgeCapabilities Nvme(std::uint16_t oacs, std::uint32_t sanicap, std::uint8_t fna,
                       bool withNamespace = true, std::uint32_t nn = 1) {
  PurgeCapabilities caps;
  caps.interface = DriveInterface::Nvme;
  const Bytes id = NvmeIdentifyController(oacs, sanicap, fna, nn);
  caps.nvmeController = ParseNvmeController(id.data(), id.size());
  if (withNamespace) {
    // Every case uses the same namespace image; leaving it out with withNamespace = false is what
    // removes the Format actions in the rows below.
    const Bytes ns = NvmeIdentifyNamespace(0x200000, 0, 0x00, 0x01, {9});
    caps.nvmeNamespace = ParseNvmeNamespace(ns.data(), ns.size());
    caps.nvmeNamespaceId = 1;
  }
  return caps;
}

// QEMU's emulated NVMe controller: Format (and Namespace Management), no
// Sanitize, FNA 0. It accepts a Format with SES 2 all the same.
PurgeCapabilities Qemu() { return Nvme(0x000A, 0x00000000, 0x00); }

// Each argument sets the IDENTIFY word it is named after; caps.ata is left empty only if the parse
// fails.
PurgeCapabilities Ata(std::uint16_t w128, std::uint16_t w59 = 0, std::uint16_t w89 = 0,
                      std::uint16_t w90 = 0) {
  PurgeCapabilities caps;
  caps.interface = DriveInterface::Ata;
  const fixtures::AtaWords id = AtaIdentify(w128, w59, w89, w90);
  caps.ata = ParseAtaIdentity(id.data(), id.size());
  return caps;
}

// Joins names with commas and no spaces, in the order OfferedActions returns them, so the expected
// strings check that order too.
std::string Names(const std::vector<PurgeAction>& actions) {
  std::string out;
  for (PurgeAction a : actions) {
    if (!out.empty()) out += ",";
    out += PurgeActionName(a);
  }
  return out;
}

// True when any note contains the fragment, so tests can match part of a long sentence.
bool HasNote(const PurgeCapabilities& caps, const std::string& part) {
  for (const std::string& note : StateNotes(caps)) {
    if (note.find(part) != std::string::npos) return true;
  }
  return false;
}

// Used only in SCOPED_TRACE, to print every note, one per line, when an expectation fails.
std::string AllNotes(const PurgeCapabilities& caps) {
  std::string out;
  for (const std::string& note : StateNotes(caps)) out += note + "\n";
  return out;
}

TEST(OfferedActions, Nvme) {
  // In these rows OACS 0002h is Format NVM support, SANICAP bits 0-2 are crypto, block and
  // overwrite, and FNA 04h is crypto erase by Format. FNA offers nothing without Format, and FNA
  // 03h without bit 2 gives no format-crypto. The Format actions need the namespace's Identify
  // data; the Sanitize actions do not.
  const struct {
    const char* what;
    PurgeCapabilities caps;
    const char* offered;
  } rows[] = {
      {"QEMU: Format, FNA 0, no Sanitize", Qemu(), "format-erase"},
      {"Format with FNA crypto", Nvme(0x0002, 0, 0x04), "format-crypto,format-erase"},
      {"FNA crypto without Format", Nvme(0x0000, 0, 0x04), ""},
      {"FNA format-all only", Nvme(0x0002, 0, 0x03), "format-erase"},
      {"Sanitize block only", Nvme(0x0000, 0x00000002, 0x00), "sanitize-block"},
      {"Sanitize crypto and Format", Nvme(0x0002, 0x00000001, 0x00),
       "sanitize-crypto,format-erase"},
      {"everything", Nvme(0x0002, 0x00000007, 0x07),
       "sanitize-crypto,sanitize-block,sanitize-overwrite,format-crypto,format-erase"},
      {"NDI and NODMMAS alone", Nvme(0x0000, 0xE0000000, 0x07), ""},
      {"Format without the namespace's data", Nvme(0x0002, 0x00000002, 0x04, false),
       "sanitize-block"},
      {"nothing", Nvme(0x0000, 0, 0), ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(Names(OfferedActions(r.caps)), r.offered);
  }
  // Without the controller's Identify data nothing is offered, even though the namespace data is
  // still present, and a note names the missing data.
  PurgeCapabilities noController = Qemu();
  noController.nvmeController.reset();
  EXPECT_EQ(Names(OfferedActions(noController)), "");
  EXPECT_TRUE(HasNote(noController, "Identify data could not be read"));
}

TEST(OfferedActions, Ata) {
  const struct {
    const char* what;
    PurgeCapabilities caps;
    const char* offered;
  } rows[] = {
      {"security, enhanced", Ata(0x0021), "security-erase-enhanced,security-erase"},
      {"security, normal only", Ata(0x0001), "security-erase"},
      {"no security", Ata(0x0000), ""},
      {"frozen", Ata(0x0029), ""},
      {"locked", Ata(0x0027), ""},
      {"count expired", Ata(0x0031), ""},
      {"enabled, unlocked", Ata(0x0023), "security-erase-enhanced,security-erase"},
      {"frozen, with sanitize", Ata(0x0029, 0xF000),
       "sanitize-crypto,sanitize-block,sanitize-overwrite"},
      {"sanitize overwrite and security", Ata(0x0021, 0x5000),
       "sanitize-overwrite,security-erase-enhanced,security-erase"},
      {"locked, with sanitize", Ata(0x0027, 0xF000), ""},
      {"sanitize action bits without the feature set bit", Ata(0x0000, 0xE000), ""},
      {"sanitize feature set without actions", Ata(0x0000, 0x1000), ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(Names(OfferedActions(r.caps)), r.offered);
  }
}

TEST(OfferedActions, AtaIdentifyFailingItsChecksumOffersNothing) {
  PurgeCapabilities caps;
  caps.interface = DriveInterface::Ata;
  fixtures::AtaWords id = AtaIdentify(0x0021, 0xF000);
  // Byte 300 is word 150, not word 128 or 59, so every security and sanitize bit stays as it was
  // and only the failed checksum can empty the offer.
  id.bytes.b[300] ^= 0xFF;  // after the checksum
  caps.ata = ParseAtaIdentity(id.data(), id.size());
  ASSERT_TRUE(caps.ata);
  ASSERT_FALSE(caps.ata->checksumValid);
  EXPECT_EQ(Names(OfferedActions(caps)), "");
  EXPECT_TRUE(HasNote(caps, "fails its checksum"));
  // The refusal is the general no-purge text, then the checksum note after a colon.
  const PurgeChoice choice = ChoosePurge(caps, std::nullopt, "/dev/sda");
  EXPECT_FALSE(choice.action);
  EXPECT_EQ(choice.refusal,
            "/dev/sda: the drive offers no firmware purge (ata): the drive's IDENTIFY DEVICE data "
            "fails its checksum (word 255): nothing it advertises is trusted");
}

TEST(OfferedActions, Scsi) {
  PurgeCapabilities caps;
  caps.interface = DriveInterface::Scsi;
  EXPECT_EQ(Names(OfferedActions(caps)), "");  // no answer
  caps.scsiOverwrite = true;
  caps.scsiBlock = false;
  caps.scsiCrypto = true;
  EXPECT_EQ(Names(OfferedActions(caps)), "sanitize-crypto,sanitize-overwrite");
  // All three flags now hold false: the drive answered and supports none, which gives a different
  // note from the untouched caps above.
  caps.scsiOverwrite = false;
  caps.scsiCrypto = false;
  EXPECT_EQ(Names(OfferedActions(caps)), "");
  EXPECT_TRUE(HasNote(caps, "SANITIZE not offered: the drive supports none"));
  caps.scsiBlock = true;
  EXPECT_EQ(Names(OfferedActions(caps)), "sanitize-block");
}

TEST(OfferedActions, OnlyTheInterfacesOwnDataCounts) {
  PurgeCapabilities caps = Ata(0x0021, 0xF000);
  caps.interface = DriveInterface::Nvme;  // ATA data on an NVMe drive: not read
  EXPECT_EQ(Names(OfferedActions(caps)), "");
  caps.interface = DriveInterface::Unknown;
  EXPECT_EQ(Names(OfferedActions(caps)), "");
  EXPECT_TRUE(HasNote(caps, "interface is not known"));
  caps = Qemu();
  // On an NVMe drive scsiBlock is ignored as well, and the offer stays QEMU's format-erase alone.
  caps.scsiBlock = true;
  EXPECT_EQ(Names(OfferedActions(caps)), "format-erase");
}

TEST(OfferedActions, NotAskedOffersNothing) {
  PurgeCapabilities caps = Ata(0x0021, 0xF000);
  // notAsked outweighs everything else: a block that would offer every ATA action offers none, and
  // StateNotes returns that one reason and nothing more.
  caps.notAsked = "the USB bridge drops ATA pass-through";
  EXPECT_EQ(Names(OfferedActions(caps)), "");
  EXPECT_EQ(StateNotes(caps),
            std::vector<std::string>{"the drive could not be asked: the USB bridge drops ATA "
                                     "pass-through"});
}

TEST(DriveInterfaces, Names) {
  // These names appear in parentheses in ChoosePurge's refusals, as in (nvme) and (ata) below.
  EXPECT_STREQ(DriveInterfaceName(DriveInterface::Nvme), "nvme");
  EXPECT_STREQ(DriveInterfaceName(DriveInterface::Ata), "ata");
  EXPECT_STREQ(DriveInterfaceName(DriveInterface::Scsi), "scsi");
  EXPECT_STREQ(DriveInterfaceName(DriveInterface::Unknown), "unknown");
}

// ---- StateNotes -----------------------------------------------------------

TEST(StateNotes, AtaSecurityStates) {
  // 0029h is supported, frozen and enhanced. The frozen note must say how to clear the freeze and
  // must not read as a lock; word 59 is zero, so the no-SANITIZE note appears too.
  const PurgeCapabilities frozen = Ata(0x0029);
  SCOPED_TRACE(AllNotes(frozen));
  EXPECT_TRUE(HasNote(frozen, "security frozen"));
  EXPECT_TRUE(HasNote(frozen, "power-cycled"));
  EXPECT_TRUE(HasNote(frozen, "suspend and resume"));
  EXPECT_TRUE(HasNote(frozen, "re-plug"));
  EXPECT_FALSE(HasNote(frozen, "security locked"));
  EXPECT_TRUE(HasNote(frozen, "SANITIZE not offered"));

  // 0027h is locked, 0031h count expired, 0023h enabled but unlocked; each gets its own note.
  EXPECT_TRUE(HasNote(Ata(0x0027), "security locked"));
  EXPECT_TRUE(HasNote(Ata(0x0027), "unlocked with that password"));
  EXPECT_FALSE(HasNote(Ata(0x0027), "security frozen"));
  EXPECT_TRUE(HasNote(Ata(0x0031), "security count expired"));
  EXPECT_TRUE(HasNote(Ata(0x0023), "security enabled: the drive has a user password set"));
  EXPECT_TRUE(HasNote(Ata(0x0001), "no enhanced security erase"));
  EXPECT_FALSE(HasNote(Ata(0x0021), "no enhanced security erase"));
  // Word 59 1000h has the feature set but no action, which gets its own note; 9000h adds block
  // erase and the note goes away.
  EXPECT_TRUE(HasNote(Ata(0x0000), "does not support the ATA security feature set"));
  EXPECT_TRUE(HasNote(Ata(0x0001, 0x1000), "SANITIZE not offered: the drive advertises no"));
  EXPECT_FALSE(HasNote(Ata(0x0001, 0x9000), "SANITIZE not offered"));

  // Default caps with the ATA interface and no parsed data: the note says the data could not be
  // read instead of listing states.
  PurgeCapabilities unread;
  unread.interface = DriveInterface::Ata;
  EXPECT_TRUE(HasNote(unread, "IDENTIFY DEVICE data could not be read"));
}

TEST(StateNotes, AtaEraseEstimates) {
  // Word 89 003Ch is the older form, 3Ch × 2 = 120 minutes; word 90 80FFh is the extended form,
  // FFh × 2 = 510. Zero words give no estimate note at all.
  const PurgeCapabilities caps = Ata(0x0021, 0, 0x003C, 0x80FF);
  SCOPED_TRACE(AllNotes(caps));
  EXPECT_TRUE(HasNote(caps, "the drive estimates a security erase at 120 minutes"));
  EXPECT_TRUE(HasNote(caps, "the drive estimates an enhanced security erase at 510 minutes"));
  EXPECT_TRUE(HasNote(Ata(0x0021, 0, 0x00FF), "a security erase at more than 508 minutes"));
  EXPECT_TRUE(
      HasNote(Ata(0x0021, 0, 0, 0xFFFF), "an enhanced security erase at more than 65532 minutes"));
  EXPECT_TRUE(HasNote(Ata(0x0021, 0, 0x0001), "at 2 minutes"));
  EXPECT_FALSE(HasNote(Ata(0x0021), "estimates"));
}

TEST(StateNotes, NvmeNamespacesReached) {
  // FNA bit 0 (01h or 03h) makes a Format reach every namespace; bit 1 alone (02h) does so for the
  // secure erase only; FNA 0 keeps a Format in this namespace. The count is nn, singular for 1.
  SCOPED_TRACE(AllNotes(Nvme(0x0002, 0, 0x01, true, 4)));
  EXPECT_TRUE(HasNote(Nvme(0x0002, 0, 0x01, true, 4),
                      "a Format reaches every namespace of the controller (4 namespaces)"));
  EXPECT_TRUE(HasNote(Nvme(0x0002, 0, 0x03, true, 1),
                      "a Format reaches every namespace of the controller (1 namespace)"));
  EXPECT_TRUE(HasNote(Nvme(0x0002, 0, 0x02, true, 2),
                      "a Format's secure erase reaches every namespace of the controller (2 "
                      "namespaces)"));
  EXPECT_TRUE(HasNote(Qemu(), "a Format reaches this namespace only"));
  EXPECT_TRUE(HasNote(Qemu(), "does not support a cryptographic erase by Format NVM"));
  EXPECT_TRUE(HasNote(Qemu(), "Sanitize not offered"));
  EXPECT_FALSE(HasNote(Nvme(0x0002, 0, 0x04), "cryptographic erase"));
  EXPECT_TRUE(HasNote(Nvme(0x0000, 0, 0), "does not support Format NVM"));
  // With FNA 0 and block erase offered, the note says a Sanitize reaches every namespace.
  EXPECT_TRUE(HasNote(Nvme(0x0000, 0x2, 0, true, 3), "a Sanitize reaches every namespace"));
  // SANICAP 20000000h, bit 29, on top of block erase adds the No-Deallocate Inhibited note.
  EXPECT_TRUE(HasNote(Nvme(0x0000, 0x20000002, 0), "No-Deallocate Inhibited"));
  EXPECT_TRUE(HasNote(Nvme(0x0002, 0, 0, false), "namespace's Identify data could not be read"));
}

TEST(StateNotes, NvmeSanitizeLog) {
  // caps.nvmeSanitize holds the Sanitize status log; its estimates are in seconds and are turned
  // into rounded words.
  PurgeCapabilities caps = Nvme(0x0002, 0x00000007, 0x04);
  NvmeSanitizeStatus log;
  log.state = 2;
  log.progress = 0x8000;
  log.estimateCrypto = 30;
  log.estimateBlock = 130;
  log.estimateOverwrite = 9000;
  caps.nvmeSanitize = log;
  SCOPED_TRACE(AllNotes(caps));
  // Progress 8000h out of 10000h is 50%; 130 seconds reads as about 2 minutes, and 9000 as about 2
  // hours 30 minutes.
  EXPECT_TRUE(HasNote(caps, "a Sanitize is in progress (50% done)"));
  EXPECT_TRUE(HasNote(caps, "estimates a Sanitize crypto erase at 30 seconds"));
  EXPECT_TRUE(HasNote(caps, "estimates a Sanitize block erase at about 2 minutes"));
  EXPECT_TRUE(HasNote(caps, "estimates a Sanitize overwrite at about 2 hours 30 minutes"));
  log.state = 3;
  // FFFFFFFFh marks an estimate as not given, so no block-erase time appears; 7200 seconds is
  // shown as 2 hours with no minutes.
  log.estimateBlock = 0xFFFFFFFF;
  log.estimateOverwrite = 7200;
  caps.nvmeSanitize = log;
  EXPECT_TRUE(HasNote(caps, "the last Sanitize failed"));
  EXPECT_FALSE(HasNote(caps, "block erase at"));
  EXPECT_TRUE(HasNote(caps, "a Sanitize overwrite at about 2 hours"));
  // An estimate for an action the controller does not advertise is not shown.
  caps = Nvme(0x0002, 0x00000002, 0x04);
  caps.nvmeSanitize = log;
  EXPECT_FALSE(HasNote(caps, "overwrite at"));
}

TEST(StateNotes, Scsi) {
  PurgeCapabilities caps;
  caps.interface = DriveInterface::Scsi;
  // With no SCSI flag set the drive counts as not answering; once scsiBlock is true, no note is
  // left at all.
  EXPECT_TRUE(HasNote(caps, "does not answer REPORT SUPPORTED OPERATION CODES"));
  caps.scsiBlock = true;
  EXPECT_TRUE(StateNotes(caps).empty());
}

// ---- ChoosePurge ----------------------------------------------------------

TEST(ChoosePurge, QemuOffersFormatEraseOnly) {
  const PurgeCapabilities caps = Qemu();
  EXPECT_EQ(Names(OfferedActions(caps)), "format-erase");

  // No request: the one offered action is chosen and the refusal is empty.
  PurgeChoice c = ChoosePurge(caps, std::nullopt, "/dev/nvme0n1");
  EXPECT_EQ(c.action, PurgeAction::FormatErase);
  EXPECT_EQ(c.refusal, "");

  c = ChoosePurge(caps, PurgeAction::FormatErase, "/dev/nvme0n1");
  EXPECT_EQ(c.action, PurgeAction::FormatErase);

  // QEMU would take a Format with SES 2, but FNA says no crypto erase.
  c = ChoosePurge(caps, PurgeAction::FormatCrypto, "/dev/nvme0n1");
  // A request outside the offer is refused with the list of what is offered, whether it is a near
  // miss like format-crypto or an ATA action on NVMe.
  EXPECT_FALSE(c.action);
  EXPECT_EQ(c.refusal,
            "/dev/nvme0n1: the drive does not offer format-crypto; it offers format-erase");

  c = ChoosePurge(caps, PurgeAction::SecurityErase, "/dev/nvme0n1");
  EXPECT_FALSE(c.action);
  EXPECT_EQ(c.refusal,
            "/dev/nvme0n1: the drive does not offer security-erase; it offers format-erase");
}

TEST(ChoosePurge, StrongestOfferedWhenNoneIsRequested) {
  // With no request the first offered action in PurgeOrder wins: SANICAP 7h gives sanitize-crypto,
  // 6h without the crypto bit gives sanitize-block, and 0 with FNA crypto gives format-crypto.
  EXPECT_EQ(ChoosePurge(Nvme(0x0002, 0x7, 0x4), std::nullopt, "d").action,
            PurgeAction::SanitizeCrypto);
  EXPECT_EQ(ChoosePurge(Nvme(0x0002, 0x6, 0x4), std::nullopt, "d").action,
            PurgeAction::SanitizeBlock);
  EXPECT_EQ(ChoosePurge(Nvme(0x0002, 0x0, 0x4), std::nullopt, "d").action,
            PurgeAction::FormatCrypto);
  EXPECT_EQ(ChoosePurge(Ata(0x0021, 0x5000), std::nullopt, "d").action,
            PurgeAction::SanitizeOverwrite);
  EXPECT_EQ(ChoosePurge(Ata(0x0021), std::nullopt, "d").action, PurgeAction::SecurityEraseEnhanced);
  EXPECT_EQ(ChoosePurge(Ata(0x0001), std::nullopt, "d").action, PurgeAction::SecurityErase);
  // A weaker one when asked for.
  EXPECT_EQ(ChoosePurge(Ata(0x0021, 0xF000), PurgeAction::SecurityErase, "d").action,
            PurgeAction::SecurityErase);
  // A weaker action that is offered is honoured when asked for, with no refusal text.
  EXPECT_EQ(ChoosePurge(Ata(0x0021, 0xF000), PurgeAction::SecurityErase, "d").refusal, "");
}

TEST(ChoosePurge, FrozenAta) {
  const PurgeCapabilities caps = Ata(0x0029);
  // The frozen note's full text, reused in each expected refusal.
  const std::string frozen =
      "security frozen: the drive must be power-cycled (suspend and resume the machine, or "
      "unplug and re-plug the drive) before a security erase";
  PurgeChoice c = ChoosePurge(caps, std::nullopt, "/dev/sda");
  EXPECT_FALSE(c.action);
  // No request and nothing offered: the path, the no-purge phrase with the interface name, then
  // the blocking note after a colon.
  EXPECT_EQ(c.refusal, "/dev/sda: the drive offers no firmware purge (ata): " + frozen);

  c = ChoosePurge(caps, PurgeAction::SecurityEraseEnhanced, "/dev/sda");
  EXPECT_FALSE(c.action);
  // A refused request puts "does not offer" and its name, then a semicolon, before the same
  // no-purge text.
  EXPECT_EQ(c.refusal,
            "/dev/sda: the drive does not offer security-erase-enhanced; the drive offers no "
            "firmware purge (ata): " +
                frozen);

  // Frozen, but with a sanitize: that is what it offers, and why not the rest.
  c = ChoosePurge(Ata(0x0029, 0x9000), PurgeAction::SecurityErase, "/dev/sdb");
  EXPECT_FALSE(c.action);
  // When something else is offered, the refusal names it and puts the blocking note after it in
  // parentheses.
  EXPECT_EQ(c.refusal,
            "/dev/sdb: the drive does not offer security-erase; it offers "
            "sanitize-block (" +
                frozen + ")");
  EXPECT_EQ(ChoosePurge(Ata(0x0029, 0x9000), std::nullopt, "/dev/sdb").action,
            PurgeAction::SanitizeBlock);
}

TEST(ChoosePurge, NothingOffered) {
  PurgeChoice c = ChoosePurge(Nvme(0x0000, 0, 0), std::nullopt, "/dev/nvme1n1");
  EXPECT_FALSE(c.action);
  // Here no note follows the interface name, unlike the frozen, checksum and SCSI refusals.
  EXPECT_EQ(c.refusal, "/dev/nvme1n1: the drive offers no firmware purge (nvme)");

  c = ChoosePurge(Nvme(0x0000, 0, 0), PurgeAction::SanitizeCrypto, "/dev/nvme1n1");
  EXPECT_EQ(c.refusal,
            "/dev/nvme1n1: the drive does not offer sanitize-crypto; the drive offers no firmware "
            "purge (nvme)");

  c = ChoosePurge(Ata(0x0000), std::nullopt, "/dev/sdc");
  EXPECT_EQ(c.refusal, "/dev/sdc: the drive offers no firmware purge (ata)");

  PurgeCapabilities scsi;
  scsi.interface = DriveInterface::Scsi;
  c = ChoosePurge(scsi, std::nullopt, "/dev/sdd");
  // For SCSI with no answer, the note is appended after a colon.
  EXPECT_EQ(c.refusal,
            "/dev/sdd: the drive offers no firmware purge (scsi): the drive does not answer REPORT "
            "SUPPORTED OPERATION CODES: SANITIZE not offered");

  PurgeCapabilities unknown;
  c = ChoosePurge(unknown, std::nullopt, "/tmp/disk.img");
  // Default caps name the interface unknown in the refusal.
  EXPECT_EQ(c.refusal, "/tmp/disk.img: the drive offers no firmware purge (unknown)");

  PurgeCapabilities notAsked;
  notAsked.interface = DriveInterface::Ata;
  notAsked.notAsked = "/dev/sde1 is a partition, not a whole drive";
  c = ChoosePurge(notAsked, std::nullopt, "/dev/sde1");
  EXPECT_FALSE(c.action);
  // notAsked has its own wording, with the reason in parentheses, and a refused request puts the
  // same prefix before it.
  EXPECT_EQ(c.refusal,
            "/dev/sde1: no firmware purge: the drive could not be asked (/dev/sde1 is a "
            "partition, not a whole drive)");
  c = ChoosePurge(notAsked, PurgeAction::SecurityErase, "/dev/sde1");
  EXPECT_EQ(c.refusal,
            "/dev/sde1: the drive does not offer security-erase; no firmware purge: the drive "
            "could not be asked (/dev/sde1 is a partition, not a whole drive)");
}

}  // namespace
}  // namespace blanquet
