/*
 * Turns a block device path into a PurgeDrive that can report what it offers and run firmware
 * purges. OpenPurgeDrive rejects anything that is not a whole block device, then tries NVMe first
 * and SCSI INQUIRY second; each answering drive owns the open descriptor and fills its
 * PurgeCapabilities once, in its constructor, from Identify data, the sanitize log or REPORT
 * SUPPORTED OPERATION CODES. Start sends the command and, for sanitize, returns the first Poll, so
 * callers keep polling while the state is Running. On the ATA path the temporary password chosen
 * by SecurityErase is kept in the drive, so CleanUpAfterFailure and RecordNotes can act on it
 * later.
 */
#include "purge/linux/linux_drive.h"

#include <fcntl.h>
#include <libnvme.h>
#include <linux/fs.h>
#include <scsi/sg_cmds_basic.h>
#include <scsi/sg_pt.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "base/posix/unique_fd.h"
#include "purge/linux/nvme_reach.h"

namespace blanquet {
namespace {

// When the path has no '/', rfind gives npos and npos + 1 wraps to 0, so the whole string comes
// back; "/dev/nvme0n1" gives "nvme0n1".
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Zero-padded uppercase hex with a 0x prefix: Hex(1, 4) gives "0x0001", Hex(0x2F, 1) gives "0x2F",
// since width is a minimum.
std::string Hex(unsigned value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", width, value);
  return text;
}

// A drive that cannot be asked: it offers nothing and says why.
class UnaskedDrive : public PurgeDrive {
 public:
  explicit UnaskedDrive(PurgeCapabilities caps) : caps_(std::move(caps)) {}
  const PurgeCapabilities& Capabilities() const override { return caps_; }
  std::vector<std::string> Reach(PurgeAction) const override { return {}; }
  std::string CommandText(PurgeAction) const override { return std::string(); }
  PurgeStatus Start(PurgeAction) override { return {}; }
  PurgeStatus Poll() override { return {}; }
  std::optional<double> EstimatedSeconds(PurgeAction) const override { return std::nullopt; }
  std::string CleanUpAfterFailure() override { return std::string(); }
  std::vector<std::string> RecordNotes() const override { return {}; }

 private:
  PurgeCapabilities caps_;
};

// Only interface and notAsked are set; every other capability keeps its default, so nothing is
// offered.
std::unique_ptr<PurgeDrive> Unasked(DriveInterface interface, const std::string& why) {
  PurgeCapabilities caps;
  caps.interface = interface;
  caps.notAsked = why;
  return std::make_unique<UnaskedDrive>(std::move(caps));
}

// ---- NVMe ------------------------------------------------------------------

constexpr std::uint32_t kFormatTimeoutMs = 6u * 3600u * 1000u;

class NvmeDrive : public PurgeDrive {
 public:
  // fd_ takes ownership of the descriptor. If Identify Controller fails, nvmeController is never
  // set; if Identify Namespace fails, the controller is cleared again, so a drive with notAsked
  // set carries neither structure. The raw ctrl_ and ns_ stay as members because Start reads FLBAS
  // and DPS from ns_.
  NvmeDrive(std::string path, int fd, std::uint32_t nsid) : path_(std::move(path)), fd_(fd) {
    caps_.interface = DriveInterface::Nvme;
    caps_.nvmeNamespaceId = nsid;
    int status = nvme_identify_ctrl(fd_.get(), &ctrl_);
    if (status != 0) {
      caps_.notAsked = "it did not answer Identify Controller (" + StatusText(status) + ")";
      return;
    }
    caps_.nvmeController =
        ParseNvmeController(reinterpret_cast<const std::uint8_t*>(&ctrl_), sizeof ctrl_);
    status = nvme_identify_ns(fd_.get(), nsid, &ns_);
    if (status != 0) {
      caps_.notAsked = "it did not answer Identify Namespace (" + StatusText(status) + ")";
      caps_.nvmeController.reset();
      return;
    }
    caps_.nvmeNamespace =
        ParseNvmeNamespace(reinterpret_cast<const std::uint8_t*>(&ns_), sizeof ns_);
    // The sanitize log, with the drive's estimates, where Sanitize is offered.
    const NvmeController& c = *caps_.nvmeController;
    // The log is read only when at least one sanitize action is advertised; otherwise nvmeSanitize
    // stays empty and EstimatedSeconds gives nothing.
    if (c.sanitizeCrypto || c.sanitizeBlock || c.sanitizeOverwrite) {
      nvme_sanitize_log_page log{};
      if (nvme_get_log_sanitize(fd_.get(), false, &log) == 0) {
        caps_.nvmeSanitize =
            ParseNvmeSanitizeStatus(reinterpret_cast<const std::uint8_t*>(&log), sizeof log);
      }
    }
  }

