// The cases every platform device passes over a real file (device_cases.cpp),
// and what each platform's test file gives them: the device, a scratch
// path, a sparse file and a read at an offset through the system's own calls.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "erase/device.h"
#include "erase/eraser.h"

namespace blanquet {

// Given by posix_device_test.cpp or win/win_device_test.cpp.
std::unique_ptr<EraseDevice> NewPlatformDevice();
// A path in the system's temporary folder, its name ending in `leaf`.
std::string TempPath(const char* leaf);
// A file of `bytes` that takes no room until it is written.
bool MakeSparseFile(const std::string& path, std::uint64_t bytes);
// Up to `bytes` of the file or device at `offset`, read past the eraser.
std::vector<unsigned char> ReadAt(const std::string& path, std::uint64_t offset, std::size_t bytes);

inline std::vector<unsigned char> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, std::size_t bytes, char fill) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << std::string(bytes, fill);
}

// Keeps the texts a run would show, and answers no to a retry.
class Quiet : public EraseObserver {
 public:
  std::vector<std::string> texts;
  bool AskToRetry(const std::string& question) override {
    texts.push_back(question);
    return false;
  }
  void Ended(const RunEnd& end) override { texts.push_back(EndText(end)); }
  void Progress(int) override {}
  bool ContinueErase() override { return going; }
  void StopErase() override { going = false; }
  bool going = true;
};

// The console's run: writes of up to a megabyte, then the read-back.
inline const EraseOptions kConsoleRun{64, true, nullptr};

}  // namespace blanquet
