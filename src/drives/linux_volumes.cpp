#include "drives/linux_volumes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "drives/disk_record.h"
#include "drives/sysfs_disks.h"

namespace blanquet {
namespace {

namespace fs = std::filesystem;

// The mount table writes a blank, a tab, a line break and a backslash in a
// path as \040, \011, \012 and \134.
std::string Unescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() &&
        std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                    [](char c) { return c >= '0' && c <= '7'; })) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

// The name a /dev path leads to (/dev/mapper/root -> dm-0), or its last
// part when it leads nowhere here.
std::string KernelNameOf(const std::string& path) {
  char resolved[PATH_MAX];
  const std::string target = ::realpath(path.c_str(), resolved) ? resolved : path;
  return target.substr(target.find_last_of('/') + 1);
}

std::vector<std::string> EntriesOf(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Node {
  BlockVolume volume;
  std::string devNumbers;
  std::vector<std::string> slaves;
  bool partition = false;
  bool swap = false;
};

void Raise(BlockUse& use, BlockUse to) { use = std::max(use, to); }

// A signature of the probe's table: `magic` at `offset`.
struct Signature {
  const char* fileSystem;
  std::size_t offset;
  const char* magic;
  std::size_t length;
};

const Signature kSignatures[] = {
    {"crypto_LUKS", 0, "LUKS\xBA\xBE", 6},
    {"xfs", 0, "XFSB", 4},
    {"squashfs", 0, "hsqs", 4},
    {"ntfs", 3, "NTFS    ", 8},
    {"exfat", 3, "EXFAT   ", 8},
    {"vfat", 0x52, "FAT32   ", 8},
    {"vfat", 0x36, "FAT16   ", 8},
    {"vfat", 0x36, "FAT12   ", 8},
    {"LVM2_member", 0x218, "LVM2 001", 8},
    {"linux_raid_member", 0x1000, "\xFC\x4E\x2B\xA9", 4},
    {"swap", 0xFF6, "SWAPSPACE2", 10},
    {"swap", 0xFF6, "SWAP-SPACE", 10},
    {"iso9660", 0x8001, "CD001", 5},
    {"btrfs", 0x10040, "_BHRfS_M", 8},
};

// ext2, 3 and 4 share their magic: the journal makes ext3, and extents,
// flexible groups or 64-bit block numbers ext4.
std::string ExtKind(const unsigned char* block) {
  const auto word = [&](std::size_t at) {
    return std::uint32_t(block[at]) | std::uint32_t(block[at + 1]) << 8 |
           std::uint32_t(block[at + 2]) << 16 | std::uint32_t(block[at + 3]) << 24;
  };
  const std::uint32_t compat = word(0x45C), incompat = word(0x460);
  if (incompat & (0x40 | 0x80 | 0x200)) return "ext4";
  return compat & 0x4 ? "ext3" : "ext2";
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(const std::string& text) {
  std::vector<MountEntry> mounts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // "36 35 98:0 /mnt1 /mnt rw,noatime master:1 - ext3 /dev/root rw": the
    // numbers, the root within the file system, the mount point, options
    // and optional fields up to " - ", then the type and the source.
    std::istringstream fields(line);
    std::string id, parent, numbers, root, mountPoint;
    if (!(fields >> id >> parent >> numbers >> root >> mountPoint)) continue;
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos) continue;
    std::istringstream tail(line.substr(dash + 3));
    MountEntry entry;
    tail >> entry.fsType >> entry.source;
    entry.devNumbers = numbers;
    entry.mountPoint = Unescape(mountPoint);
    entry.source = Unescape(entry.source);
    mounts.push_back(std::move(entry));
  }
  return mounts;
}

std::vector<std::string> ParseSwaps(const std::string& text) {
  std::vector<std::string> sources;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // "Filename  Type  Size  Used  Priority"
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string source;
    if (fields >> source) sources.push_back(Unescape(source));
  }
  return sources;
}