  const PurgeCapabilities& Capabilities() const override { return caps_; }

  // Assumes the controller was parsed. Sanitize always reaches the whole subsystem; Format does
  // too when either FNA bit says it acts on all namespaces; otherwise only this namespace's device
  // is affected.
  std::vector<std::string> Reach(PurgeAction action) const override {
    const NvmeController& c = *caps_.nvmeController;
    const bool everyNamespace =
        IsSanitize(action) || c.formatAllNamespaces || c.secureEraseAllNamespaces;
    if (!everyNamespace) return {path_};
    return NamespacesOfSubsystem("/sys/block", BaseName(path_));
  }

  std::string CommandText(PurgeAction action) const override {
    if (IsSanitize(action)) {
      return "NVMe Sanitize, SANACT " + std::to_string(SanitizeAction(action)) +
             (action == PurgeAction::SanitizeOverwrite ? ", one pass of zeros" : "") +
             ", whole NVM subsystem";
    }
    // LBAF falls back to 0 only in the text; Start itself dereferences nvmeNamespace.
    return "NVMe Format NVM, NSID " + std::to_string(caps_.nvmeNamespaceId) + ", SES " +
           std::to_string(SecureErase(action)) + ", LBAF " +
           std::to_string(caps_.nvmeNamespace ? caps_.nvmeNamespace->formatIndex : 0) +
           " (the format in use)";
  }

  PurgeStatus Start(PurgeAction action) override {
    if (IsSanitize(action)) {
      nvme_sanitize_nvm_args args{};
      args.args_size = sizeof args;
      args.fd = fd_.get();
      // The overwrite is described as one pass (owpass 1) with pattern 0, matching CommandText's
      // "one pass of zeros"; owpass stays 0 for block and crypto.
      args.timeout = 0;
      args.sanact = static_cast<nvme_sanitize_sanact>(SanitizeAction(action));
      args.owpass = action == PurgeAction::SanitizeOverwrite ? 1 : 0;
      args.ovrpat = 0;
      const int status = nvme_sanitize_nvm(&args);
      if (status != 0) return Answer(status);
      // A successful submission only means the sanitize was accepted; reading the log at once
      // gives the first Running or finished status.
      return Poll();
    }
    // The format index is split into LBAF's low four bits and LBAFU's upper two: index 18 (0x12)
    // gives lbaf 2, lbafu 1, so the namespace is reformatted with the LBA format it already uses.
    const std::uint8_t index = caps_.nvmeNamespace->formatIndex;
    nvme_format_nvm_args args{};
    args.args_size = sizeof args;
    args.fd = fd_.get();
    args.timeout = kFormatTimeoutMs;
    args.nsid = caps_.nvmeNamespaceId;
    // The namespace keeps its format, metadata and protection settings.
    args.mset = static_cast<nvme_cmd_format_mset>((ns_.flbas >> 4) & 1);
    args.pi = static_cast<nvme_cmd_format_pi>(ns_.dps & 7);
    args.pil = static_cast<nvme_cmd_format_pil>((ns_.dps >> 3) & 1);
    args.ses = static_cast<nvme_cmd_format_ses>(SecureErase(action));
    args.lbaf = index & 0xF;
    args.lbafu = (index >> 4) & 3;
    const int status = nvme_format_nvm(&args);
    // Whatever the page cache held of the namespace is stale now.
    ::ioctl(fd_.get(), BLKFLSBUF, 0);
    return Answer(status);
  }

