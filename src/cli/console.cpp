#include "cli/console.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/device_path.h"
#include "base/version.h"
#include "cli/list.h"
#include "erase/eraser.h"

#ifdef _WIN32
#include "drives/next_step.h"
#include "drives/win/windows_disks.h"
#include "erase/win/win_device.h"
#else
#include "erase/posix_device.h"
#endif

namespace blanquet {
namespace {

#ifdef _WIN32
using PlatformDevice = WinDevice;
#else
using PlatformDevice = PosixDevice;
#endif

std::atomic<bool> g_stopRequested{false};

constexpr int kLastMethod = kEraseMethodCount - 1;

void PrintUsage(std::FILE* err) {
  std::fprintf(err,
               "usage: blanquet-erase [--method N] [--yes] DEVICE\n"
               "       blanquet-erase --list\n"
               "       blanquet-erase --version\n"
               "\n"
               "Overwrites the whole of DEVICE with erase method N (0 to %d, default 0):\n",
               kLastMethod);
  for (int m = 0; m < kEraseMethodCount; ++m) {
    const EraseMethodInfo& info = MethodInfo(static_cast<EraseMethod>(m));
    std::string label;
    for (const char* c = info.label; *c; ++c) {
      if (*c != '&') label += *c;
    }
    std::fprintf(err, "  %d  %-30s %s, %zu pass%s\n", m, label.c_str(), GroupName(info.group),
                 info.passCount, info.passCount == 1 ? "" : "es");
  }
#ifdef _WIN32
  std::fprintf(err,
               "\nDEVICE is a device path (%sPHYSICALDRIVE1), a drive letter (K:) or a file.\n",
               kDevicePrefix);
#else
  std::fputs("\nDEVICE is a file or a block device (/dev/sdX).\n", err);
#endif
  std::fputs("Without --yes it asks before it writes anything.\n", err);
}

// Reads one answer line; true only for "y" or "yes".
bool ReadYes(std::FILE* in) {
  char line[64] = {};
  if (!std::fgets(line, sizeof line, in)) return false;
  std::string answer(line);
  while (!answer.empty() &&
         (answer.back() == '\n' || answer.back() == '\r' || answer.back() == ' ')) {
    answer.pop_back();
  }
  for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return answer == "y" || answer == "yes";
}

// The method number of --method: 0 to kLastMethod, digits only.
bool ParseMethod(const std::string& text, int* method) {
  if (text.empty() || text.size() > 3) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > kLastMethod) return false;
  *method = value;
  return true;
}

class ConsoleObserver : public EraseObserver {
 public:
  ConsoleObserver(ConsoleIo io, bool assumeYes, std::string device)
      : io_(io), assumeYes_(assumeYes), device_(std::move(device)) {}

  int Status(StatusKind kind, const std::string& text) override {
    if (kind == StatusKind::Reset) return 0;
    // After a failure its one line says it all: not the notice and the
    // aborted message that follow it.
    if (failed_) return kAnswerOk;
    EndProgressLine();
    // Texts may end in a line break or a blank of their own; print them as
    // one line each.
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    if (kind == StatusKind::Question) {
      std::fprintf(io_.out, "%s\n", line.c_str());
      if (assumeYes_) {
        std::fputs("[Cancel]\n", io_.out);
        return 2;  // IDCANCEL
      }
      std::fputs("OK to try again? [y/N] ", io_.out);
      std::fflush(io_.out);
      return ReadYes(io_.in) ? kAnswerOk : 2;
    }
    std::FILE* to = kind == StatusKind::Notice ? io_.out : io_.err;
    std::fprintf(to, "%s\n", line.c_str());
    std::fflush(to);
    return kAnswerOk;
  }

  void Failure(const EraseFailure& failure) override {
    EndProgressLine();
    std::fprintf(io_.err, "%s\n", DescribeFailure(device_, failure).c_str());
    std::fflush(io_.err);
    failed_ = true;
  }

  void Progress(int percent) override {
    if (io_.outIsTerminal) {
      std::fprintf(io_.out, "\r%3d%%", percent);
      std::fflush(io_.out);
      onLine_ = true;
    } else if (percent / 10 != lastTenth_) {
      // A line per ten percent when the output is a log, not a screen.
      lastTenth_ = percent / 10;
      std::fprintf(io_.out, "%d%%\n", percent);
      std::fflush(io_.out);
    }
  }

