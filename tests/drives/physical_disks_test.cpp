/*
 * Tests EnumeratePhysicalDisks against ScriptedWmi, which returns preset results and logs each WMI
 * and COM step by name. The expected logs fix the order: enter COM, create the locator, connect to
 * ROOT\CIMV2, set the proxy blanket and run the disk query. Then each object's eight properties
 * are read and the object is released, and finally everything is released and COM is left. Each
 * disk read adds one record and one tree item under the physical root. Each connection failure is
 * reported once through FailureReporter and makes the call return false.
 */
#include "drives/physical_disks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace blanquet {
namespace {

constexpr HResult kFail = static_cast<HResult>(0x80004005);          // E_FAIL
constexpr HResult kChangedMode = static_cast<HResult>(0x80010106);   // RPC_E_CHANGED_MODE
constexpr HResult kAccessDenied = static_cast<HResult>(0x80041003);  // WBEM_E_ACCESS_DENIED
constexpr HResult kAlreadyInitialized = 1;                           // S_FALSE

using Properties = std::map<std::string, WmiValue>;

// A WMI session that answers from a script and writes down every call.
class ScriptedWmi : public WmiClient {
 public:
  // Zero is success for each step; a test sets one field to a failure code to stop there.
  HResult initResult = 0;
  HResult locatorResult = 0;
  HResult connectResult = 0;
  HResult blanketResult = 0;
  // False stands for a query that yields no enumerator.
  bool queryGivesEnumerator = true;
  std::vector<Properties> objects;
  std::vector<std::string> calls;

  HResult InitializeCom() override {
    calls.push_back("CoInitializeEx");
    return initResult;
  }
  HResult CreateLocator() override {
    calls.push_back("CoCreateInstance");
    return locatorResult;
  }
  HResult ConnectServer(const std::string& nameSpace) override {
    calls.push_back("ConnectServer " + nameSpace);
    return connectResult;
  }
  HResult SetProxyBlanket() override {
    calls.push_back("CoSetProxyBlanket");
    return blanketResult;
  }
  bool ExecQuery(const std::string& language, const std::string& query,
                 std::int32_t flags) override {
    calls.push_back("ExecQuery " + language + " " + query + " " + std::to_string(flags));
    return queryGivesEnumerator;
  }
  // Each call hands out the next scripted object. Past the end it returns false, which ends the
  // reading loop.
  bool NextObject() override {
    calls.push_back("Next");
    if (next_ == objects.size()) return false;
    current_ = &objects[next_++];
    return true;
  }
  // Reads from the object the last NextObject call gave, so it may only run after NextObject
  // returned true. A missing property comes back absent.
  WmiValue GetProperty(const std::string& name) override {
    calls.push_back("Get " + name);
    const auto found = current_->find(name);
    return found == current_->end() ? WmiValue::Absent() : found->second;
  }
  void ReleaseObject() override { calls.push_back("Release object"); }
  void ReleaseAll() override { calls.push_back("Release all"); }
  void UninitializeCom() override { calls.push_back("CoUninitialize"); }

 private:
  std::size_t next_ = 0;
  const Properties* current_ = nullptr;
};

class RecordingReporter : public FailureReporter {
 public:
  std::vector<std::string> messages;
  void Report(const std::string& message) override { messages.push_back(message); }
};

class EnumerateFixture : public ::testing::Test {
 protected:
  // The roots are inserted first so the disks have a parent to go under.
  bool Enumerate() {
    roots_ = InsertDriveRoots(tree_);
    return EnumeratePhysicalDisks(wmi_, reporter_, tree_, roots_.physical, disks_);
  }

  ScriptedWmi wmi_;
  RecordingReporter reporter_;
  MemoryDriveTree tree_;
  DriveRoots roots_;
  std::vector<PhysicalDiskRecord> disks_;
};

// Calls up to and including the query, the same in every run that gets that far. The query flags
// are logged as the number passed.
const std::vector<std::string> kConnected = {"CoInitializeEx", "CoCreateInstance",
                                             "ConnectServer ROOT\\CIMV2", "CoSetProxyBlanket",
                                             "ExecQuery WQL SELECT * FROM Win32_DiskDrive 48"};
// The reads for one disk, in this order, with the object released after its reads.
const std::vector<std::string> kReadOneDisk = {"Next",
                                               "Get Name",
                                               "Get Size",
                                               "Get Model",
                                               "Get InterfaceType",
                                               "Get TotalSectors",
                                               "Get TotalCylinders",
                                               "Get TotalHeads",
                                               "Get PNPDeviceID",
                                               "Release object"};

// Joins call lists in order into one expected log.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(EnumerateFixture, ReadsEveryDiskInOrderAndLeavesComAfterReleasing) {
  wmi_.objects = {
      {{"Name", WmiValue::Text("\\\\.\\PHYSICALDRIVE0")},
       {"Size", WmiValue::Text("80026361856")},
       {"Model", WmiValue::Text("DiskModel")},
       {"InterfaceType", WmiValue::Text("IDE")},
       {"TotalSectors", WmiValue::Text("156296385")},
       {"TotalCylinders", WmiValue::Text("9729")},
       {"TotalHeads", WmiValue::Signed(255)},
       {"PNPDeviceID", WmiValue::Text("IDE\\DISKX_______________3.AAH___\\5&1a&0&0.0.0")}},
      {{"Name", WmiValue::Text("\\\\.\\PHYSICALDRIVE1")},
       {"Size", WmiValue::Text("536870912")},
       {"Model", WmiValue::Text("Stick")}},
  };
  ASSERT_TRUE(Enumerate());
  EXPECT_TRUE(reporter_.messages.empty());
  // Two full disk reads, then one more Next that finds nothing, then cleanup.
  EXPECT_EQ(
      wmi_.calls,
      Concat({kConnected, kReadOneDisk, kReadOneDisk, {"Next", "Release all", "CoUninitialize"}}));