  // Used both after Start and for each later poll; it relies on the log's SSTAT only, not on the
  // original command's status.
  PurgeStatus Poll() override {
    nvme_sanitize_log_page log{};
    const int status = nvme_get_log_sanitize(fd_.get(), false, &log);
    if (status != 0) {
      PurgeStatus failed = Answer(status);
      failed.text = "the sanitize status log could not be read (" + failed.text + ")";
      return failed;
    }
    const std::optional<NvmeSanitizeStatus> parsed =
        ParseNvmeSanitizeStatus(reinterpret_cast<const std::uint8_t*>(&log), sizeof log);
    PurgeStatus out;
    // With an unparsable log the code reads "0x0" and the default Failed state with empty text is
    // returned.
    out.code = "NVMe sanitize status " + Hex(parsed ? parsed->state : 0, 1);
    if (!parsed) return out;
    // States 1 and 4 are success (4 is without deallocation); 2 is running, with progress 32768
    // giving 0.5; 0 (never sanitized) and 3 (failed) fall to the default and stay Failed.
    switch (parsed->state) {
      case 1:
      case 4:
        out.state = PurgeStatus::State::Succeeded;
        out.text = "the sanitize completed";
        break;
      case 2:
        out.state = PurgeStatus::State::Running;
        out.fraction = parsed->progress / 65536.0;
        out.text = "sanitizing";
        break;
      default:
        out.text = "the sanitize failed (status " + std::to_string(parsed->state) + ")";
        break;
    }
    return out;
  }

  // Only sanitize has an NVMe estimate here; Format actions always give nothing. FFFFFFFFh is the
  // log's "no estimate" value.
  std::optional<double> EstimatedSeconds(PurgeAction action) const override {
    if (!IsSanitize(action) || !caps_.nvmeSanitize) return std::nullopt;
    const NvmeSanitizeStatus& log = *caps_.nvmeSanitize;
    const std::uint32_t seconds = action == PurgeAction::SanitizeCrypto  ? log.estimateCrypto
                                  : action == PurgeAction::SanitizeBlock ? log.estimateBlock
                                                                         : log.estimateOverwrite;
    if (seconds == 0xFFFFFFFF) return std::nullopt;
    return seconds;
  }

  std::string CleanUpAfterFailure() override { return std::string(); }
  std::vector<std::string> RecordNotes() const override { return {}; }

 private:
  static bool IsSanitize(PurgeAction action) {
    return action == PurgeAction::SanitizeBlock || action == PurgeAction::SanitizeCrypto ||
           action == PurgeAction::SanitizeOverwrite;
  }
  // Produces SANACT: 2 block erase, 3 overwrite, 4 crypto erase, the last also for any
  // non-sanitize action, so callers check IsSanitize first.
  static int SanitizeAction(PurgeAction action) {
    return action == PurgeAction::SanitizeBlock       ? 2
           : action == PurgeAction::SanitizeOverwrite ? 3
                                                      : 4;
  }
  // SES 2 is crypto erase, 1 user data erase; every other action is treated as a user data erase.
  static int SecureErase(PurgeAction action) { return action == PurgeAction::FormatCrypto ? 2 : 1; }

  // libnvme's answer: 0, the NVMe status (above 0), or -1 with errno.
  static std::string StatusText(int status) {
    // errno is read here and again in Answer, so nothing between libnvme's failure and these calls
    // may change it.
    if (status < 0) return std::strerror(errno);
    // Masks to SCT and SC (bits 10:0), dropping CRD, More and DNR before the lookup.
    return NvmeStatusText(static_cast<std::uint16_t>(status & 0x7FF));
  }
  static PurgeStatus Answer(int status) {
    PurgeStatus out;
    if (status == 0) {
      out.state = PurgeStatus::State::Succeeded;
      out.code = "NVMe status 0x0000";
      out.text = "success";
      return out;
    }
    out.state = PurgeStatus::State::Failed;
    out.text = StatusText(status);
    // A negative status reports errno; a positive one is printed as four hex digits, e.g. 0x0002.
    out.code = status < 0 ? "errno " + std::to_string(errno) : "NVMe status " + Hex(status, 4);
    return out;
  }

