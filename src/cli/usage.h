// blanquet-erase's usage, written once: --help and the usage after a
// mistake print it from here. The manual page and the shell completion are
// checked against --help by the tests (tests/cli/manual_test.sh).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace blanquet {

struct ConsoleOption {
  const char* shortName;  // "-m", or nullptr
  const char* longName;   // "--method"
  const char* argument;   // "N", or nullptr when it takes none
  const char* help;       // what it does; each "\n" starts a line under the last
};

// What differs by system (posix_platform.cpp, win/win_platform.cpp): the
// usage lines of the system's own commands, each ending in a line break,
// and its own options.
const char* SystemSynopsis();
const std::vector<ConsoleOption>& SystemOptions();
// The system has the option (by its long name).
bool SystemTakes(const std::string& longName);

// The usage lines, the methods, what DEVICE is and every option, one
// option a line ("  -m, --method N    what it does") as completion reads them.
void PrintUsage(std::FILE* to);

}  // namespace blanquet
