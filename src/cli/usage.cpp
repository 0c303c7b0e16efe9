#include "cli/usage.h"

#include <string>

#include "cli/platform.h"
#include "cli/report.h"
#include "erase/methods.h"

namespace blanquet {
namespace {

struct ConsoleOption {
  const char* shortName;  // "-m", or nullptr
  const char* longName;   // "--method"
  const char* argument;   // "N", or nullptr when it takes none
  const char* help;       // what it does; each "\n" starts a line under the last
};

// Every option, in the order --help lists them. The parser is
// RunConsole's; a test runs each option listed here through it.
const ConsoleOption kOptions[] = {
    {"-m", "--method", "N", "the erase method (above); 0 when none is given"},
    {"-y", "--yes", nullptr, "erase without asking first"},
    {nullptr, "--verify", nullptr,
     "read each device back after the last pass and compare it\nwith what that pass wrote"},
    {nullptr, "--report", "FILE", "write a JSON record of the run to FILE (one device)"},
    {nullptr, "--report-dir", "DIR", "write one record per device, DIR/<device>-<UTC time>.json"},
#ifdef _WIN32
    {nullptr, "--list", nullptr, "list the physical drives and the drive letters"},
#else
    {nullptr, "--list", nullptr, "list the disks and partitions, and what is refused and why"},
    {nullptr, "--json", nullptr, "with --list: the listing as one JSON document"},
#endif
    {nullptr, "--version", nullptr, "print the version"},
    {"-h", "--help", nullptr, "print this help"},
};

// Where the options' texts begin.
constexpr std::size_t kHelpColumn = 24;

void PrintOption(std::FILE* to, const ConsoleOption& option) {
  std::string names = "  ";
  names += option.shortName ? std::string(option.shortName) + ", " : std::string("    ");
  names += option.longName;
  if (option.argument) names += std::string(" ") + option.argument;
  // A name too long for its column puts the text on the next line.
  names += names.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - names.size(), ' ')
                                           : "\n" + std::string(kHelpColumn, ' ');
  std::string help = option.help;
  for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
    help.insert(at + 1, kHelpColumn, ' ');
  }
  std::fprintf(to, "%s%s\n", names.c_str(), help.c_str());
}

}  // namespace

void PrintUsage(std::FILE* to) {
  std::fprintf(
      to,
      "usage: blanquet-erase [--method N] [--yes] [--verify] [--report FILE] DEVICE\n"
      "       blanquet-erase [--method N] [--yes] [--verify] [--report-dir DIR] DEVICE...\n"
#ifdef _WIN32
      "       blanquet-erase --list\n"
#else
      "       blanquet-erase --list [--json]\n"
#endif
      "       blanquet-erase --version\n"
      "\n"
      "Overwrites the whole of each DEVICE with erase method N (0 to %d, default 0):\n",
      kEraseMethodCount - 1);
  for (int m = 0; m < kEraseMethodCount; ++m) {
    const EraseMethodInfo& info = MethodInfo(static_cast<EraseMethod>(m));
    std::fprintf(to, "  %d  %-30s %s, %zu pass%s\n", m, PlainLabel(info).c_str(),
                 GroupName(info.group), info.passCount, info.passCount == 1 ? "" : "es");
  }
  std::fputs(DeviceUsage().c_str(), to);
  std::fputs(
      "Several devices are erased at once, one worker each.\n"
      "Without --yes it asks once before it writes anything.\n"
      "\n"
      "Options:\n",
      to);
  for (const ConsoleOption& option : kOptions) PrintOption(to, option);
}

}  // namespace blanquet