  std::string path_;
  UniqueFd fd_;
  PurgeCapabilities caps_;
  nvme_id_ctrl ctrl_{};
  nvme_id_ns ns_{};
};

// ---- SCSI and ATA --------------------------------------------------------

// One SCSI command and what came back.
struct ScsiAnswer {
  // Starts as an OS error with osError 0, which is what comes back when the pass-through object
  // cannot be created.
  int category = SCSI_PT_RESULT_OS_ERR;
  int osError = 0;
  int transportError = 0;
  std::vector<std::uint8_t> sense;
  bool good() const { return category == SCSI_PT_RESULT_GOOD; }
};

enum class Direction { None, In, Out };

// Wraps one sg_pt round trip: sense lands in a 64-byte local buffer and is copied out, so the
// answer owns it after the object is destroyed. The data buffer is attached only for In or Out.
ScsiAnswer SendScsi(int fd, const std::uint8_t* cdb, int cdbLength, Direction direction,
                    std::uint8_t* data, int dataLength, int timeoutSeconds) {
  ScsiAnswer answer;
  struct sg_pt_base* pt = construct_scsi_pt_obj();
  if (!pt) return answer;
  std::uint8_t sense[64] = {};
  set_scsi_pt_cdb(pt, cdb, cdbLength);
  set_scsi_pt_sense(pt, sense, sizeof sense);
  if (direction == Direction::In) set_scsi_pt_data_in(pt, data, dataLength);
  if (direction == Direction::Out) set_scsi_pt_data_out(pt, data, dataLength);
  const int result = do_scsi_pt(pt, fd, timeoutSeconds, 0);
  // A negative result from do_scsi_pt is a negated errno; the category then stays OS error.
  if (result < 0) {
    answer.osError = -result;
  } else {
    answer.category = get_scsi_pt_result_category(pt);
    answer.osError = get_scsi_pt_os_err(pt);
    answer.transportError = get_scsi_pt_transport_err(pt);
    const int senseLength = get_scsi_pt_sense_len(pt);
    // Keeps only as many sense bytes as the device returned, capped at the 64 the buffer holds.
    answer.sense.assign(sense, sense + std::min<int>(senseLength, sizeof sense));
  }
  destruct_scsi_pt_obj(pt);
  return answer;
}

std::string AnswerText(const ScsiAnswer& answer) {
  // Parses without the ATA pass-through flag, so fixed-format sense is read for key/ASC/ASCQ only;
  // AnswerCode parses with it to include the ATA registers.
  if (answer.category == SCSI_PT_RESULT_SENSE) {
    if (const std::optional<SenseData> sense =
            ParseSense(answer.sense.data(), answer.sense.size())) {
      return SenseText(*sense);
    }
    return "CHECK CONDITION without readable sense data";
  }
  if (answer.category == SCSI_PT_RESULT_OS_ERR) return std::strerror(answer.osError);
  if (answer.category == SCSI_PT_RESULT_TRANSPORT_ERR) {
    return "a transport error (host status " + Hex(answer.transportError, 2) + ")";
  }
  if (answer.category == SCSI_PT_RESULT_STATUS) return "an unexpected SCSI status";
  return "good";
}

// Unlike AnswerText, sense is read whenever it parses, regardless of category, and the ATA status
// and error registers are appended when they came back.
std::string AnswerCode(const ScsiAnswer& answer) {
  if (answer.category == SCSI_PT_RESULT_GOOD) return "SCSI GOOD";
  if (const std::optional<SenseData> sense =
          ParseSense(answer.sense.data(), answer.sense.size(), true)) {
    std::string code =
        "sense " + Hex(sense->key, 1) + "/" + Hex(sense->asc, 2) + "/" + Hex(sense->ascq, 2);
    if (sense->ata) {
      code += " ATA status " + Hex(sense->ata->status, 2) + " error " + Hex(sense->ata->error, 2);
    }
    return code;
  }
  if (answer.category == SCSI_PT_RESULT_OS_ERR) return "errno " + std::to_string(answer.osError);
  return "SCSI result category " + std::to_string(answer.category);
}

// Time limits: a command that answers at once, and one the drive works on.
constexpr int kQuickSeconds = 20;
// Twelve hours (43,200 s), the floor for SECURITY ERASE UNIT, which blocks until the erase ends.
constexpr int kLongSeconds = 12 * 3600;

class ScsiAtaDrive : public PurgeDrive {
 public:
  // The ata flag comes from the INQUIRY vendor in OpenPurgeDrive; it picks IDENTIFY DEVICE or the
  // SCSI SANITIZE support queries, and caps_.interface keeps the choice for Start, Poll and
  // CommandText.
  ScsiAtaDrive(std::string path, int fd, bool ata) : path_(std::move(path)), fd_(fd) {
    caps_.interface = ata ? DriveInterface::Ata : DriveInterface::Scsi;
    if (ata) {
      AskAta();
    } else {
      AskScsi();
    }
  }

