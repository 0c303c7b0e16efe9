// The enumeration against Wine's own WMI: what Win32_DiskDrive answers there
// and what the record makes of it, and how COM is entered and left.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "drives/win/com_wmi_client.h"

namespace blanquet {
namespace {

class RecordingReporter : public FailureReporter {
 public:
  std::vector<std::string> messages;
  void Report(const std::string& message) override { messages.push_back(message); }
};

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Runs `body` on a thread of its own, so each test starts outside any apartment.
template <typename Body>
void OnFreshThread(Body body) {
  std::thread thread(body);
  thread.join();
}

TEST(WineWmi, ListsWinesDisksWithTheTextsItsAnswersGive) {
  OnFreshThread([] {
    ComWmiClient wmi;
    RecordingReporter reporter;
    MemoryDriveTree tree;
    const DriveRoots roots = InsertDriveRoots(tree);
    std::vector<PhysicalDiskRecord> disks;
    ASSERT_TRUE(EnumeratePhysicalDisks(wmi, reporter, tree, roots.physical, disks));
    EXPECT_TRUE(reporter.messages.empty());

    ASSERT_FALSE(disks.empty()) << "Wine lists one disk per fixed drive";
    ASSERT_EQ(tree.ChildrenOf(roots.physical).size(), disks.size());
    for (const PhysicalDiskRecord& disk : disks) {
      // Wine's Win32_DiskDrive has no Name, TotalSectors, TotalCylinders or TotalHeads.
      EXPECT_EQ(disk.deviceName, "");
      EXPECT_EQ(disk.totalSectors, "");
      EXPECT_EQ(disk.totalCylinders, "");
      EXPECT_EQ(disk.totalHeads, "");
      EXPECT_EQ(disk.interfaceType, "IDE");
      // PNPDeviceID IDE\Disk\VEN_WINE: no "&" or "." in VEN_WINE, and no
      // byte of it decodes to a digit or capital, so only the leading space.
      EXPECT_EQ(disk.serialNumber, " ");
      EXPECT_EQ(disk.firmware, "IDE\\Disk");
      EXPECT_TRUE(AllDigits(disk.size)) << disk.size;
      EXPECT_GT(disk.sizeBytes, 0);
      EXPECT_EQ(disk.displayName.rfind("Wine Disk Drive (", 0), 0u) << disk.displayName;
      EXPECT_TRUE(EndsWith(disk.displayName, " GB)") || EndsWith(disk.displayName, " MB)"))
          << disk.displayName;
      const MemoryDriveTree::Item* item = tree.Find(disk.treeItem);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->text, disk.displayName);
      EXPECT_EQ(item->image, kImageDisk);
      EXPECT_EQ(item->parent, roots.physical);
    }

    // COM was left: the thread may now join the multi-threaded apartment.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    CoUninitialize();
  });
}

TEST(WineWmi, EveryDialogEnumeratesAfresh) {
  OnFreshThread([] {
    std::vector<std::size_t> counts;
    for (int run = 0; run < 2; ++run) {
      ComWmiClient wmi;
      RecordingReporter reporter;
      MemoryDriveTree tree;
      std::vector<PhysicalDiskRecord> disks;
      EXPECT_TRUE(EnumeratePhysicalDisks(wmi, reporter, tree, kNoTreeItem, disks));
      counts.push_back(disks.size());
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_GT(counts[0], 0u);
  });
}

TEST(WineWmi, AThreadInTheOtherApartmentIsReportedAndComIsNotLeft) {
  OnFreshThread([] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    ComWmiClient wmi;
    RecordingReporter reporter;
    MemoryDriveTree tree;
    std::vector<PhysicalDiskRecord> disks;
    EXPECT_FALSE(EnumeratePhysicalDisks(wmi, reporter, tree, kNoTreeItem, disks));
    EXPECT_EQ(reporter.messages,
              std::vector<std::string>{"Kestrelle Data Sanitizer Failed to initialize COM "
                                       "library . Error code = 0x80010106"});
    EXPECT_TRUE(disks.empty());
    EXPECT_EQ(tree.Size(), 0u);
    // The caller's apartment is still there, entered once: this call counts a second time.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
  });
}

TEST(WmiValueFromVariant, StringsIntegersAndNothing) {
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ(WmiValueFromVariant(v).kind, WmiValue::Kind::kAbsent);
  v.vt = VT_NULL;
  EXPECT_EQ(WmiValueFromVariant(v).kind, WmiValue::Kind::kAbsent);

  v.vt = VT_BSTR;
  v.bstrVal = SysAllocString(L"Caf\u00e9 80026361856");
  const WmiValue text = WmiValueFromVariant(v);
  EXPECT_EQ(text.kind, WmiValue::Kind::kText);
  EXPECT_EQ(text.text, "Caf\xE9 80026361856");  // the ANSI code page, 1252 here
  VariantClear(&v);

  v.vt = VT_I4;
  v.lVal = -1;
  const WmiValue negative = WmiValueFromVariant(v);
  EXPECT_EQ(negative.kind, WmiValue::Kind::kInteger);
  EXPECT_EQ(negative.text, "-1");
  EXPECT_EQ(FormatTotalHeads(negative), "4294967295");

  v.vt = VT_UI8;
  v.ullVal = 18446744073709551615ull;
  EXPECT_EQ(WmiValueFromVariant(v).text, "18446744073709551615");

  v.vt = VT_BOOL;
  v.boolVal = VARIANT_TRUE;
  EXPECT_EQ(WmiValueFromVariant(v).kind, WmiValue::Kind::kAbsent);
}

}  // namespace
}  // namespace blanquet