BlockTable ReadBlockTable(const std::string& sysBlock, const std::vector<MountEntry>& mounts,
                          const std::vector<std::string>& swaps,
                          const std::function<std::string(const std::string&)>& probe) {
  std::map<std::string, Node> nodes;  // by kernel name
  std::set<std::string> partitioned;  // the disks that have partitions
  const auto add = [&](const fs::path& dir, const std::string& disk, bool partition) {
    Node node;
    node.partition = partition;
    node.volume.name = dir.filename().string();
    node.volume.device = "/dev/" + node.volume.name;
    node.volume.disk = disk;
    node.devNumbers = ReadSysfsAttribute((dir / "dev").string());
    const std::int64_t sectors = ParseSizeBytes(ReadSysfsAttribute((dir / "size").string()));
    node.volume.bytes = static_cast<std::uint64_t>(sectors) * 512;
    node.slaves = EntriesOf(dir / "slaves");
    if (!EntriesOf(dir / "holders").empty()) node.volume.use = BlockUse::Held;
    nodes[node.volume.name] = std::move(node);
  };
  for (const std::string& disk : EntriesOf(sysBlock)) {
    const fs::path dir = fs::path(sysBlock) / disk;
    if (IsHiddenBlockDevice(dir.string())) continue;
    add(dir, disk, false);
    for (const std::string& entry : EntriesOf(dir)) {
      if (!fs::exists(dir / entry / "partition")) continue;
      add(dir / entry, disk, true);
      partitioned.insert(disk);
    }
  }
  const auto find = [&](const std::string& numbers, const std::string& source) -> Node* {
    // Major 0 is no block device (tmpfs, btrfs subvolumes); a swap file has no numbers.
    if (!numbers.empty() && numbers.rfind("0:", 0) != 0) {
      for (auto& [name, node] : nodes) {
        if (node.devNumbers == numbers) return &node;
      }
    }
    if (source.rfind("/dev/", 0) != 0) return nullptr;
    const auto it = nodes.find(KernelNameOf(source));
    return it == nodes.end() ? nullptr : &it->second;
  };

  // The topmost mount of "/" is the running system's.
  Node* root = nullptr;
  for (const MountEntry& mount : mounts) {
    Node* node = find(mount.devNumbers, mount.source);
    if (mount.mountPoint == "/") root = node;
    if (!node) continue;
    node->volume.mountPoints.push_back(mount.mountPoint);
    if (node->volume.fileSystem.empty()) node->volume.fileSystem = mount.fsType;
    Raise(node->volume.use, BlockUse::Mounted);
  }
  for (const std::string& swap : swaps) {
    if (Node* node = find("", swap)) {
      node->swap = true;
      node->volume.fileSystem = "swap";
      Raise(node->volume.use, BlockUse::Swap);
    }
  }
  // The system's device and what it is made of (an LVM volume's disks, a
  // RAID set's members), a few levels down.
  std::vector<Node*> system;
  if (root) system.push_back(root);
  for (std::size_t i = 0; i < system.size() && i < 64; ++i) {
    system[i]->volume.use = BlockUse::System;
    for (const std::string& slave : system[i]->slaves) {
      const auto it = nodes.find(slave);
      if (it != nodes.end()) system.push_back(&it->second);
    }
  }

  BlockTable table;
  for (auto& [name, node] : nodes) {
    BlockVolume& volume = node.volume;
    if (volume.use != BlockUse::Free) Raise(table.diskUse[volume.disk], volume.use);
    const bool listed = node.partition || !volume.mountPoints.empty() || node.swap;
    const bool disk = !node.partition && volume.bytes > 0;
    if (!listed && !disk) continue;
    // A disk with partitions holds a partition table, not a file system.
    if (volume.fileSystem.empty() && probe && (listed || !partitioned.count(name))) {
      volume.fileSystem = probe(volume.device);
    }
    if (listed) table.volumes.push_back(volume);
    if (disk) {
      const std::string dir = (fs::path(sysBlock) / name).string();
      table.disks.push_back({volume, ReadSysfsAttribute(dir + "/device/model"), SysfsSerial(dir)});
    }
  }
  return table;
}

std::string ProbeFileSystem(const std::string& path) {
  // Enough for the last signature of the table; a device that stalls or
  // holds no medium gives up at once.
  constexpr std::size_t kProbeBytes = 0x10048;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string();
  std::string block(kProbeBytes, '\0');
  const ssize_t n = ::pread(fd, &block[0], block.size(), 0);
  ::close(fd);
  if (n <= 0) return std::string();
  block.resize(static_cast<std::size_t>(n));
  const auto at = [&](std::size_t offset, const char* magic, std::size_t length) {
    return offset + length <= block.size() && std::memcmp(&block[offset], magic, length) == 0;
  };
  if (at(0x438, "\x53\xEF", 2) && block.size() >= 0x464) {
    return ExtKind(reinterpret_cast<const unsigned char*>(block.data()));
  }
  for (const Signature& s : kSignatures) {
    if (at(s.offset, s.magic, s.length)) return s.fileSystem;
  }
  return std::string();
}

const char* UseMark(BlockUse use) {
  switch (use) {
    case BlockUse::Free:
      return "";
    case BlockUse::Held:
      return "[in use: refused]";
    case BlockUse::Swap:
      return "[swap: refused]";
    case BlockUse::Mounted:
      return "[mounted: refused]";
    case BlockUse::System:
      return "[system: refused]";
  }
  return "";
}

std::string VolumeListing(const BlockTable& table) {
  std::string out;
  for (const BlockVolume& volume : table.volumes) {
    out += FormatDisplayName(
        volume.device, static_cast<std::int64_t>(std::min<std::uint64_t>(volume.bytes, INT64_MAX)));
    if (volume.use != BlockUse::Free) out += std::string("  ") + UseMark(volume.use);
    out += "\n  Device Size:    " + std::to_string(volume.bytes) + "\n";
    if (!volume.fileSystem.empty()) out += "  File System:   " + volume.fileSystem + "\n";
    for (const std::string& mountPoint : volume.mountPoints) {
      out += "  Mounted On:   " + mountPoint + "\n";
    }
  }
  return out;
}

}  // namespace blanquet