  const PurgeCapabilities& Capabilities() const override { return caps_; }
  // A SCSI or ATA command reaches only this device.
  std::vector<std::string> Reach(PurgeAction) const override { return {path_}; }

  std::string CommandText(PurgeAction action) const override {
    switch (action) {
      case PurgeAction::SecurityErase:
      case PurgeAction::SecurityEraseEnhanced:
        return std::string(
                   "ATA SECURITY SET PASSWORD (user, temporary), SECURITY ERASE PREPARE, "
                   "SECURITY ERASE UNIT (") +
               (action == PurgeAction::SecurityEraseEnhanced ? "enhanced" : "normal") + ")";
      default:
        break;
    }
    // Any action other than crypto or block erase is described as the overwrite, which is what
    // Start sends for it.
    const char* which = action == PurgeAction::SanitizeCrypto  ? "crypto"
                        : action == PurgeAction::SanitizeBlock ? "block erase"
                                                               : "overwrite, one pass of zeros";
    if (caps_.interface == DriveInterface::Ata) {
      return std::string("ATA SANITIZE DEVICE (") +
             (action == PurgeAction::SanitizeCrypto ? "CRYPTO SCRAMBLE EXT" : which) + ")";
    }
    return std::string("SCSI SANITIZE (") + which + ", IMMED)";
  }

  PurgeStatus Start(PurgeAction action) override {
    if (action == PurgeAction::SecurityErase || action == PurgeAction::SecurityEraseEnhanced) {
      return SecurityErase(action == PurgeAction::SecurityEraseEnhanced);
    }
    if (caps_.interface == DriveInterface::Ata) {
      const std::uint16_t feature = action == PurgeAction::SanitizeCrypto  ? 0x0011
                                    : action == PurgeAction::SanitizeBlock ? 0x0012
                                                                           : 0x0014;
      // Pattern 0 and the default single pass with no inversion; only the feature differs between
      // the three actions.
      const ScsiAnswer answer = Ata(AtaSanitize(feature, 0), nullptr, kQuickSeconds);
      if (!answer.good()) return Failed(answer, "SANITIZE DEVICE was refused");
      return Poll();
    }
    const std::uint8_t serviceAction = action == PurgeAction::SanitizeCrypto ? kScsiSanitizeCrypto
                                       : action == PurgeAction::SanitizeBlock
                                           ? kScsiSanitizeBlock
                                           : kScsiSanitizeOverwrite;
    std::vector<std::uint8_t> list;
    // Overwrite sends one pass of a four-byte zero pattern; block and crypto send no parameter
    // list, so the length is 0 and no data moves.
    if (serviceAction == kScsiSanitizeOverwrite) list = ScsiSanitizeOverwriteList(1, {0, 0, 0, 0});
    const auto cdb = ScsiSanitize(serviceAction, static_cast<std::uint16_t>(list.size()));
    const ScsiAnswer answer =
        SendScsi(fd_.get(), cdb.data(), cdb.size(), list.empty() ? Direction::None : Direction::Out,
                 list.data(), static_cast<int>(list.size()), kQuickSeconds);
    if (!answer.good()) return Failed(answer, "SANITIZE was refused");
    return Poll();
  }

