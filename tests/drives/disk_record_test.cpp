/*
 * Checks how one disk's raw WMI properties become a PhysicalDiskRecord. BuildPhysicalDiskRecord
 * strips the device prefix from Name, parses Size into bytes, forms a display name from model and
 * size, and decodes serial number and firmware from the instance path. ParseSizeBytes,
 * SerialFromPnpDeviceId, FirmwareFromPnpDeviceId and FormatTotalHeads are also tested on their
 * own. Most cases are table rows run through gtest's value-parameterized tests, and each row pairs
 * its raw input with the exact text expected.
 */
#include "drives/disk_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace blanquet {
namespace {

// Name, Size and Model as WMI hands them over, and what the record makes of them.
struct NameAndSizeCase {
  const char* what;
  WmiValue name;
  WmiValue size;
  // Expected device name: a leading "\\.\" is dropped, and any other Name, even one that is nearly
  // that prefix, stays whole.
  const char* deviceName;
  std::int64_t sizeBytes;
  // Expected display text: the model, then the size in parentheses with two decimals. Sizes of
  // 1073741824 bytes and up are shown in GB, smaller ones in MB. For example, 536870912 / 1048576
  // = 512 gives "512.00 MB".
  const char* displayName;
};

class NameAndSize : public ::testing::TestWithParam<NameAndSizeCase> {};

TEST_P(NameAndSize, GiveDeviceNameAndDisplayName) {
  const NameAndSizeCase& c = GetParam();
  DiskProperties properties;
  properties.name = c.name;
  properties.size = c.size;
  // The model is fixed to "ABC", so the display names differ only in their size part.
  properties.model = WmiValue::Text("ABC");
  const PhysicalDiskRecord record = BuildPhysicalDiskRecord(properties);
  EXPECT_EQ(record.deviceName, c.deviceName);
  EXPECT_EQ(record.sizeBytes, c.sizeBytes);
  EXPECT_EQ(record.displayName, c.displayName);
  // The size field keeps the Size property's own text, not the parsed number, so "3145728xyz" is
  // kept whole here.
  EXPECT_EQ(record.size, c.size.AsText());
}

// Shared by every row where WMI gives no property. An absent Name gives an empty device name, and
// an absent Size counts as 0 bytes.
const WmiValue kNoValue = WmiValue::Absent();

// Below a GB the MB count is cut to whole MB: 1073741823 bytes is 1023.999 MB and shows as
// 1023.00. GB are computed as a double: 80026361856 / 1073741824 is about 74.53. The saturated
// maximum converts to 2^63 as a double, which is exactly 8589934592 GB.
INSTANTIATE_TEST_SUITE_P(
    Disks, NameAndSize,
    ::testing::Values(
        NameAndSizeCase{"prefix dropped, half a gibibyte in whole MB",
                        WmiValue::Text("\\\\.\\PHYSICALDRIVE1"), WmiValue::Text("536870912"),
                        "PHYSICALDRIVE1", 536870912, "ABC (512.00 MB)"},
        NameAndSizeCase{"no prefix stays whole; one byte short of a GB is cut to whole MB",
                        WmiValue::Text("PHYSICALDRIVE2"), WmiValue::Text("1073741823"),
                        "PHYSICALDRIVE2", 1073741823, "ABC (1023.00 MB)"},
        NameAndSizeCase{"a near-prefix stays whole; exactly one GB",
                        WmiValue::Text("\\\\.PHYSICALDRIVE3"), WmiValue::Text("1073741824"),
                        "\\\\.PHYSICALDRIVE3", 1073741824, "ABC (1.00 GB)"},
        NameAndSizeCase{"no Name, no Size", kNoValue, kNoValue, "", 0, "ABC (0.00 MB)"},
        NameAndSizeCase{"GB in double precision", WmiValue::Text("\\\\.\\PHYSICALDRIVE0"),
                        WmiValue::Text("80026361856"), "PHYSICALDRIVE0", 80026361856,
                        "ABC (74.53 GB)"},
        NameAndSizeCase{"digits up to the first non-digit", kNoValue, WmiValue::Text("3145728xyz"),
                        "", 3145728, "ABC (3.00 MB)"},
        NameAndSizeCase{"a sign is no digit", kNoValue, WmiValue::Text("-5"), "", 0,
                        "ABC (0.00 MB)"},
        NameAndSizeCase{"a size handed over as a number", kNoValue, WmiValue::Unsigned(2147483648u),
                        "", 2147483648, "ABC (2.00 GB)"},
        NameAndSizeCase{"more digits than 64 bits hold saturate", kNoValue,
                        WmiValue::Text("99999999999999999999999"), "",
                        std::numeric_limits<std::int64_t>::max(), "ABC (8589934592.00 GB)"}));

// ParseSizeBytes clamps at the int64 maximum. One past it stays at the maximum instead of wrapping
// negative, one below it is exact, and empty text parses to 0.
TEST(ParseSizeBytes, StopsAtTheLargestValueWithoutWrapping) {
  EXPECT_EQ(ParseSizeBytes("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ParseSizeBytes("9223372036854775808"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ParseSizeBytes("9223372036854775806"), 9223372036854775806);
  EXPECT_EQ(ParseSizeBytes(""), 0);
}

// The serial number in the last component of a device instance path.
struct SerialCase {
  // Full device instance path as WMI reports it; the serial is taken from the text after its last
  // backslash.
  const char* pnpDeviceId;
  // Expected serial: empty when the last component holds "&" or ".". Otherwise it is the decoded
  // characters led by one space, and that space stays even when no character is kept.
  const char* serial;
};

class Serial : public ::testing::TestWithParam<SerialCase> {};

TEST_P(Serial, DecodesTheLastComponent) {
  EXPECT_EQ(SerialFromPnpDeviceId(GetParam().pnpDeviceId), GetParam().serial)
      << GetParam().pnpDeviceId;
}

INSTANTIATE_TEST_SUITE_P(InstancePaths, Serial,
                         ::testing::Values(
                             // IDE and USB paths end in a component with "&" or ".": no serial.
                             SerialCase{"IDE\\DISKWDC_WD800JB\\5&1a2b3c&0&0.0.0", ""},
                             SerialCase{"USBSTOR\\DISK&VEN_X\\0019E000B4626C6B&0", ""},
                             SerialCase{"SCSI\\DISK\\ABC.1", ""},
                             // Swapped pairs, space padding trimmed, the hyphen dropped.
                             SerialCase{"SCSI\\DISK\\202020204457572d414d394a32313433",
                                        " WDWMAJ91234"},
                             // Trimming takes single characters: the final "2" of 41423132 goes.
                             SerialCase{"SCSI\\DISK\\42413231", " AB10"},
                             // Without "\" the whole text is the last component.
                             SerialCase{"3433", " 34"},
                             // Hexadecimal letters in either case.
                             SerialCase{"X\\4a4b", " KJ"}, SerialCase{"X\\4A4B", " KJ"},
                             // Characters after the last group of four stay in place; the last
                             // single one pairs with 0 ("5" gives 0x50, P).
                             SerialCase{"X\\414243445", " BADCP"},
                             // Letters past "f" count on from "a" = 10: "p" is 25, low bits 9.
                             SerialCase{"X\\3p", " 9"},
                             // Lower-case and control bytes are not kept.
                             SerialCase{"X\\62616463", " "}, SerialCase{"X\\", " "},
                             // What Wine answers.
                             SerialCase{"IDE\\Disk\\VEN_WINE", " "}));

struct FirmwareCase {
  // Full instance path; the firmware is read from the characters just before its last backslash.
  const char* pnpDeviceId;
  // Expected firmware: up to eight characters before the last backslash, with trailing underscores
  // dropped. Fewer than eight are taken whole, so "AB\C" gives "AB". No backslash, or nothing
  // before it, gives empty, as does a run of only underscores. A backslash counts among the eight,
  // so "IDE\Disk" is exactly eight.
  const char* firmware;
};

class Firmware : public ::testing::TestWithParam<FirmwareCase> {};

TEST_P(Firmware, TakesTheEightCharactersBeforeTheLastSlash) {
  EXPECT_EQ(FirmwareFromPnpDeviceId(GetParam().pnpDeviceId), GetParam().firmware)
      << GetParam().pnpDeviceId;
}

INSTANTIATE_TEST_SUITE_P(
    InstancePaths, Firmware,
    ::testing::Values(
        FirmwareCase{"IDE\\DISKWDC_WD800JB-00JJC0_______________3.AAH___\\5&1a2b&0&0.0.0", "3.AAH"},
        FirmwareCase{"USBSTOR\\DISK&VEN_KINGSTON&PROD_DT&REV_1.00\\0019E000B4626C6B&0", "REV_1.00"},
        FirmwareCase{"NOSLASHATALL", ""}, FirmwareCase{"AB\\C", "AB"}, FirmwareCase{"\\XYZ", ""},
        FirmwareCase{"____\\X", ""}, FirmwareCase{"IDE\\Disk\\VEN_WINE", "IDE\\Disk"}));

// One record built from every field. The geometry texts are copied as given, and TotalHeads
// arrives as a signed number and is written as text. "SCSI\DISK\42413231" yields firmware
// "CSI\DISK", the eight characters before its last backslash.
TEST(BuildPhysicalDiskRecord, CopiesTheGeometryTextsAndDecodesTheInstancePath) {
  DiskProperties p;
  p.name = WmiValue::Text("\\\\.\\PHYSICALDRIVE0");
  p.size = WmiValue::Text("80026361856");
  p.model = WmiValue::Text("DiskModel");
  p.interfaceType = WmiValue::Text("IDE");
  p.totalSectors = WmiValue::Text("156296385");
  p.totalCylinders = WmiValue::Text("9729");
  p.totalHeads = WmiValue::Signed(255);
  p.pnpDeviceId = WmiValue::Text("SCSI\\DISK\\42413231");
  const PhysicalDiskRecord r = BuildPhysicalDiskRecord(p);
  EXPECT_EQ(r.deviceName, "PHYSICALDRIVE0");
  EXPECT_EQ(r.displayName, "DiskModel (74.53 GB)");
  EXPECT_EQ(r.interfaceType, "IDE");
  EXPECT_EQ(r.totalSectors, "156296385");
  EXPECT_EQ(r.totalCylinders, "9729");
  EXPECT_EQ(r.totalHeads, "255");
  EXPECT_EQ(r.size, "80026361856");
  EXPECT_EQ(r.serialNumber, " AB10");
  EXPECT_EQ(r.firmware, "CSI\\DISK");
  // Building a record puts nothing into a tree; EnumeratePhysicalDisks sets the item when it lists
  // the disk.
  EXPECT_EQ(r.treeItem, kNoTreeItem);
}

TEST(BuildPhysicalDiskRecord, AbsentPropertiesGiveEmptyTexts) {
  // Wine's Win32_DiskDrive has no Name, TotalSectors, TotalCylinders or
  // TotalHeads; and a disk may have no instance path at all.
  const PhysicalDiskRecord r = BuildPhysicalDiskRecord(DiskProperties{});
  EXPECT_EQ(r.deviceName, "");
  EXPECT_EQ(r.size, "");
  // With no model and no size, the display name is only the size part, led by its space.
  EXPECT_EQ(r.displayName, " (0.00 MB)");
  EXPECT_EQ(r.totalSectors, "");
  EXPECT_EQ(r.totalCylinders, "");
  EXPECT_EQ(r.totalHeads, "");
  EXPECT_EQ(r.serialNumber, "");
  EXPECT_EQ(r.firmware, "");
}

// TotalHeads is written as an unsigned 32-bit number, so -1 becomes 4294967295. From 0x100000010
// only the low 32 bits, 0x10 = 16, are kept. Text passes through unchanged, and an absent value
// gives empty text.
TEST(FormatTotalHeads, WritesTheUnsigned32BitValue) {
  EXPECT_EQ(FormatTotalHeads(WmiValue::Signed(255)), "255");
  EXPECT_EQ(FormatTotalHeads(WmiValue::Signed(-1)), "4294967295");
  EXPECT_EQ(FormatTotalHeads(WmiValue::Unsigned(0x100000010ull)), "16");
  EXPECT_EQ(FormatTotalHeads(WmiValue::Text("16")), "16");
  EXPECT_EQ(FormatTotalHeads(WmiValue::Absent()), "");
}

}  // namespace
}  // namespace blanquet
