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

#include "erase/win/win_device.h"
using PlatformDevice = blanquet::WinDevice;
#else
#include <unistd.h>

#include "erase/posix_device.h"
using PlatformDevice = blanquet::PosixDevice;
#endif

namespace blanquet {
namespace {

std::string TempPath(const char* leaf) {
#ifdef _WIN32
  char dir[MAX_PATH];
  ::GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + leaf;
#else
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + leaf + "." + std::to_string(::getpid());
#endif
}

// The device name the writer is given for a file.
std::string NameOf(const std::string& path) { return path; }

std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, std::size_t bytes, char fill) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << std::string(bytes, fill);
}

class Quiet : public EraseObserver {
 public:
  std::vector<std::string> texts;
  int Status(StatusKind kind, const std::string& text) override {
    if (kind != StatusKind::Reset) texts.push_back(text);
    return kAnswerOk;
  }
  void Progress(int) override {}
  bool ContinueErase() override { return going; }
  void StopErase() override { going = false; }
  bool going = true;
};

TEST(PlatformDevice, ErasesAFileInPlaceWithEveryMethod) {
  const std::string path = TempPath("blanquet-device-test.img");
  const std::size_t size = 2 * 16384 + 3 * 512 + 100;  // the last 100 bytes are no sector
  for (int m = 0; m < kEraseMethodCount; ++m) {
    SCOPED_TRACE(MethodInfo(static_cast<EraseMethod>(m)).name);
    WriteFile(path, size, 'x');
    PlatformDevice device;
    Quiet observer;
    g_eraseRunning = true;
    DeviceEraser(device).Erase(static_cast<EraseMethod>(m), NameOf(path), observer);
    EXPECT_EQ(observer.texts, std::vector<std::string>{"Erasing Completed Successfully"});
    const auto data = ReadAll(path);
    ASSERT_EQ(data.size(), size) << "the file keeps its length";
    const std::size_t erased = size - 100;
    for (std::size_t o = 0; o < erased; ++o) {
      const unsigned char want = m == FastZeroWrite ? 0x00 : m == Vsitr ? 0xAA : RandomBlock()[o % 1024];
      if (data[o] != want) {
        ADD_FAILURE() << "offset " << o;
        break;
      }
    }
    EXPECT_EQ(data[erased], 'x') << "the partial sector at the end is left";
  }
  std::remove(path.c_str());
}

TEST(PlatformDevice, AMissingDeviceIsNeverCreated) {
  const std::string path = TempPath("blanquet-no-such-device.img");
  std::remove(path.c_str());
  PlatformDevice device;
  Quiet observer;
  DeviceEraser(device).EraseFastZero(NameOf(path), observer);
  EXPECT_EQ(observer.texts, std::vector<std::string>{"Cannot Open Device"});
  EXPECT_TRUE(ReadAll(path).empty());
  std::ifstream probe(path);
  EXPECT_FALSE(probe.good());
}

TEST(PlatformDevice, AnEmptyFileIsNoDisk) {
  const std::string path = TempPath("blanquet-empty.img");
  WriteFile(path, 0, 'x');
  PlatformDevice device;
  Quiet observer;
  DeviceEraser(device).EraseFastZero(NameOf(path), observer);
  EXPECT_EQ(observer.texts, std::vector<std::string>{"This Device Can't be Erased / No Disk"});
  std::remove(path.c_str());
}

}  // namespace
}  // namespace blanquet