  // Neither path recalls which action was started; each asks the drive for its current sanitize
  // state.
  PurgeStatus Poll() override {
    if (caps_.interface == DriveInterface::Ata) {
      // The answer is not checked for GOOD: with CK_COND the registers come back as sense data, so
      // the command's state is read from there.
      const ScsiAnswer answer = Ata(AtaSanitizeStatus(), nullptr, kQuickSeconds);
      const std::optional<SenseData> sense =
          ParseSense(answer.sense.data(), answer.sense.size(), true);
      std::optional<AtaSanitizeState> state;
      if (sense && sense->ata) state = ParseAtaSanitizeStatus(*sense->ata);
      PurgeStatus out;
      out.code = AnswerCode(answer);
      if (!state) {
        // Fixed-format sense drops COUNT 15:8, where the state lies.
        out.text = "the drive's sanitize status could not be read";
        return out;
      }
      // In progress is checked first, then failure, then completion; a drive reporting none of
      // these is left Failed with its own message.
      if (state->inProgress) {
        out.state = PurgeStatus::State::Running;
        out.fraction = state->progress / 65536.0;
        out.text = "sanitizing";
      } else if (state->failed) {
        out.text = "the sanitize failed (" + AtaSanitizeReasonText(state->reason) + ")";
      } else if (state->completedWithoutError) {
        out.state = PurgeStatus::State::Succeeded;
        out.text = "the sanitize completed";
      } else {
        out.text = "the drive does not say the sanitize completed";
      }
      return out;
    }
    // REQUEST SENSE with a 252-byte allocation; the sense of the last sanitize shows whether it is
    // still running.
    const std::uint8_t cdb[6] = {0x03, 0, 0, 0, 252, 0};  // REQUEST SENSE
    std::uint8_t data[252] = {};
    const ScsiAnswer answer =
        SendScsi(fd_.get(), cdb, sizeof cdb, Direction::In, data, sizeof data, kQuickSeconds);
    PurgeStatus out;
    if (!answer.good()) return Failed(answer, "REQUEST SENSE failed");
    const std::optional<SenseData> sense = ParseSense(data, sizeof data);
    out.code =
        sense ? "sense " + Hex(sense->key, 1) + "/" + Hex(sense->asc, 2) + "/" + Hex(sense->ascq, 2)
              : "sense none";
    // Only the sense the code treats as sanitize in progress (key 2, ASC/ASCQ 04h/1Bh) counts as
    // Running, and ASC/ASCQ 31h/03h as failure; any other answer, including none, counts as
    // completed.
    if (sense && sense->key == 0x2 && sense->asc == 0x04 && sense->ascq == 0x1B) {
      out.state = PurgeStatus::State::Running;
      if (sense->progress) out.fraction = *sense->progress / 65536.0;
      out.text = "sanitizing";
    } else if (sense && sense->asc == 0x31 && sense->ascq == 0x03) {
      out.text = "the sanitize failed (" + SenseText(*sense) + ")";
    } else {
      out.state = PurgeStatus::State::Succeeded;
      out.text = "the sanitize completed";
    }
    return out;
  }

  // Only the security erases have an ATA estimate; e.g. 30 minutes from IDENTIFY gives 1800 s.
  // Word values of 0 give nothing, and the "more than" flags are not used.
  std::optional<double> EstimatedSeconds(PurgeAction action) const override {
    if (!caps_.ata) return std::nullopt;
    unsigned minutes = 0;
    if (action == PurgeAction::SecurityErase) minutes = caps_.ata->normalEraseMinutes;
    if (action == PurgeAction::SecurityEraseEnhanced) minutes = caps_.ata->enhancedEraseMinutes;
    if (minutes == 0) return std::nullopt;
    return minutes * 60.0;
  }

  std::string CleanUpAfterFailure() override {
    // Empty password_ means SET PASSWORD never succeeded, so there is nothing to undo.
    if (password_.empty()) return std::string();
    auto block = AtaPasswordBlock(password_, false);
    const ScsiAnswer answer = Ata(AtaSecurityDisablePassword(), block.data(), kQuickSeconds);
    const std::optional<AtaIdentity> now = Identify();
    // Success needs both the DISABLE PASSWORD answer and a fresh IDENTIFY showing security off; if
    // either is missing, the password is reported instead.
    if (answer.good() && now && !now->securityEnabled) {
      return "The temporary password was removed: the drive's security is off and it is not "
             "locked.";
    }
    return "The drive may be left with the user password \"" + password_ +
           "\": it will lock at its next power-on until that password is given to SECURITY "
           "UNLOCK or SECURITY DISABLE PASSWORD.";
  }

