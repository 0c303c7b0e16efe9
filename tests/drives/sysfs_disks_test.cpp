/*
 * Builds a private /sys/block layout in a temporary folder and checks the sysfs readers against
 * it. EnumerateSysfsDisks turns whole-disk entries into records and tree items, and SysfsSerial
 * reads serial numbers. ReadBlockTable sorts disks, partitions and mapped devices into volumes
 * with a use, taking mount, swap and probe results as its inputs. ProbeFileSystem is fed raw
 * images. SetUp gives each test an empty folder and TearDown removes it, and Add and Block write
 * the files each reader looks for.
 */
#include "drives/sysfs_disks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "drives/linux_volumes.h"

namespace blanquet {
namespace {

namespace fs = std::filesystem;

// A /sys/block of its own in a temporary folder.
class SysBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and removing the folder first clears
    // anything a crashed earlier run left behind.
    dir_ = fs::temp_directory_path() / ("sysblock-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes only the files enumeration reads. A null model leaves no model file, so the display
  // name falls back to the entry name, as with "vda (1.00 MB)".
  void Add(const std::string& name, const char* sectors, const char* model) {
    fs::create_directories(dir_ / name / "device");
    std::ofstream(dir_ / name / "size") << sectors;
    if (model) std::ofstream(dir_ / name / "device" / "model") << model;
  }
  // A disk or partition (path "sda/sda1") with its numbers and size, and
  // the devices it holds up or is made of.
  void Block(const std::string& path, const char* numbers, const char* sectors,
             std::vector<std::string> holders = {}, std::vector<std::string> slaves = {}) {
    // Writes the layout ReadBlockTable walks: "major:minor" in dev, a sector count in size, and
    // holders and slaves folders that exist even when empty. A nested path such as "sda/sda1"
    // places the partition inside its disk's folder.
    const fs::path dir = dir_ / path;
    fs::create_directories(dir / "holders");
    fs::create_directories(dir / "slaves");
    std::ofstream(dir / "dev") << numbers << "\n";
    std::ofstream(dir / "size") << sectors << "\n";
    if (path.find('/') != std::string::npos) std::ofstream(dir / "partition") << "1\n";
    for (const std::string& h : holders) fs::create_directories(dir / "holders" / h);
    for (const std::string& s : slaves) fs::create_directories(dir / "slaves" / s);
  }

  fs::path dir_;
};

TEST_F(SysBlock, EachEntryInNameOrderWithModelAndSize) {
  Add("sdb", "1048576\n", "USB Stick       \n");  // sysfs pads the model with blanks
  Add("sda", "156301488\n", "WDC WD800JB\n");
  Add("vda", "2048\n", nullptr);
  // A size of zero is left out of the list, and so is the hidden path entry below, so five entries
  // yield three records.
  Add("loop0", "0\n", nullptr);  // an unused loop device: nothing to list
  // A multipath namespace's path through one controller: no /dev node.
  Add("nvme0c0n1", "2048\n", nullptr);
  std::ofstream(dir_ / "nvme0c0n1" / "hidden") << "1\n";
  MemoryDriveTree tree;
  const DriveRoots roots = InsertDriveRoots(tree);
  std::vector<PhysicalDiskRecord> disks;
  EnumerateSysfsDisks(dir_.string(), tree, roots.physical, disks);

  // The records come in name order (sda, sdb, vda), not in the order the folders were made.
  ASSERT_EQ(disks.size(), 3u);
  EXPECT_EQ(disks[0].deviceName, "/dev/sda");
  // Size is the sector count times 512: 156301488 × 512 = 80026361856 bytes.
  EXPECT_EQ(disks[0].size, "80026361856");
  // 80026361856 / 1024³ ≈ 74.53, so a disk of a gigabyte or more is shown in GB with two decimals.
  EXPECT_EQ(disks[0].displayName, "WDC WD800JB (74.53 GB)");
  // 1048576 × 512 = 536870912 bytes = 512.00 MB once the blanks after the model are trimmed, so
  // smaller disks are shown in MB.
  EXPECT_EQ(disks[1].displayName, "USB Stick (512.00 MB)");
  // With no model the entry name stands in: 2048 × 512 = 1048576 bytes = 1.00 MB.
  EXPECT_EQ(disks[2].displayName, "vda (1.00 MB)");
  EXPECT_EQ(tree.ChildrenOf(roots.physical).size(), 3u);
  EXPECT_EQ(tree.TextOf(disks[2].treeItem), "vda (1.00 MB)");
}

TEST_F(SysBlock, SerialNumbersWhereTheKernelTellsThem) {
  Add("vda", "2048\n", nullptr);
  std::ofstream(dir_ / "vda" / "serial") << "overlayblk\n";
  Add("nvme0n1", "2048\n", nullptr);
  std::ofstream(dir_ / "nvme0n1" / "device" / "serial") << "  S4EWNX0N123456   \n";
  Add("sda", "2048\n", nullptr);
  // A unit serial number page: peripheral 0, page 0x80, length 20, then the text.
  const char page[] = "\x00\x80\x00\x14     WD-WMAJ91234\x01";
  std::ofstream(dir_ / "sda" / "device" / "vpd_pg80", std::ios::binary)
      .write(page, sizeof page - 1);
  Add("sdb", "2048\n", nullptr);
  // The serial is looked for in the block folder, then under device, then in the unit serial
  // number page, and the blanks around the text are trimmed.
  EXPECT_EQ(SysfsSerial((dir_ / "vda").string()), "overlayblk");
  EXPECT_EQ(SysfsSerial((dir_ / "nvme0n1").string()), "S4EWNX0N123456");
  EXPECT_EQ(SysfsSerial((dir_ / "sda").string()), "WD-WMAJ91234");
  EXPECT_EQ(SysfsSerial((dir_ / "sdb").string()), "");

  MemoryDriveTree tree;
  const DriveRoots roots = InsertDriveRoots(tree);
  std::vector<PhysicalDiskRecord> disks;
  EnumerateSysfsDisks(dir_.string(), tree, roots.physical, disks);
  // Records are in name order (nvme0n1, sda, sdb, vda). A found serial gets one leading blank,
  // while sdb's missing serial stays empty.
  ASSERT_EQ(disks.size(), 4u);
  EXPECT_EQ(disks[1].serialNumber, " WD-WMAJ91234");  // as WMI's: after a blank
  EXPECT_EQ(disks[2].serialNumber, "");
}

// A machine whose root file system is an LVM volume (dm-0) on sda2, with
// /boot on sda1, a swap partition, a disk mounted whole and one free.
TEST_F(SysBlock, BlockTableMarksTheSystemAndWhatIsInUse) {
  Block("sda", "8:0", "2000");
  Block("sda/sda1", "8:1", "200");
  Block("sda/sda2", "8:2", "1700", {"dm-0"});
  Block("sdb", "8:16", "4000");
  Block("sdb/sdb1", "8:17", "1000");
  Block("nvme0c0n1", "259:1", "1000");  // hidden: not a device of its own
  std::ofstream(dir_ / "nvme0c0n1" / "hidden") << "1\n";
  Block("sdb/sdb2", "8:18", "1000");
  Block("sdc", "8:32", "100");
  Block("sdd", "8:48", "100");
  // dm-0 is made of sda2, and sda2 lists dm-0 as its holder. Mounting 253:0 on / therefore makes
  // sda2, and through it sda, part of the system.
  Block("dm-0", "253:0", "1700", {}, {"sda2"});
  const std::string mountinfo =
      "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
      "28 1 253:0 / / rw,relatime shared:1 - ext4 /dev/mapper/vg-root rw\n"
      "30 28 8:1 / /boot rw,relatime shared:2 - ext2 /dev/sda1 rw\n"
      "31 28 8:32 / /mnt/my\\040disk rw - xfs /dev/sdc rw\n"
      "32 28 8:32 /sub /srv rw - xfs /dev/sdc rw\n";
  const std::vector<MountEntry> mounts = ParseMountInfo(mountinfo);
  ASSERT_EQ(mounts.size(), 5u);
  // Mount points are octal-escaped in mountinfo, so \040 becomes a space.
  EXPECT_EQ(mounts[3].mountPoint, "/mnt/my disk");
  // The header line is skipped and only the first field of each row is kept.
  const std::vector<std::string> swaps =
      ParseSwaps("Filename\tType\tSize\tUsed\tPriority\n/dev/sdb2 partition 500 0 -2\n");
  ASSERT_EQ(swaps, std::vector<std::string>{"/dev/sdb2"});

  fs::create_directories(dir_ / "sda" / "device");
  std::ofstream(dir_ / "sda" / "device" / "model") << "WDC WD800JB  \n";
  std::ofstream(dir_ / "sdb" / "serial") << "S4EW\n";
  Block("loop0", "7:0", "0");  // unused: no size
  std::vector<std::string> probed;
  const BlockTable table =
      ReadBlockTable(dir_.string(), mounts, swaps, [&](const std::string& device) {
        probed.push_back(device);
        return device == "/dev/sdb1"  ? std::string("vfat")
               : device == "/dev/sdd" ? std::string("ext4")
                                      : std::string();
      });
  // What is mounted needs no probe, nor does a disk with partitions.
  EXPECT_EQ(probed, (std::vector<std::string>{"/dev/sda2", "/dev/sdb1", "/dev/sdd"}));
  std::vector<std::string> lines;
  for (const BlockVolume& v : table.volumes) {
    std::string mounted;
    for (const std::string& m : v.mountPoints) mounted += " " + m;
    lines.push_back(v.device + " " + v.disk + " " + std::to_string(v.bytes) + " " + v.fileSystem +
                    mounted + " " + UseMark(v.use));
  }
  // Each line is device, owning disk, bytes (sectors × 512, e.g. 1700 → 870400), file system,
  // mount points and use mark. An empty file system leaves two blanks, and no use leaves a
  // trailing blank.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "/dev/dm-0 dm-0 870400 ext4 / [system: refused]",
                       "/dev/sda1 sda 102400 ext2 /boot [mounted: refused]",
                       "/dev/sda2 sda 870400  [system: refused]",
                       "/dev/sdb1 sdb 512000 vfat ",
                       "/dev/sdb2 sdb 512000 swap [swap: refused]",
                       "/dev/sdc sdc 51200 xfs /mnt/my disk /srv [mounted: refused]",
                   }));
  // Only disks with some use appear. sda gets System although sda1 is only mounted, so System wins
  // over Mounted. sdd is unused and absent.
  EXPECT_EQ(table.diskUse, (std::map<std::string, BlockUse>{{"dm-0", BlockUse::System},
                                                            {"sda", BlockUse::System},
                                                            {"sdb", BlockUse::Swap},
                                                            {"sdc", BlockUse::Mounted}}));
  // Every whole device with a size: its own use, file system and mount
  // points (not its partitions'), its model and serial.
  std::vector<std::string> disks;
  // loop0 (size zero) and the hidden path entry are absent. The model of sda is trimmed, and the
  // serial of sdb comes from its own folder.
  for (const BlockDisk& d : table.disks) {
    disks.push_back(d.volume.device + " " + std::to_string(d.volume.bytes) + " " +
                    d.volume.fileSystem + " " + UseMark(d.volume.use) + " '" + d.model + "' '" +
                    d.serial + "'");
  }
  EXPECT_EQ(disks, (std::vector<std::string>{
                       "/dev/dm-0 870400 ext4 [system: refused] '' ''",
                       "/dev/sda 1024000   'WDC WD800JB' ''",
                       "/dev/sdb 2048000   '' 'S4EW'",
                       "/dev/sdc 51200 xfs [mounted: refused] '' ''",
                       "/dev/sdd 51200 ext4  '' ''",
                   }));
  // A table holding only sda1, with no disks and no disk uses, is enough for the listing of one
  // volume.
  EXPECT_EQ(VolumeListing(BlockTable{{table.volumes[1]}, {}, {}}),
            "/dev/sda1 (0.00 MB)  [mounted: refused]\n"
            "  Device Size:    102400\n"
            "  File System:   ext2\n"
            "  Mounted On:   /boot\n");
}

