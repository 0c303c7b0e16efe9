// The platform device over a real file: sizes, writes in place, never
// creates, and flushes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "erase/eraser.h"
#include "erase/patterns.h"

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>

#include "erase/win/win_device.h"
using PlatformDevice = blanquet::WinDevice;
#else
#include <fcntl.h>
#include <unistd.h>

#include "erase/posix_device.h"
using PlatformDevice = blanquet::PosixDevice;
#endif

namespace blanquet {
namespace {

// Builds a scratch file path. On POSIX it appends the process id, so runs happening at the same
// time get different files; on Windows the leaf goes straight after the temp directory that
// GetTempPathA returns.
std::string TempPath(const char* leaf) {
#ifdef _WIN32
  char dir[MAX_PATH];
  ::GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + leaf;
#else
  // When TMPDIR is unset, /tmp is used.
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + leaf + "." + std::to_string(::getpid());
#endif
}

// The device name the writer is given for a file.
std::string NameOf(const std::string& path) { return path; }

// Reads the whole file as bytes. A file that can't be opened gives an empty vector, because the
// stream iterator starts at end of stream.
std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Truncates or creates the file, so every call starts from exactly `bytes` copies of `fill`; 0
// leaves an empty file.
void WriteFile(const std::string& path, std::size_t bytes, char fill) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << std::string(bytes, fill);
}

// An observer that records each retry question and the end message as text, so a test can compare
// the whole conversation against one expected vector.
class Quiet : public EraseObserver {
 public:
  std::vector<std::string> texts;
  // Answers no to every question, so a run that asks about a missing disk gives up the first time.
  bool AskToRetry(const std::string& question) override {
    texts.push_back(question);
    return false;
  }
  void Ended(const RunEnd& end) override { texts.push_back(EndText(end)); }
  void Progress(int) override {}
  // Reports the going flag, and StopErase clears it.
  bool ContinueErase() override { return going; }
  void StopErase() override { going = false; }
  bool going = true;
};

// The console's run: writes of up to a megabyte, then the read-back.
const EraseOptions kConsoleRun{64, true, nullptr};

TEST(PlatformDevice, ErasesAFileInPlaceAndReadsItBackWithEveryMethod) {
  const std::string path = TempPath("blanquet-device-test.img");
  // 32768 + 1536 + 100 = 34404 bytes, so the sector-aligned part that gets erased is 34304 bytes.
  const std::size_t size = 2 * 16384 + 3 * 512 + 100;  // the last 100 bytes are no sector
  for (int m = 0; m < kEraseMethodCount; ++m) {
    SCOPED_TRACE(MethodInfo(static_cast<EraseMethod>(m)).name);
    // Refilled on each pass through the loop, so each method starts from 'x' and not from the
    // previous method's pattern.
    WriteFile(path, size, 'x');
    PlatformDevice device;
    Quiet observer;
    DeviceEraser eraser(device, kConsoleRun);
    eraser.Erase(static_cast<EraseMethod>(m), NameOf(path), observer);
    EXPECT_EQ(observer.texts, std::vector<std::string>{"Erasing Completed Successfully"});
    EXPECT_EQ(eraser.Summary().verification.state, VerifyResult::State::Passed);
    EXPECT_EQ(eraser.Summary().verification.bytesRead, size - 100);
    const auto data = ReadAll(path);
    ASSERT_EQ(data.size(), size) << "the file keeps its length";
    const std::size_t erased = size - 100;
    for (std::size_t o = 0; o < erased; ++o) {
      // Uses the same last-pass rule as LastPasses in eraser_test.cpp: zero fill for
      // FastZeroWrite, 0xAA for Vsitr, and for every other method the random block repeating every
      // 1024 bytes from offset 0.
      const unsigned char want = m == FastZeroWrite ? 0x00
                                 : m == Vsitr       ? 0xAA
                                                    : RandomBlock()[o % 1024];
      // Stops at the first bad offset, so a wrong method reports one line and not thousands.
      if (data[o] != want) {
        ADD_FAILURE() << "offset " << o;
        break;
      }
    }
    // data[erased] is the first of the 100 trailing bytes, and it must still hold the original
    // 'x'.
    EXPECT_EQ(data[erased], 'x') << "the partial sector at the end is left";
  }
  std::remove(path.c_str());
}

// The file is 5 * 16384 + 512 = 82432 bytes, and the byte at 3 * 16384 + 777 = 49929 is changed
// after the run has flushed its last pass.
TEST(PlatformDevice, ReadBackFindsAByteChangedAfterTheFlush) {
  const std::string path = TempPath("blanquet-changed.img");
  const std::uint64_t changed = 3 * 16384 + 777;
  WriteFile(path, 5 * 16384 + 512, 'x');
  PlatformDevice device;
  Quiet observer;
  // A copy, so setting the hook here leaves the shared kConsoleRun with no hook.
  EraseOptions options = kConsoleRun;
  // Another write after the flush (Windows lets no other handle write
  // while the eraser holds the device).
  options.beforeReadBack = [&] {
    const unsigned char byte = 0x01;
    // Writes through the same device object the eraser is holding, and flushes it, so the change
    // is on the file before the read-back starts.
    ASSERT_TRUE(device.WriteAt(changed, &byte, 1));
    ASSERT_TRUE(device.Flush());
  };
  DeviceEraser eraser(device, options);
  EXPECT_EQ(eraser.Erase(Dod522022M, NameOf(path), observer), EraseOutcome::Failed);
  const RunSummary& summary = eraser.Summary();
  EXPECT_EQ(summary.verification.state, VerifyResult::State::Mismatch);
  // One flipped byte should show up as both the first mismatch and a count of 1.
  EXPECT_EQ(summary.verification.firstMismatch, changed);
  EXPECT_EQ(summary.verification.mismatchedBytes, 1u);
  ASSERT_TRUE(summary.failure.has_value());
  EXPECT_EQ(summary.failure->operation, EraseFailure::Operation::Verifying);
  std::remove(path.c_str());
}

TEST(PlatformDevice, AMissingDeviceIsNeverCreated) {
  const std::string path = TempPath("blanquet-no-such-device.img");
  // Removes any leftover file first, so the test starts from a path that does not exist.
  std::remove(path.c_str());
  PlatformDevice device;
  Quiet observer;
  // Default options; the check is that opening does not create the file.
  DeviceEraser(device).Erase(FastZeroWrite, NameOf(path), observer);
  EXPECT_EQ(observer.texts, std::vector<std::string>{"Cannot Open Device"});
  EXPECT_TRUE(ReadAll(path).empty());
  // A probe that can't open the path shows the run left no file behind.
  std::ifstream probe(path);
  EXPECT_FALSE(probe.good());
}

TEST(PlatformDevice, AFileWithoutAWholeSectorIsNoDisk) {
  const std::string path = TempPath("blanquet-empty.img");
  // All three sizes are below 512 bytes, so none of them holds a whole sector.
  for (std::size_t size : {0, 100, 511}) {
    WriteFile(path, size, 'x');
    PlatformDevice device;
    Quiet observer;
    EXPECT_EQ(DeviceEraser(device).Erase(FastZeroWrite, NameOf(path), observer),
              EraseOutcome::Refused);
    EXPECT_EQ(observer.texts, std::vector<std::string>{"This Device Can't be Erased / No Disk"})
        << size;
    // The contents are compared byte for byte, so a refused run must not have written even one
    // byte.
    EXPECT_EQ(ReadAll(path), std::vector<unsigned char>(size, 'x'));
  }
  std::remove(path.c_str());
}

// A file of `bytes` that takes no room until it is written.
bool MakeSparseFile(const std::string& path, std::uint64_t bytes) {
#ifdef _WIN32
  // CREATE_ALWAYS replaces any earlier file of the same name.
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD returned = 0;
  ::DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(bytes);
  // Moves the file pointer to `bytes` and sets the end of file there, which makes the file exactly
  // `bytes` long.
  const bool ok = ::SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file);
  ::CloseHandle(file);
  return ok;
#else
  WriteFile(path, 0, 'x');
  // Extends the empty file to `bytes`; the extended part reads back as zeros, and the 4 GiB test
  // relies on that.
  return ::truncate(path.c_str(), static_cast<off_t>(bytes)) == 0;
#endif
}