  // The password stays in password_ after a successful erase as well, so it is always noted once
  // set.
  std::vector<std::string> RecordNotes() const override {
    if (password_.empty()) return {};
    return {"ATA user password set for the erase: \"" + password_ +
            "\" (temporary; the master password was not used)"};
  }

 private:
  // Every ATA data command here moves exactly one 512-byte block, so the transfer length is 512
  // whenever there is a direction.
  ScsiAnswer Ata(const AtaCommand& command, std::uint8_t* block, int timeoutSeconds) {
    const auto cdb = AtaPassThrough16(command);
    const Direction direction = command.data == AtaCommand::Data::In    ? Direction::In
                                : command.data == AtaCommand::Data::Out ? Direction::Out
                                                                        : Direction::None;
    return SendScsi(fd_.get(), cdb.data(), cdb.size(), direction, block,
                    direction == Direction::None ? 0 : 512, timeoutSeconds);
  }

  // On failure the reason is saved in lastAnswer_ for AskAta's message; a short or invalid
  // identify block gives nothing via ParseAtaIdentity.
  std::optional<AtaIdentity> Identify() {
    std::uint8_t data[512] = {};
    const ScsiAnswer answer = Ata(AtaIdentifyDevice(), data, kQuickSeconds);
    if (!answer.good()) {
      lastAnswer_ = AnswerText(answer);
      return std::nullopt;
    }
    return ParseAtaIdentity(data, sizeof data);
  }

  void AskAta() {
    caps_.ata = Identify();
    if (!caps_.ata) {
      caps_.notAsked = "it did not answer IDENTIFY DEVICE through ATA PASS-THROUGH (" +
                       lastAnswer_ + "); a USB bridge may not pass the command on";
    }
  }

  // Queries support for SANITIZE (48h) with service actions overwrite, block erase and crypto,
  // each stored in its slot. One failed query resets all three slots, so no partial answers
  // survive.
  void AskScsi() {
    std::optional<bool>* slots[] = {&caps_.scsiOverwrite, &caps_.scsiBlock, &caps_.scsiCrypto};
    const std::uint8_t actions[] = {kScsiSanitizeOverwrite, kScsiSanitizeBlock,
                                    kScsiSanitizeCrypto};
    for (int i = 0; i < 3; ++i) {
      std::uint8_t data[64] = {};
      const auto cdb = ScsiReportOneCommand(0x48, actions[i], sizeof data);
      const ScsiAnswer answer = SendScsi(fd_.get(), cdb.data(), cdb.size(), Direction::In, data,
                                         sizeof data, kQuickSeconds);
      if (!answer.good()) {
        // The drive does not report its commands: nothing is known, nothing offered.
        caps_.notAsked =
            "it does not answer REPORT SUPPORTED OPERATION CODES (" + AnswerText(answer) + ")";
        for (auto* slot : slots) slot->reset();
        return;
      }
      *slots[i] = ScsiCommandSupported(data, sizeof data);
    }
  }

