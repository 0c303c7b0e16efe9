/*
 * Tests ListingJson, the JSON listing of block devices. Every disk in the table is listed with its
 * size, model, serial, file system, mount points, use, whether erasing it is refused and why, and
 * its partitions. The disk entries come from the table's disks and the partitions from its volumes
 * that name that disk, except a volume that is the disk itself. A disk's reported use comes from
 * diskUse, and a disk missing from diskUse is free.
 */
#include "cli/posix_list.h"

#include <gtest/gtest.h>

#include "base/version.h"

namespace blanquet {
namespace {

// The device path is /dev/ plus the name, and the braces follow BlockVolume's member order.
BlockVolume Volume(const std::string& name, const std::string& disk, std::uint64_t bytes,
                   const std::string& fileSystem, std::vector<std::string> mountPoints,
                   BlockUse use) {
  return {name, "/dev/" + name, disk, bytes, fileSystem, std::move(mountPoints), use};
}

// A machine whose root is an LVM volume (dm-0) on sda2, with /boot on
// sda1; sdb free and unpartitioned, loop0 mounted whole; a model with a
// quote and a stray byte in it.
BlockTable Machine() {
  BlockTable table;
  const BlockVolume sda1 = Volume("sda1", "sda", 102400, "ext2", {"/boot"}, BlockUse::Mounted);
  const BlockVolume sda2 = Volume("sda2", "sda", 870400, "LVM2_member", {}, BlockUse::System);
  const BlockVolume dm0 = Volume("dm-0", "dm-0", 870400, "ext4", {"/"}, BlockUse::System);
  const BlockVolume loop0 =
      Volume("loop0", "loop0", 4096, "xfs", {"/mnt/my disk", "/srv"}, BlockUse::Mounted);
  // The volumes come in a different order from the disks, and the listing follows the disks'
  // order.
  table.volumes = {dm0, loop0, sda1, sda2};
  // sdb has no entry, so it lists as free. sda lists as system through its partition sda2,
  // although its own record says free.
  table.diskUse = {
      {"dm-0", BlockUse::System}, {"loop0", BlockUse::Mounted}, {"sda", BlockUse::System}};
  table.disks = {
      {dm0, "", ""},
      {loop0, "", ""},
      {Volume("sda", "sda", 1024000, "", {}, BlockUse::Free), "WDC \"Blue\"\xFF", "WD-1"},
      {Volume("sdb", "sdb", 2048, "vfat", {}, BlockUse::Free), "", "S2"}};
  return table;
}

TEST(ListingJson, EveryDeviceWithItsPartitionsAndWhyItIsRefused) {
  // The raw string is split to insert the version macro and the replacement bytes. Partitions
  // carry no model or serial fields, and dm-0 and loop0 show no partitions although volumes of
  // their own name exist.
  EXPECT_EQ(ListingJson(Machine(), "bench-7"), R"({
  "program": "blanquet-erase",
  "version": ")" BLANQUET_VERSION R"(",
  "host": "bench-7",
  "devices": [
    {
      "path": "/dev/dm-0",
      "size_bytes": 870400,
      "model": null,
      "serial": null,
      "file_system": "ext4",
      "mount_points": [
        "/"
      ],
      "use": "system",
      "refused": true,
      "refusal": "it holds the running system",
      "partitions": []
    },
    {
      "path": "/dev/loop0",
      "size_bytes": 4096,
      "model": null,
      "serial": null,
      "file_system": "xfs",
      "mount_points": [
        "/mnt/my disk",
        "/srv"
      ],
      "use": "mounted",
      "refused": true,
      "refusal": "it is mounted",
      "partitions": []
    },
    {
      "path": "/dev/sda",
      "size_bytes": 1024000,
      "model": "WDC \"Blue\")"
                                               "\xEF\xBF\xBD"
                                               R"(",
      "serial": "WD-1",
      "file_system": null,
      "mount_points": [],
      "use": "system",
      "refused": true,
      "refusal": "a partition on it holds the running system",
      "partitions": [
        {
          "path": "/dev/sda1",
          "size_bytes": 102400,
          "file_system": "ext2",
          "mount_points": [
            "/boot"
          ],
          "use": "mounted",
          "refused": true,
          "refusal": "it is mounted"
        },
        {
          "path": "/dev/sda2",
          "size_bytes": 870400,
          "file_system": "LVM2_member",
          "mount_points": [],
          "use": "system",
          "refused": true,
          "refusal": "it holds the running system"
        }
      ]
    },
    {
      "path": "/dev/sdb",
      "size_bytes": 2048,
      "model": null,
      "serial": "S2",
      "file_system": "vfat",
      "mount_points": [],
      "use": "free",
      "refused": false,
      "refusal": null,
      "partitions": []
    }
  ]
}
)");
}

// Each use a disk can have, of its own or from a partition, says why.
TEST(ListingJson, TheRefusalNamesWhatIsInUse) {
  // own is the disk's own use and partition is the use of its single partition. The refusal
  // wording tells which of the two gave the use that is reported.
  struct Case {
    BlockUse own, partition;
    const char* use;
    const char* refusal;
  };
  // With Held on the disk and Mounted on the partition, the partition's Mounted is what is
  // reported, so its refusal names the partition.
  const Case cases[] = {
      {BlockUse::Held, BlockUse::Free, "held", "another block device holds it"},
      {BlockUse::Free, BlockUse::Held, "held", "another block device holds a partition on it"},
      {BlockUse::Swap, BlockUse::Free, "swap", "it is used as swap"},
      {BlockUse::Free, BlockUse::Swap, "swap", "a partition on it is used as swap"},
      {BlockUse::Free, BlockUse::Mounted, "mounted", "a partition on it is mounted"},
      {BlockUse::Held, BlockUse::Mounted, "mounted", "a partition on it is mounted"},
  };
  for (const Case& c : cases) {
    BlockTable table;
    table.disks = {{Volume("sdc", "sdc", 512, "", {}, c.own), "", ""}};
    table.volumes = {Volume("sdc1", "sdc", 512, "", {}, c.partition)};
    // diskUse takes the greater of the two uses in BlockUse's declared order, which is the use the
    // listing reports.
    table.diskUse = {{"sdc", std::max(c.own, c.partition)}};
    const std::string json = ListingJson(table, "h");
    // The search pattern has six spaces of indentation after the newline, which is a top-level
    // device's, so a partition's lines, indented further, cannot match it.
    EXPECT_NE(json.find(std::string("\n      \"use\": \"") + c.use +
                        "\",\n      \"refused\": true,\n"
                        "      \"refusal\": \"" +
                        c.refusal + "\""),
              std::string::npos)
        << c.refusal << "\n"
        << json;
  }
}

}  // namespace
}  // namespace blanquet