  bool ContinueErase() override { return continue_ && !g_stopRequested; }
  void StopErase() override { continue_ = false; }

 private:
  void EndProgressLine() {
    if (onLine_) std::fputc('\n', io_.out);
    onLine_ = false;
  }

  ConsoleIo io_;
  bool assumeYes_;
  std::string device_;  // as the user named it
  bool continue_ = true;
  bool failed_ = false;
  bool onLine_ = false;
  int lastTenth_ = -1;
};

// The device name, as it follows "\\.\" in the device path.
std::string DeviceName(const std::string& arg) {
#ifdef _WIN32
  return DeviceNameOf(arg);
#else
  return arg;
#endif
}

// The device holds Windows (the drive of the Windows directory, or the disk
// its volume lies on), or, on Linux, is a block device that is mounted or
// in use: the text that says so, or nothing.
std::optional<std::string> RefusalBeforeAsking(const std::string& device) {
#ifdef _WIN32
  return ConsoleWindowsRefusal(DeviceName(device), FindWindowsPlace());
#else
  if (IsBusyBlockDevice(device)) {
    return "blanquet-erase: " + device + " is mounted or in use; nothing was written.";
  }
  return std::nullopt;
#endif
}

}  // namespace

void RequestConsoleStop() { g_stopRequested = true; }

int RunConsole(const std::vector<std::string>& args, ConsoleIo io) {
  int method = 0;
  bool yes = false;
  std::string device;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--yes" || a == "-y") {
      yes = true;
    } else if (a == "--method" || a == "-m") {
      if (i + 1 >= args.size()) {
        std::fprintf(io.err, "blanquet-erase: --method needs a number from 0 to %d\n", kLastMethod);
        PrintUsage(io.err);
        return 2;
      }
      const std::string& n = args[++i];
      if (!ParseMethod(n, &method)) {
        std::fprintf(io.err, "blanquet-erase: no erase method \"%s\"; use 0 to %d\n", n.c_str(),
                     kLastMethod);
        PrintUsage(io.err);
        return 2;
      }
    } else if (a == "--list") {
      return ListDrives(io);
    } else if (a == "--version") {
      std::fputs("blanquet-erase " BLANQUET_VERSION "\n", io.out);
      return 0;
    } else if (a == "--help" || a == "-h") {
      PrintUsage(io.out);
      return 0;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      std::fprintf(io.err, "blanquet-erase: unknown option \"%s\"\n", a.c_str());
      PrintUsage(io.err);
      return 2;
    } else if (device.empty()) {
      device = a;
    } else {
      std::fprintf(io.err, "blanquet-erase: one device at a time (\"%s\" and \"%s\")\n",
                   device.c_str(), a.c_str());
      PrintUsage(io.err);
      return 2;
    }
  }
  if (device.empty()) {
    std::fputs("blanquet-erase: no device given\n", io.err);
    PrintUsage(io.err);
    return 2;
  }

  // Refusals come before the question: a device that cannot be erased is
  // not offered, whatever the answer would be.
  if (const std::optional<std::string> refusal = RefusalBeforeAsking(device)) {
    std::fprintf(io.err, "%s\n", refusal->c_str());
    return 1;
  }

  if (!yes) {
    std::fprintf(io.out, "Are you sure you want to ERASE %s? [y/N] ", device.c_str());
    std::fflush(io.out);
    if (!ReadYes(io.in)) {
      std::fputs("Nothing was written.\n", io.out);
      return 1;
    }
  }

  const EraseMethodInfo& info = MethodInfo(static_cast<EraseMethod>(method));
  std::fprintf(io.out, "Erasing %s with %s (%zu pass%s)\n", device.c_str(), info.name,
               info.passCount, info.passCount == 1 ? "" : "es");
  std::fflush(io.out);

  PlatformDevice platformDevice;
  DeviceEraser eraser(platformDevice);
  ConsoleObserver observer(io, yes, device);
  g_eraseRunning = true;
  return eraser.Erase(info.method, DeviceName(device), observer) == EraseOutcome::Completed ? 0 : 1;
}

}  // namespace blanquet
