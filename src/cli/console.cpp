#include "cli/console.h"

#include <atomic>
#include <cctype>
#include <ctime>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "base/version.h"
#include "cli/device_facts.h"
#include "cli/files.h"
#include "cli/list.h"
#include "cli/platform.h"
#include "cli/progress.h"
#include "cli/report.h"
#include "cli/report_file.h"
#include "cli/usage.h"
#include "erase/eraser.h"

namespace blanquet {
namespace {

std::atomic<bool> g_stopRequested{false};

constexpr int kLastMethod = kEraseMethodCount - 1;

// A megabyte per write: an unbuffered device (a raw disk on Windows, a
// block device opened with O_DIRECT on Linux) needs writes this large to
// keep its speed; the stop is still seen within a write.
constexpr std::size_t kConsoleChunksPerWrite = 64;

constexpr int kExitCompleted = 0;
constexpr int kExitNotCompleted = 1;
constexpr int kExitUsage = 2;

}  // namespace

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

namespace {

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

struct Options {
  int method = 0;
  bool methodGiven = false;
  bool purge = false;
  std::optional<PurgeAction> purgeAction;  // nothing: the strongest the drive offers
  bool yes = false;
  bool verify = false;
  std::optional<std::string> reportFile;
  std::optional<std::string> reportDir;
  std::vector<std::string> devices;
  bool list = false;
  bool json = false;
};

// A usage error: its line, then the usage.
int UsageError(const std::string& text, ConsoleIo io) {
  std::fprintf(io.err, "blanquet-erase: %s\n", text.c_str());
  PrintUsage(io.err);
  return kExitUsage;
}

// The options, or the exit code of a command that ends here (--list,
// --version, --help, a usage error).
std::optional<int> ParseArguments(const std::vector<std::string>& args, ConsoleIo io,
                                  Options* options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option's value: the next argument.
    const auto value = [&](std::optional<std::string>* to) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      *to = args[++i];
      return true;
    };
    if (a == "--yes" || a == "-y") {
      options->yes = true;
    } else if (a == "--verify") {
      options->verify = true;
    } else if (a == "--method" || a == "-m") {
      if (i + 1 >= args.size()) {
        return UsageError("--method needs a number from 0 to " + std::to_string(kLastMethod), io);
      }
      const std::string& n = args[++i];
      options->methodGiven = true;
      if (!ParseMethod(n, &options->method)) {
        return UsageError("no erase method \"" + n + "\"; use 0 to " + std::to_string(kLastMethod),
                          io);
      }
    } else if (a == "--report") {
      if (!value(&options->reportFile)) return UsageError("--report needs a file name", io);
    } else if (a == "--report-dir") {
      if (!value(&options->reportDir)) return UsageError("--report-dir needs a folder", io);
    } else if (a == "--list") {
      options->list = true;
    } else if (a == "--purge" || a.compare(0, 8, "--purge=") == 0) {
      if (const char* why = PurgeUnavailable()) {
        std::fprintf(io.err, "blanquet-erase: %s; nothing was written.\n", why);
        return kExitUsage;
      }
      options->purge = true;
      if (a.size() > 8) {
        options->purgeAction = ParsePurgeAction(a.substr(8));
        if (!options->purgeAction) {
          return UsageError("no purge action \"" + a.substr(8) + "\"; use one of " +
                                PurgeActionNames(PurgeOrder()),
                            io);
        }
      }
    } else if (a == "--json" && SystemTakes("--json")) {
      options->json = true;
    } else if (a == "--version") {
      std::fputs("blanquet-erase " BLANQUET_VERSION "\n", io.out);
      return kExitCompleted;
    } else if (a == "--help" || a == "-h") {
      PrintUsage(io.out);
      return kExitCompleted;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return UsageError("unknown option \"" + a + "\"", io);
    } else {
      options->devices.push_back(a);
    }
  }
  if (options->json && !options->list) return UsageError("--json goes with --list", io);
  if (options->list) return ListDrives(io, options->json ? ListFormat::Json : ListFormat::Text);
  if (options->devices.empty()) return UsageError("no device given", io);
  if (options->reportFile && options->reportDir) {
    return UsageError("--report and --report-dir: give one of them", io);
  }
  if (options->purge && options->methodGiven) {
    return UsageError("--purge and --method: give one of them", io);
  }
  if (options->purge && options->devices.size() > 1) {
    return UsageError("--purge takes one device", io);
  }
  if (options->reportFile && options->devices.size() > 1) {
    return UsageError("--report names one file; use --report-dir DIR for several devices", io);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RefusalBeforeAsking(const std::string& device) {
  if (std::optional<std::string> refusal = SystemRefusal(device)) return refusal;
  if (std::optional<std::string> reason = CannotOpenReason(device)) {
    // Windows' texts end in a full stop of their own.
    while (!reason->empty() && (reason->back() == '.' || reason->back() == ' ')) reason->pop_back();
    return "blanquet-erase: cannot open " + device + ": " + *reason + "; nothing was written.";
  }
  return std::nullopt;
}

namespace {

// What the engine tells of one device's run, on the console. Several
// devices' observers run at once, each on its own worker; the board puts
// their lines in order.
class ConsoleObserver : public EraseObserver {
 public:
  ConsoleObserver(ConsoleIo io, ProgressBoard& board, std::size_t index, std::string device,
                  bool several, bool ask)
      : io_(io),
        board_(board),
        index_(index),
        device_(std::move(device)),
        prefix_(several ? device_ + ": " : std::string()),
        ask_(ask) {}

  bool AskToRetry(const std::string& question) override {
    // Texts may end in a line break or a blank of their own; print them as
    // one line each.
    std::string line = question;
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    board_.Message(io_.out, prefix_ + line);
    if (!ask_) {
      board_.Message(io_.out, prefix_ + "[Cancel]");
      return false;
    }
    std::fputs("OK to try again? [y/N] ", io_.out);
    std::fflush(io_.out);
    return ReadYes(io_.in);
  }

  // The end in one line: on standard output when the run completed or the
  // device is an optical drive, else on standard error. A failure's one
  // line has said it all already.
  void Ended(const RunEnd& end) override {
    if (end.outcome == EraseOutcome::Failed) return;
    const bool out = end.outcome == EraseOutcome::Completed || end.refusal == Refusal::Optical;
    board_.Message(out ? io_.out : io_.err, prefix_ + EndText(end));
  }

  void Failure(const EraseFailure& failure) override {
    board_.Message(io_.err, DescribeFailure(device_, failure));
  }

  void Progress(int) override {}  // the board follows the bytes
  void Advanced(const RunProgress& progress) override { board_.Update(index_, progress); }

  void VerifyEnded(const VerifyResult& result) override {
    if (result.state != VerifyResult::State::Passed) return;
    board_.Message(io_.out, prefix_ + "Verified: all " + std::to_string(result.bytesRead) +
                                " bytes read back as the last pass wrote them");
  }

  bool ContinueErase() override { return continue_ && !g_stopRequested; }
  void StopErase() override { continue_ = false; }

 private:
  ConsoleIo io_;
  ProgressBoard& board_;
  std::size_t index_;
  std::string device_;  // as the user named it
  std::string prefix_;
  bool ask_;
  bool continue_ = true;
};

// One device of the command: its name, its record and where the record goes.
struct DeviceRun {
  std::string device;  // as the user named it
  EraseRecord record;
  std::string reportPath;  // empty: no report
};

// Refuses a report that cannot be written before anything is erased.
bool CheckReportDestination(const Options& options, ConsoleIo io) {
  std::string error;
  if (options.reportFile) {
    const std::string& file = *options.reportFile;
    if (IsDirectory(file)) {
      std::fprintf(io.err, "blanquet-erase: the report %s is a folder; name a file\n",
                   file.c_str());
      return false;
    }
    if (!CanCreateFilesIn(DirectoryOf(file), &error)) {
      std::fprintf(io.err, "blanquet-erase: cannot write the report %s: %s; nothing was written\n",
                   file.c_str(), error.c_str());
      return false;
    }
  }
  if (options.reportDir && !CanCreateFilesIn(*options.reportDir, &error)) {
    std::fprintf(io.err, "blanquet-erase: cannot write reports in %s: %s; nothing was written\n",
                 options.reportDir->c_str(), error.c_str());
    return false;
  }
  return true;
}

// DIR/<device>-<UTC time>.json, with -2, -3, ... before ".json" when the
// name is taken already, by an earlier report or by another device of this
// command.
std::string ReportPathIn(const std::string& dir, const std::string& device, std::time_t time,
                         std::set<std::string>& taken) {
  std::string base = dir;
  const char separator = FolderSeparators()[0];
  if (!base.empty() && base.back() != '/' && base.back() != separator) base += separator;
  const std::string name = ReportFileName(device, time);
  const std::string stem = name.substr(0, name.size() - 5);  // without ".json"
  std::string path = base + name;
  for (int n = 2; taken.count(path) || PathExists(path); ++n) {
    path = base + stem + "-" + std::to_string(n) + ".json";
  }
  taken.insert(path);
  return path;
}

// The question before anything is written, for every device at once.
bool Confirmed(const std::vector<std::string>& devices, ConsoleIo io) {
  if (devices.size() == 1) {
    std::fprintf(io.out, "Are you sure you want to ERASE %s? [y/N] ", devices[0].c_str());
  } else {
    std::fprintf(io.out, "About to erase %zu devices:\n", devices.size());
    for (const std::string& device : devices) std::fprintf(io.out, "  %s\n", device.c_str());
    std::fprintf(io.out, "Are you sure you want to ERASE these %zu devices? [y/N] ",
                 devices.size());
  }
  std::fflush(io.out);
  return ReadYes(io.in);
}

void Refuse(DeviceRun& run, const std::string& why) {
  run.record.outcome = EraseOutcome::Refused;
  run.record.refusal = why;
  run.record.started = run.record.ended = std::time(nullptr);
}

// One device's whole run, on its own worker when there are several.
void EraseOne(DeviceRun& run, std::size_t index, const Options& options, ConsoleIo io,
              ProgressBoard& board, bool several) {
  EraseRecord& record = run.record;
  const std::string& device = run.device;
  const std::unique_ptr<EraseDevice> platformDevice = MakeConsoleDevice();
  DeviceEraser eraser(*platformDevice, {kConsoleChunksPerWrite, options.verify, nullptr});
  ConsoleObserver observer(io, board, index, device, several, !options.yes && !several);
  record.started = std::time(nullptr);
  record.outcome = eraser.Erase(record.method, EngineDeviceName(device), observer);
  record.ended = std::time(nullptr);
  record.summary = eraser.Summary();
  if (record.outcome == EraseOutcome::Refused) {
    record.refusal = RefusalText(record.summary.refusal, EngineDeviceName(device));
  }
  board.Finish(index, OutcomeName(record));
}

// Two names of one device, or of a disk and a partition on it, would have
// two workers write the same blocks: refused before anything is written.
bool CheckDevicesApart(const std::vector<std::string>& devices, ConsoleIo io) {
  for (std::size_t a = 0; a < devices.size(); ++a) {
    for (std::size_t b = a + 1; b < devices.size(); ++b) {
      if (const std::optional<std::string> why = SharedBlocks(devices[a], devices[b])) {
        std::fprintf(io.err, "blanquet-erase: %s and %s %s; name each device once\n",
                     devices[a].c_str(), devices[b].c_str(), why->c_str());
        return false;
      }
    }
  }
  return true;
}

// Each device's record as far as it is known before the run, and where its
// report goes.
std::vector<DeviceRun> PrepareRuns(const Options& options) {
  const std::time_t commandTime = std::time(nullptr);
  const std::string host = HostName();
  std::set<std::string> takenNames;
  std::vector<DeviceRun> runs(options.devices.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string& device = options.devices[i];
    runs[i].device = device;
    EraseRecord& record = runs[i].record;
    record.host = host;
    record.device = FactsOf(device);
    record.method = static_cast<EraseMethod>(options.method);
    record.verifyRequested = options.verify;
    if (options.reportFile) runs[i].reportPath = *options.reportFile;
    if (options.reportDir) {
      runs[i].reportPath = ReportPathIn(*options.reportDir, device, commandTime, takenNames);
    }
  }
  return runs;
}

// The devices to erase: those not refused, once the user has said yes.
// Refusals come before the question: a device that cannot be erased is not
// offered, whatever the answer would be. The others go on.
std::vector<std::size_t> RefuseOrConfirm(const Options& options, ConsoleIo io,
                                         std::vector<DeviceRun>& runs) {
  std::vector<std::size_t> toErase;
  std::vector<std::string> named;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (const std::optional<std::string> refusal = RefusalBeforeAsking(runs[i].device)) {
      std::fprintf(io.err, "%s\n", refusal->c_str());
      Refuse(runs[i], *refusal);
    } else {
      toErase.push_back(i);
      named.push_back(runs[i].device);
    }
  }
  if (!named.empty() && !options.yes && !Confirmed(named, io)) {
    std::fputs("Nothing was written.\n", io.out);
    for (std::size_t i : toErase) Refuse(runs[i], "The erase was not confirmed.");
    return {};
  }
  return toErase;
}

// Erases the devices, one worker each when there are several; Ctrl-C stops
// them all after their current write.
void EraseAll(const Options& options, ConsoleIo io, std::vector<DeviceRun>& runs,
              const std::vector<std::size_t>& toErase) {
  const EraseMethodInfo& info = MethodInfo(static_cast<EraseMethod>(options.method));
  std::vector<std::string> named;
  const std::string label = PlainLabel(info);
  for (std::size_t i : toErase) {
    named.push_back(runs[i].device);
    std::fprintf(io.out, "Erasing %s with %s (%zu pass%s)%s\n", runs[i].device.c_str(),
                 label.c_str(), info.passCount, info.passCount == 1 ? "" : "es",
                 options.verify ? ", then reading it back" : "");
  }
  std::fflush(io.out);

  ProgressBoard::Options boardOptions;
  boardOptions.out = io.out;
  boardOptions.terminal = io.outIsTerminal;
  boardOptions.cursorMoves = io.cursorMoves;
  boardOptions.readBack = options.verify;
  ProgressBoard board(named, boardOptions);
  if (toErase.size() == 1) {
    EraseOne(runs[toErase[0]], 0, options, io, board, false);
  } else if (toErase.size() > 1) {
    std::vector<std::thread> workers;
    for (std::size_t n = 0; n < toErase.size(); ++n) {
      workers.emplace_back(EraseOne, std::ref(runs[toErase[n]]), n, std::cref(options), io,
                           std::ref(board), true);
    }
    for (std::thread& worker : workers) worker.join();
  }
  board.Close();
  // A log ends with each device's outcome; a terminal's lines show them already.
  if (runs.size() > 1 && !board.InPlace()) {
    for (const DeviceRun& run : runs) {
      std::fprintf(io.out, "%s: %s\n", run.device.c_str(), OutcomeName(run.record));
    }
  }
  std::fflush(io.out);
}

// Every report that was asked for; the exit code of the whole command.
int WriteReports(ConsoleIo io, const std::vector<DeviceRun>& runs) {
  int exit = kExitCompleted;
  for (const DeviceRun& run : runs) {
    if (run.record.outcome != EraseOutcome::Completed) exit = kExitNotCompleted;
    if (run.reportPath.empty()) continue;
    std::string error;
    if (!WriteFileAtomically(run.reportPath, ReportJson(run.record), &error)) {
      std::fprintf(io.err, "blanquet-erase: could not write the report %s: %s\n",
                   run.reportPath.c_str(), error.c_str());
      exit = kExitNotCompleted;
    }
  }
  return exit;
}

}  // namespace

void RequestConsoleStop() { g_stopRequested = true; }

int RunConsole(const std::vector<std::string>& args, ConsoleIo io) {
  Options options;
  if (const std::optional<int> exit = ParseArguments(args, io, &options)) return *exit;
  if (!CheckReportDestination(options, io) || !CheckDevicesApart(options.devices, io)) {
    return kExitUsage;
  }
  if (options.purge) {
    PurgeRequest request;
    request.device = options.devices[0];
    request.action = options.purgeAction;
    request.yes = options.yes;
    request.verify = options.verify;
    if (options.reportFile) request.reportPath = *options.reportFile;
    if (options.reportDir) {
      std::set<std::string> taken;
      request.reportPath =
          ReportPathIn(*options.reportDir, request.device, std::time(nullptr), taken);
    }
    return RunPurgeCommand(request, io, g_stopRequested);
  }
  std::vector<DeviceRun> runs = PrepareRuns(options);
  const std::vector<std::size_t> toErase = RefuseOrConfirm(options, io, runs);
  EraseAll(options, io, runs, toErase);
  return WriteReports(io, runs);
}

}  // namespace blanquet