TEST_F(SysBlock, FileSystemsKnownByTheirSignatures) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::string bytes;
    const char* fileSystem;
  };
  // Each case puts a signature at its offset in an otherwise zeroed image. The ext cases share the
  // magic at 0x438 and differ only in which feature byte they set.
  const Case cases[] = {
      {"ext4 (extents)", 0x438,
       std::string("\x53\xEF", 2) + std::string(0x460 - 0x43A, '\0') + "\x40", "ext4"},
      {"ext3 (journal)", 0x438,
       std::string("\x53\xEF", 2) + std::string(0x45C - 0x43A, '\0') + "\x04", "ext3"},
      {"vfat", 0x52, "FAT32   ", "vfat"},
      {"swap", 0xFF6, "SWAPSPACE2", "swap"},
      {"btrfs", 0x10040, "_BHRfS_M", "btrfs"},
      {"nothing", 0, "", ""},
  };
  for (const Case& c : cases) {
    const fs::path image = dir_ / "image";
    // 0x10100 bytes reach past the btrfs signature at 0x10040. The "nothing" case replaces zero
    // bytes, so the image stays all zeros.
    std::string data(0x10100, '\0');
    data.replace(c.offset, c.bytes.size(), c.bytes);
    std::ofstream(image, std::ios::binary) << data;
    EXPECT_EQ(ProbeFileSystem(image.string()), c.fileSystem) << c.what;
  }
  // A file that cannot be opened gives an empty name rather than an error.
  EXPECT_EQ(ProbeFileSystem((dir_ / "absent").string()), "");
}

TEST_F(SysBlock, AMissingFolderListsNothing) {
  MemoryDriveTree tree;
  std::vector<PhysicalDiskRecord> disks;
  // No tree parent is needed here: a folder that does not exist yields no records and no tree
  // items.
  EnumerateSysfsDisks((dir_ / "absent").string(), tree, kNoTreeItem, disks);
  EXPECT_TRUE(disks.empty());
}

}  // namespace
}  // namespace blanquet
