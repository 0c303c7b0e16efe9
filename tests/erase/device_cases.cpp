// The platform device over a real file: sizes, writes in place, never
// creates, and flushes. The same cases on Linux and under Wine; each
// platform's test file gives the device and the file helpers.
#include "tests/erase/device_cases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "erase/eraser.h"
#include "erase/patterns.h"

namespace blanquet {
namespace {

TEST(PlatformDevice, ErasesAFileInPlaceAndReadsItBackWithEveryMethod) {
  const std::string path = TempPath("blanquet-device-test.img");
  // That is 34404 bytes, whose first 34304 fill whole 512-byte sectors, which is what the
  // read-back count and the loop's bound expect.
  const std::size_t size = 2 * 16384 + 3 * 512 + 100;  // the last 100 bytes are no sector
  for (int m = 0; m < kEraseMethodCount; ++m) {
    SCOPED_TRACE(MethodInfo(static_cast<EraseMethod>(m)).name);
    // Refilled with 'x' for each method, with a new device and observer, so every method starts
    // from the same file.
    WriteFile(path, size, 'x');
    const auto device = NewPlatformDevice();
    Quiet observer;
    DeviceEraser eraser(*device, kConsoleRun);
    eraser.Erase(static_cast<EraseMethod>(m), path, observer);
    EXPECT_EQ(observer.texts, std::vector<std::string>{"Erasing Completed Successfully"});
    EXPECT_EQ(eraser.Summary().verification.state, VerifyResult::State::Passed);
    EXPECT_EQ(eraser.Summary().verification.bytesRead, size - 100);
    const auto data = ReadAll(path);
    ASSERT_EQ(data.size(), size) << "the file keeps its length";
    const std::size_t erased = size - 100;
    for (std::size_t o = 0; o < erased; ++o) {
      // Zeros for the fast write, 0xAA for Vsitr, and for the others the random block repeated
      // every 1024 bytes.
      const unsigned char want = m == FastZeroWrite ? 0x00
                                 : m == Vsitr       ? 0xAA
                                                    : RandomBlock()[o % 1024];
      if (data[o] != want) {
        ADD_FAILURE() << "offset " << o;
        // Stopping at the first wrong offset gives each failing method one failure, not thousands.
        break;
      }
    }
    // The first of the 100 tail bytes must still be the fill.
    EXPECT_EQ(data[erased], 'x') << "the partial sector at the end is left";
  }
  std::remove(path.c_str());
}

TEST(PlatformDevice, ReadBackFindsAByteChangedAfterTheFlush) {
  const std::string path = TempPath("blanquet-changed.img");
  // 49929 lies inside the 82432-byte file and is not on a sector boundary.
  const std::uint64_t changed = 3 * 16384 + 777;
  WriteFile(path, 5 * 16384 + 512, 'x');
  const auto device = NewPlatformDevice();
  Quiet observer;
  EraseOptions options = kConsoleRun;
  // Another write after the flush (Windows lets no other handle write
  // while the eraser holds the device).
  options.beforeReadBack = [&] {
    const unsigned char byte = 0x01;
    ASSERT_TRUE(device->WriteAt(changed, &byte, 1));
    ASSERT_TRUE(device->Flush());
  };
  DeviceEraser eraser(*device, options);
  EXPECT_EQ(eraser.Erase(Dod522022M, path, observer), EraseOutcome::Failed);
  const RunSummary& summary = eraser.Summary();
  EXPECT_EQ(summary.verification.state, VerifyResult::State::Mismatch);
  // The read-back must name exactly the changed offset and count exactly one byte.
  EXPECT_EQ(summary.verification.firstMismatch, changed);
  EXPECT_EQ(summary.verification.mismatchedBytes, 1u);
  ASSERT_TRUE(summary.failure.has_value());
  EXPECT_EQ(summary.failure->operation, EraseFailure::Operation::Verifying);
  std::remove(path.c_str());
}

TEST(PlatformDevice, AMissingDeviceIsNeverCreated) {
  const std::string path = TempPath("blanquet-no-such-device.img");
  // Removed first so that the path surely does not exist.
  std::remove(path.c_str());
  const auto device = NewPlatformDevice();
  Quiet observer;
  DeviceEraser(*device).Erase(FastZeroWrite, path, observer);
  EXPECT_EQ(observer.texts, std::vector<std::string>{"Cannot Open Device"});
  EXPECT_TRUE(ReadAll(path).empty());
  std::ifstream probe(path);
  // An empty read would also come from an empty file, so this probe shows that no file was
  // created.
  EXPECT_FALSE(probe.good());
}

TEST(PlatformDevice, AFileWithoutAWholeSectorIsNoDisk) {
  const std::string path = TempPath("blanquet-empty.img");
  // All three sizes are below one 512-byte sector, and each file must come back unchanged.
  for (std::size_t size : {0, 100, 511}) {
    WriteFile(path, size, 'x');
    const auto device = NewPlatformDevice();
    Quiet observer;
    EXPECT_EQ(DeviceEraser(*device).Erase(FastZeroWrite, path, observer), EraseOutcome::Refused);
    EXPECT_EQ(observer.texts, std::vector<std::string>{"This Device Can't be Erased / No Disk"})
        << size;
    EXPECT_EQ(ReadAll(path), std::vector<unsigned char>(size, 'x'));
  }
  std::remove(path.c_str());
}

// The high part of an offset past 4 GiB reaches the device: a write at
// 4 GiB + 16 KiB lands there, and not at 16 KiB.
TEST(PlatformDevice, WritesPastFourGibibytesLandWhereTheyAreMeant) {
  const std::string path = TempPath("blanquet-sparse.img");
  // 4294983680 is 16 KiB past 4 GiB; the sparse file ends 32 KiB beyond it.
  const std::uint64_t beyond = (1ull << 32) + 16384;
  ASSERT_TRUE(MakeSparseFile(path, beyond + 2 * 16384));
  const std::vector<unsigned char> pattern(16384, 0xA5);
  {
    const auto device = NewPlatformDevice();
    ASSERT_TRUE(device->OpenForWriting(path));
    ASSERT_TRUE(device->WriteAt(beyond, pattern.data(), pattern.size()));
    ASSERT_TRUE(device->Flush());
    device->Close();
  }
  EXPECT_EQ(ReadAt(path, beyond, 16384), pattern);
  // Unwritten parts of a sparse file read as zeros, so a write cut to 32 bits would show up here.
  EXPECT_EQ(ReadAt(path, 16384, 16384), std::vector<unsigned char>(16384, 0))
      << "offset 16 KiB is untouched";
  std::remove(path.c_str());
}

TEST(PlatformDevice, AFailedWriteGivesTheSystemsReason) {
  const std::string path = TempPath("blanquet-readonly.img");
  WriteFile(path, 16384, 'x');
  const auto device = NewPlatformDevice();
  ASSERT_TRUE(device->OpenForWriting(path));
  device->Close();  // a closed device takes no write
  const std::vector<unsigned char> pattern(512, 0);
  EXPECT_FALSE(device->WriteAt(0, pattern.data(), pattern.size()));
  const SystemError error = device->LastError();
  // The reason carries a nonzero code and a text that does not end in a newline.
  EXPECT_NE(error.code, 0u);
  EXPECT_FALSE(error.text.empty());
  EXPECT_NE(error.text.back(), '\n');
  std::remove(path.c_str());
}

}  // namespace
}  // namespace blanquet