// Reads up to `bytes` at `offset` without going through the eraser. A short read gives a shorter
// vector, and a failed read gives an empty one.
std::vector<unsigned char> ReadAt(const std::string& path, std::uint64_t offset,
                                  std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
#ifdef _WIN32
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
  OVERLAPPED at{};
  // Splits the 64-bit offset into low and high 32-bit halves. Without OffsetHigh, a read at 4 GiB
  // + 16 KiB would land at 16 KiB.
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  ::ReadFile(file, data.data(), static_cast<DWORD>(bytes), &read, &at);
  ::CloseHandle(file);
  data.resize(read);
#else
  const int fd = ::open(path.c_str(), O_RDONLY);
  const ssize_t read = ::pread(fd, data.data(), bytes, static_cast<off_t>(offset));
  ::close(fd);
  // pread returns -1 on error, which is turned into an empty result here.
  data.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
#endif
  return data;
}

// The high part of an offset past 4 GiB reaches the device: a write at
// 4 GiB + 16 KiB lands there, and not at 16 KiB.
TEST(PlatformDevice, WritesPastFourGibibytesLandWhereTheyAreMeant) {
  const std::string path = TempPath("blanquet-sparse.img");
  // 4294967296 + 16384 = 4294983680. The file is two chunks longer than that, so one 16 KiB write
  // fits inside it.
  const std::uint64_t beyond = (1ull << 32) + 16384;
  // Sparse, so the test does not need more than 4 GiB of free disk space.
  ASSERT_TRUE(MakeSparseFile(path, beyond + 2 * 16384));
  const std::vector<unsigned char> pattern(16384, 0xA5);
  {
    PlatformDevice device;
    ASSERT_TRUE(device.OpenForWriting(NameOf(path)));
    ASSERT_TRUE(device.WriteAt(beyond, pattern.data(), pattern.size()));
    ASSERT_TRUE(device.Flush());
    device.Close();
  }
  EXPECT_EQ(ReadAt(path, beyond, 16384), pattern);
  // If the high half of the offset were lost, the 0xA5 block would show up here instead of the
  // zeros of the hole.
  EXPECT_EQ(ReadAt(path, 16384, 16384), std::vector<unsigned char>(16384, 0))
      << "offset 16 KiB is untouched";
  std::remove(path.c_str());
}

