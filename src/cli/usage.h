// blanquet-erase's usage, written once: --help and the usage after a
// mistake print it from here. The manual page and the shell completion are
// checked against --help by the tests (tests/cli/manual_test.sh).
#pragma once

#include <cstdio>

namespace blanquet {

// The usage lines, the methods, what DEVICE is and every option, one
// option a line ("  -m, --method N    what it does") as completion reads them.
void PrintUsage(std::FILE* to);

}  // namespace blanquet
