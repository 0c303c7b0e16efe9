#include "cli/posix_list.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "base/version.h"
#include "cli/device_facts.h"
#include "cli/json.h"
#include "cli/list.h"
#include "cli/purge_json.h"
#include "drives/drive_info.h"
#include "drives/drive_listing.h"
#include "drives/drive_tree.h"
#include "drives/sysfs_disks.h"
#include "purge/linux/linux_drive.h"

namespace blanquet {
namespace {

// Linux has no drive letters: its partitions and mounted file systems are
// listed in their place.
class NoDriveLetters : public DriveSystem {
 public:
  std::uint32_t LogicalDriveMask() override { return 0; }
  std::uint32_t DriveType(const std::string&) override { return kDriveNoRootDir; }
  VolumeInformation QueryVolume(const std::string&) override { return {}; }
};

std::string ReadWhole(const char* path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

BlockTable ReadMachineTable() {
  return ReadBlockTable("/sys/block", ParseMountInfo(ReadWhole("/proc/self/mountinfo")),
                        ParseSwaps(ReadWhole("/proc/swaps")), ProbeFileSystem);
}

// The use as a word for scripts.
const char* UseName(BlockUse use) {
  switch (use) {
    case BlockUse::Free:
      return "free";
    case BlockUse::Held:
      return "held";
    case BlockUse::Swap:
      return "swap";
    case BlockUse::Mounted:
      return "mounted";
    case BlockUse::System:
      return "system";
  }
  return "free";
}

// Why a device in use is refused: by its own use, or by that of a
// partition on it (`own` is then less binding than `use`).
std::string RefusalOf(BlockUse use, BlockUse own) {
  const bool itself = own == use;
  switch (use) {
    case BlockUse::Free:
      break;
    case BlockUse::Held:
      return itself ? "another block device holds it"
                    : "another block device holds a partition on it";
    case BlockUse::Swap:
      return itself ? "it is used as swap" : "a partition on it is used as swap";
    case BlockUse::Mounted:
      return itself ? "it is mounted" : "a partition on it is mounted";
    case BlockUse::System:
      return itself ? "it holds the running system" : "a partition on it holds the running system";
  }
  return std::string();
}

std::optional<std::string> Known(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// A device or a partition, `use` being the one that counts for it (a
// disk's includes its partitions'); a whole device has its model and serial.
void WriteVolume(JsonWriter& json, const BlockVolume& volume, BlockUse use, const BlockDisk* disk) {
  json.Key("path").String(volume.device);
  json.Key("size_bytes").Number(volume.bytes);
  if (disk) {
    json.Key("model").StringOrNull(Known(disk->model));
    json.Key("serial").StringOrNull(Known(disk->serial));
  }
  json.Key("file_system").StringOrNull(Known(volume.fileSystem));
  json.Key("mount_points").BeginArray();
  for (const std::string& mountPoint : volume.mountPoints) json.String(mountPoint);
  json.EndArray();
  json.Key("use").String(UseName(use));
  json.Key("refused").Bool(use != BlockUse::Free);
  json.Key("refusal").StringOrNull(Known(RefusalOf(use, volume.use)));
}
PurgeCapabilities AskDrive(const std::string& device) {
  return OpenPurgeDrive(device)->Capabilities();
}

// What each disk's firmware offers, as the drive itself answers.
std::string PurgeListing(const BlockTable& table) {
  std::string text = "\nFirmware purge (--purge), as each drive answers:\n";
  for (const BlockDisk& disk : table.disks) {
    const PurgeCapabilities caps = AskDrive(disk.volume.device);
    text += "  " + disk.volume.device + " (" + DriveInterfaceName(caps.interface) + "): ";
    const std::vector<PurgeAction> offered = OfferedActions(caps);
    if (!caps.notAsked.empty()) {
      text += "could not be asked: " + caps.notAsked;
    } else if (offered.empty()) {
      text += "offers none";
    } else {
      text += "offers " + PurgeActionNames(offered);
    }
    text += "\n";
    if (!caps.notAsked.empty()) continue;  // the reason said it all
    for (const std::string& note : StateNotes(caps)) text += "    " + note + "\n";
  }
  return text;
}

}  // namespace

std::string ListingJson(const BlockTable& table, const std::string& host,
                        const PurgeAsker& askPurge) {
  JsonWriter json;
  json.BeginObject();
  json.Key("program").String("blanquet-erase");
  json.Key("version").String(BLANQUET_VERSION);
  json.Key("host").String(host);
  json.Key("devices").BeginArray();
  for (const BlockDisk& disk : table.disks) {
    const auto use = table.diskUse.find(disk.volume.name);
    json.BeginObject();
    WriteVolume(json, disk.volume, use == table.diskUse.end() ? BlockUse::Free : use->second,
                &disk);
    if (askPurge) {
      json.Key("purge");
      WriteCapabilities(json, askPurge(disk.volume.device));
    }
    json.Key("partitions").BeginArray();
    for (const BlockVolume& volume : table.volumes) {
      if (volume.disk != disk.volume.name || volume.name == disk.volume.name) continue;
      json.BeginObject();
      WriteVolume(json, volume, volume.use, nullptr);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

int ListDrives(ConsoleIo io, ListFormat format) {
  if (format == ListFormat::Json) {
    std::fputs(ListingJson(ReadMachineTable(), HostName(), AskDrive).c_str(), io.out);
    return 0;
  }
  MemoryDriveTree tree;
  DriveCatalog catalog;
  catalog.roots = InsertDriveRoots(tree);
  EnumerateSysfsDisks("/sys/block", tree, catalog.roots.physical, catalog.disks);
  NoDriveLetters system;
  const BlockTable table = ReadMachineTable();
  // The disks that hold the running system or are in use carry their mark.
  std::map<TreeItemId, std::string> notes;
  for (const PhysicalDiskRecord& disk : catalog.disks) {
    const auto use = table.diskUse.find(disk.deviceName.substr(disk.deviceName.rfind('/') + 1));
    if (use != table.diskUse.end()) notes[disk.treeItem] = UseMark(use->second);
  }
  std::fputs(DriveListing(tree, system, catalog, notes).c_str(), io.out);
  std::fputs(VolumeListing(table).c_str(), io.out);
  std::fputs(PurgeListing(table).c_str(), io.out);
  if (!notes.empty()) {
    std::fputs(
        "\n[system: refused] holds the running system; [mounted: refused], [swap: refused]\n"
        "and [in use: refused] are in use now. blanquet-erase does not erase them.\n",
        io.out);
  }
  return 0;
}

}  // namespace blanquet