  // The password is "blanquet-" plus eight hex digits, 17 characters and a NUL, inside the 24-byte
  // buffer. It is stored before SET PASSWORD so that any later failure leaves it for
  // CleanUpAfterFailure.
  PurgeStatus SecurityErase(bool enhanced) {
    // A temporary user password the drive is erased with: never the master.
    std::random_device random;
    char text[24];
    std::snprintf(text, sizeof text, "blanquet-%08x", static_cast<unsigned>(random()));
    password_ = text;
    auto block = AtaPasswordBlock(password_, false);
    ScsiAnswer answer = Ata(AtaSecuritySetPassword(), block.data(), kQuickSeconds);
    if (!answer.good()) {
      password_.clear();  // not set: nothing to remove
      return Failed(answer, "SECURITY SET PASSWORD was refused");
    }
    answer = Ata(AtaSecurityErasePrepare(), nullptr, kQuickSeconds);
    // From here on a failure keeps password_, since the password is set on the drive.
    if (!answer.good()) return Failed(answer, "SECURITY ERASE PREPARE was refused");
    block = AtaPasswordBlock(password_, enhanced);
    const std::optional<double> estimate = EstimatedSeconds(
        enhanced ? PurgeAction::SecurityEraseEnhanced : PurgeAction::SecurityErase);
    // Allows twice the drive's estimate, but never less than twelve hours: a 508-minute estimate
    // (30,480 s) gives 60,960 s, and 30 minutes gives 43,200.
    const int timeout =
        estimate ? std::max(kLongSeconds, static_cast<int>(*estimate * 2)) : kLongSeconds;
    answer = Ata(AtaSecurityEraseUnit(), block.data(), timeout);
    if (!answer.good()) return Failed(answer, "SECURITY ERASE UNIT failed");
    PurgeStatus out;
    out.state = PurgeStatus::State::Succeeded;
    out.code = AnswerCode(answer);
    out.text = "the security erase completed";
    return out;
  }

  static PurgeStatus Failed(const ScsiAnswer& answer, const std::string& what) {
    PurgeStatus out;
    out.state = PurgeStatus::State::Failed;
    out.code = AnswerCode(answer);
    out.text = what + ": " + AnswerText(answer);
    return out;
  }

  std::string path_;
  UniqueFd fd_;
  PurgeCapabilities caps_;
  std::string password_;
  std::string lastAnswer_;
};

}  // namespace

// A partition's sysfs entry links into its disk's directory and holds a "partition" file; dropping
// the last link component gives the disk. A link ending ".../block/sda/sda1" yields "/dev/sda".
// Whole disks and unreadable links give an empty string.
std::string WholeDriveOf(const std::string& path) {
  const std::string name = BaseName(path);
  char target[4096];
  const std::string link = "/sys/class/block/" + name;
  // readlink does not terminate the text, so the length it returns is used to build the string.
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
  struct stat partition;
  if (length <= 0 || ::stat((link + "/partition").c_str(), &partition) != 0) return std::string();
  std::string resolved(target, static_cast<std::size_t>(length));
  resolved.erase(resolved.rfind('/'));  // the disk's folder holds its partitions
  return "/dev/" + BaseName(resolved);
}

// Returns an UnaskedDrive for anything it refuses, so callers always get a drive whose notAsked
// says why. The descriptor is handed to the drive that answers, which owns it from then on.
std::unique_ptr<PurgeDrive> OpenPurgeDrive(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    return Unasked(DriveInterface::Unknown, std::string("cannot open it: ") + std::strerror(errno));
  }
  if (!S_ISBLK(info.st_mode)) {
    return Unasked(DriveInterface::Unknown, "it is not a drive but a file");
  }
  const std::string whole = WholeDriveOf(path);
  if (!whole.empty()) {
    return Unasked(DriveInterface::Unknown,
                   "it is a partition; a firmware purge acts on the whole drive, " + whole);
  }
  // Read-only is enough for the ioctl pass-through used here; O_NONBLOCK lets the open succeed
  // without waiting on media.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return Unasked(DriveInterface::Unknown, std::string("cannot open it: ") + std::strerror(errno));
  std::uint32_t nsid = 0;
  // NVMe is tried first: only an NVMe namespace answers the namespace-ID query.
  if (nvme_get_nsid(fd, &nsid) == 0) return std::make_unique<NvmeDrive>(path, fd, nsid);
  sg_simple_inquiry_resp inquiry{};
  if (sg_simple_inquiry(fd, &inquiry, false, 0) != 0) {
    ::close(fd);
    return Unasked(DriveInterface::Unknown, "it answers neither NVMe nor SCSI commands");
  }
  // The kernel's SCSI-to-ATA layer and SAT bridges name the vendor "ATA".
  const bool ata = std::strncmp(inquiry.vendor, "ATA", 3) == 0;
  return std::make_unique<ScsiAtaDrive>(path, fd, ata);
}

}  // namespace blanquet
