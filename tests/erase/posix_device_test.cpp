// PosixDevice: the shared cases (device_cases.cpp) on a file under the
// system's temporary folder, and the read-back of a loop device.
#include "erase/posix_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/posix/unique_fd.h"
#include "tests/erase/device_cases.h"

namespace blanquet {
std::unique_ptr<EraseDevice> NewPlatformDevice() { return std::make_unique<PosixDevice>(); }

std::string TempPath(const char* leaf) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + leaf + "." + std::to_string(::getpid());
}

bool MakeSparseFile(const std::string& path, std::uint64_t bytes) {
  WriteFile(path, 0, 'x');
  return ::truncate(path.c_str(), static_cast<off_t>(bytes)) == 0;
}

std::vector<unsigned char> ReadAt(const std::string& path, std::uint64_t offset,
                                  std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  const UniqueFd file(::open(path.c_str(), O_RDONLY));
  const ssize_t read = ::pread(file.get(), data.data(), bytes, static_cast<off_t>(offset));
  data.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
  return data;
}

namespace {

// Writes one byte at `offset` through a descriptor of its own, and flushes it.
void ChangeByte(const std::string& path, std::uint64_t offset, unsigned char byte) {
  const UniqueFd file(::open(path.c_str(), O_WRONLY));
  ASSERT_GE(file.get(), 0);
  EXPECT_EQ(::pwrite(file.get(), &byte, 1, static_cast<off_t>(offset)), 1);
  ::fsync(file.get());
}

// A loop device of our own over a file, detached at the end; skipped with
// the reason when the machine does not let this test attach one.
class LoopDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = TempPath("blanquet-loop.img");
    WriteFile(file_, 4 * 1024 * 1024, 'x');
    std::FILE* attach = ::popen(("losetup -f --show " + file_ + " 2>/dev/null").c_str(), "r");
    char line[256] = {};
    if (attach && std::fgets(line, sizeof line, attach)) device_ = line;
    if (attach) ::pclose(attach);
    while (!device_.empty() && device_.back() == '\n') device_.pop_back();
    if (device_.empty())
      GTEST_SKIP() << "losetup cannot attach a loop device here (not root, or no loop driver)";
  }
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
  const std::uint64_t changed = 2 * 1024 * 1024 + 4099;
  PosixDevice device;
  Quiet observer;
  EraseOptions options = kConsoleRun;
  options.beforeReadBack = [&] {
    std::vector<unsigned char> cached = ReadAt(device_, 0, 4 * 1024 * 1024);  // through the cache
    ASSERT_EQ(cached[changed], 0x00);
    ChangeByte(file_, changed, 0x5A);
  };
  DeviceEraser eraser(device, options);
  EXPECT_EQ(eraser.Erase(FastZeroWrite, device_, observer), EraseOutcome::Failed);
  EXPECT_EQ(eraser.Summary().verification.state, VerifyResult::State::Mismatch);
  EXPECT_EQ(eraser.Summary().verification.firstMismatch, changed);
}

}  // namespace
}  // namespace blanquet
