#include "cli/usage.h"

#include <string>

#include "cli/platform.h"
#include "cli/report.h"
#include "erase/methods.h"

namespace blanquet {
namespace {

// The options every system has, in the order --help lists them; the
// system's own (SystemOptions) follow --report-dir. The parser is
// RunConsole's; a test runs each option --help lists through it.
const ConsoleOption kCommonOptions[] = {
    {"-m", "--method", "N", "the erase method (above); 0 when none is given"},
    {"-y", "--yes", nullptr, "erase without asking first"},
    {nullptr, "--verify", nullptr,
     "read each device back after the last pass and compare it\nwith what that pass wrote"},
    {nullptr, "--report", "FILE", "write a JSON record of the run to FILE (one device)"},
    {nullptr, "--report-dir", "DIR", "write one record per device, DIR/<device>-<UTC time>.json"},
};
const ConsoleOption kLastOptions[] = {
    {nullptr, "--version", nullptr, "print the version"},
    {"-h", "--help", nullptr, "print this help"},
};

// Where the options' texts begin.
constexpr std::size_t kHelpColumn = 24;

void PrintOption(std::FILE* to, const ConsoleOption& option) {
  std::string names = "  ";
  names += option.shortName ? std::string(option.shortName) + ", " : std::string("    ");
  names += option.longName;
  // "--purge[=ACTION]": an optional value follows the name without a blank.
  if (option.argument)
    names += (option.argument[0] == '[' ? "" : " ") + std::string(option.argument);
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

bool SystemTakes(const std::string& longName) {
  for (const ConsoleOption& option : SystemOptions()) {
    if (longName == option.longName) return true;
  }
  return false;
}

void PrintUsage(std::FILE* to) {
  std::fprintf(
      to,
      "usage: blanquet-erase [--method N] [--yes] [--verify] [--report FILE] DEVICE\n"
      "       blanquet-erase [--method N] [--yes] [--verify] [--report-dir DIR] DEVICE...\n"
      "%s"
      "       blanquet-erase --version\n"
      "\n"
      "Overwrites the whole of each DEVICE with erase method N (0 to %d, default 0):\n",
      SystemSynopsis(), kEraseMethodCount - 1);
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
  for (const ConsoleOption& option : kCommonOptions) PrintOption(to, option);
  for (const ConsoleOption& option : SystemOptions()) PrintOption(to, option);
  for (const ConsoleOption& option : kLastOptions) PrintOption(to, option);
}

}  // namespace blanquet