  ASSERT_EQ(disks_.size(), 2u);
  EXPECT_EQ(disks_[0].deviceName, "PHYSICALDRIVE0");
  EXPECT_EQ(disks_[0].displayName, "DiskModel (74.53 GB)");
  EXPECT_EQ(disks_[0].totalHeads, "255");
  EXPECT_EQ(disks_[0].firmware, "3.AAH");
  // The instance path's last component holds "&" and ".", so there is no serial, but the firmware
  // is still found before the last backslash.
  EXPECT_EQ(disks_[0].serialNumber, "");
  EXPECT_EQ(disks_[1].deviceName, "PHYSICALDRIVE1");
  // The second disk has no TotalHeads, which gives empty text.
  EXPECT_EQ(disks_[1].totalHeads, "");

  // One item per disk under "Physical Drives", in order, with the disk image.
  const std::vector<TreeItemId> items = tree_.ChildrenOf(roots_.physical);
  ASSERT_EQ(items.size(), 2u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(disks_[i].treeItem, items[i]);
    EXPECT_EQ(tree_.Find(items[i])->text, disks_[i].displayName);
    EXPECT_EQ(tree_.Find(items[i])->image, kImageDisk);
  }
}

TEST_F(EnumerateFixture, ComAlreadyEnteredOnThisThreadIsNoFailure) {
  wmi_.initResult = kAlreadyInitialized;
  EXPECT_TRUE(Enumerate());
  EXPECT_TRUE(reporter_.messages.empty());
  // S_FALSE still counts as success, so the enumeration goes on and COM is left at the end.
  EXPECT_EQ(wmi_.calls.back(), "CoUninitialize");
}

TEST_F(EnumerateFixture, AFailedQueryListsNoDiskAndSaysNothing) {
  wmi_.queryGivesEnumerator = false;
  EXPECT_TRUE(Enumerate());
  EXPECT_TRUE(reporter_.messages.empty());
  EXPECT_TRUE(disks_.empty());
  EXPECT_TRUE(tree_.ChildrenOf(roots_.physical).empty());
  // With no enumerator, Next is never called; cleanup still runs and the result is true.
  EXPECT_EQ(wmi_.calls, Concat({kConnected, {"Release all", "CoUninitialize"}}));
}

TEST_F(EnumerateFixture, NoDiskAtAllIsNoFailure) {
  EXPECT_TRUE(Enumerate());
  EXPECT_TRUE(reporter_.messages.empty());
  EXPECT_TRUE(disks_.empty());
}

// Each failure to reach WMI: its message, and the calls made up to the end.
struct FailureCase {
  const char* what;
  // Pointer to the result field that fails; the test sets it on the fixture's ScriptedWmi with .*
  // .
  HResult ScriptedWmi::*step;
  HResult code;
  const char* message;
  // Every call made; after a failed step nothing further is tried.
  std::vector<std::string> calls;
};

class ConnectFailure : public EnumerateFixture,
                       public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectFailure, IsReportedOnceAndEndsTheEnumeration) {
  const FailureCase& c = GetParam();
  wmi_.*c.step = c.code;
  // A disk is scripted so that a run going on past the failure would show up as a Next in the log
  // and as a record.
  wmi_.objects = {{{"Model", WmiValue::Text("Never read")}}};
  EXPECT_FALSE(Enumerate());
  EXPECT_EQ(reporter_.messages, std::vector<std::string>{c.message});
  EXPECT_EQ(wmi_.calls, c.calls);
  EXPECT_TRUE(disks_.empty());
  EXPECT_TRUE(tree_.ChildrenOf(roots_.physical).empty());
}

// Messages print the code as 0x and eight upper-case hex digits, the wording differs per step, and
// the locator failure gives no code. From the locator on COM was entered, so each later failure
// still ends with release and CoUninitialize.
INSTANTIATE_TEST_SUITE_P(
    Steps, ConnectFailure,
    ::testing::Values(
        // COM was not entered, so it is not left.
        FailureCase{"CoInitializeEx",
                    &ScriptedWmi::initResult,
                    kChangedMode,
                    "Kestrelle Data Sanitizer Failed to initialize COM library . Error code = "
                    "0x80010106",
                    {"CoInitializeEx"}},
        FailureCase{"locator",
                    &ScriptedWmi::locatorResult,
                    kFail,
                    "Failed to create IWbemLocator object.",
                    {"CoInitializeEx", "CoCreateInstance", "Release all", "CoUninitialize"}},
        FailureCase{"ConnectServer",
                    &ScriptedWmi::connectResult,
                    kAccessDenied,
                    "Could not connect. Error code = 0x80041003",
                    {"CoInitializeEx", "CoCreateInstance", "ConnectServer ROOT\\CIMV2",
                     "Release all", "CoUninitialize"}},
        FailureCase{"CoSetProxyBlanket",
                    &ScriptedWmi::blanketResult,
                    kFail,
                    "Could not set proxy blanket. Error code 0x80004005",
                    {"CoInitializeEx", "CoCreateInstance", "ConnectServer ROOT\\CIMV2",
                     "CoSetProxyBlanket", "Release all", "CoUninitialize"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      // The case's what becomes the test name, so it must stay unique and made only of letters,
      // digits and underscores, as gtest requires.
      std::string name = info.param.what;
      return name;
    });

}  // namespace
}  // namespace blanquet
