// WinDevice: the shared cases (device_cases.cpp) on a file under the
// system's temporary folder, under Wine.
#include <windows.h>
// After windows.h, whose types it uses.
#include <winioctl.h>

#include <string>
#include <vector>

#include "base/win/unique_handle.h"
#include "erase/win/win_device.h"
#include "tests/erase/device_cases.h"

namespace blanquet {

// Gives the shared device cases a WinDevice to run against.
std::unique_ptr<EraseDevice> NewPlatformDevice() { return std::make_unique<WinDevice>(); }

// GetTempPathA's result ends with a backslash, so the leaf is appended directly.
std::string TempPath(const char* leaf) {
  char dir[MAX_PATH];
  ::GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + leaf;
}

bool MakeSparseFile(const std::string& path, std::uint64_t bytes) {
  // CREATE_ALWAYS replaces any earlier file at the path. The share mode is 0, so no other open can
  // share it meanwhile.
  const UniqueFileHandle file(
      ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  if (!file) return false;
  DWORD returned = 0;
  ::DeviceIoControl(file.Get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(bytes);
  // Moving the pointer to `bytes` and ending the file there gives it that length, with no data
  // written.
  return ::SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) && ::SetEndOfFile(file.Get());
}

std::vector<unsigned char> ReadAt(const std::string& path, std::uint64_t offset,
                                  std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  const UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
  OVERLAPPED at{};
  // OVERLAPPED takes the 64-bit offset as two halves. For example, 0x100000004 gives Offset 4 and
  // OffsetHigh 1.
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  ::ReadFile(file.Get(), data.data(), static_cast<DWORD>(bytes), &read, &at);
  // Shrinks the vector to what was read, so a short read or a failed open gives fewer bytes, down
  // to none.
  data.resize(read);
  return data;
}

}  // namespace blanquet