TEST(PlatformDevice, AFailedWriteGivesTheSystemsReason) {
  const std::string path = TempPath("blanquet-readonly.img");
  WriteFile(path, 16384, 'x');
  PlatformDevice device;
  ASSERT_TRUE(device.OpenForWriting(NameOf(path)));
  // The write below fails because the device is closed, which makes LastError report a real system
  // error.
  device.Close();  // a closed device takes no write
  const std::vector<unsigned char> pattern(512, 0);
  EXPECT_FALSE(device.WriteAt(0, pattern.data(), pattern.size()));
  const SystemError error = device.LastError();
  EXPECT_NE(error.code, 0u);
  EXPECT_FALSE(error.text.empty());
  // The reason must not end with a newline, so it can be put into the middle of a message.
  EXPECT_NE(error.text.back(), '\n');
  std::remove(path.c_str());
}

#ifndef _WIN32
// Writes one byte at `offset` through a descriptor of its own, and flushes it.
void ChangeByte(const std::string& path, std::uint64_t offset, unsigned char byte) {
  // No O_CREAT, so a wrong path fails here and does not create a new file.
  const int fd = ::open(path.c_str(), O_WRONLY);
  // A failed ASSERT returns from ChangeByte only; the test itself then carries on.
  ASSERT_GE(fd, 0);
  // Writes at the given offset without moving a file position, then fsync pushes the byte through
  // to the backing file.
  EXPECT_EQ(::pwrite(fd, &byte, 1, static_cast<off_t>(offset)), 1);
  ::fsync(fd);
  ::close(fd);
}

// A loop device of our own over a file, detached at the end; skipped with
// the reason when the machine does not let this test attach one.
class LoopDevice : public ::testing::Test {
 protected:
  // Attaches a 4 MiB file to the first free loop device. `--show` prints the device path, and
  // errors are thrown away so a machine without losetup just gets an empty answer.
  void SetUp() override {
    file_ = TempPath("blanquet-loop.img");
    WriteFile(file_, 4 * 1024 * 1024, 'x');
    std::FILE* attach = ::popen(("losetup -f --show " + file_ + " 2>/dev/null").c_str(), "r");
    char line[256] = {};
    // device_ stays empty when popen fails or nothing is printed, and the empty value is what
    // triggers the skip below.
    if (attach && std::fgets(line, sizeof line, attach)) device_ = line;
    if (attach) ::pclose(attach);
    while (!device_.empty() && device_.back() == '\n') device_.pop_back();
    if (device_.empty())
      GTEST_SKIP() << "losetup cannot attach a loop device here (not root, or no loop driver)";
  }
  // Detaches only a device this fixture attached, then removes the backing file.
  void TearDown() override {
    if (!device_.empty()) std::system(("losetup -d " + device_).c_str());
    std::remove(file_.c_str());
  }
  std::string file_;
  std::string device_;
};

// The read-back reads the device, not the page cache: the hook fills the
// loop device's cache with what was written, then changes the file behind
// it. A read from the cache would find nothing wrong.
TEST_F(LoopDevice, ReadBackReadsTheMediumNotTheCache) {
  // 2097152 + 4099 = 2101251, an offset that is not aligned to a sector.
  const std::uint64_t changed = 2 * 1024 * 1024 + 4099;
  PlatformDevice device;
  Quiet observer;
  EraseOptions options = kConsoleRun;
  options.beforeReadBack = [&] {
    // Reading the whole loop device after the zero pass fills its page cache with zeros.
    std::vector<unsigned char> cached = ReadAt(device_, 0, 4 * 1024 * 1024);  // through the cache
    ASSERT_EQ(cached[changed], 0x00);
    // The change goes to the backing file, not the loop device, so the cached page still holds
    // 0x00 while the medium holds 0x5A.
    ChangeByte(file_, changed, 0x5A);
  };
  DeviceEraser eraser(device, options);
  // A Failed outcome with the first mismatch at `changed` is only possible if the read-back
  // bypassed the cache.
  EXPECT_EQ(eraser.Erase(FastZeroWrite, device_, observer), EraseOutcome::Failed);
  EXPECT_EQ(eraser.Summary().verification.state, VerifyResult::State::Mismatch);
  EXPECT_EQ(eraser.Summary().verification.firstMismatch, changed);
}
#endif

}  // namespace
}  // namespace blanquet
