// The console front end of the erase engine.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace blanquet {

struct ConsoleIo {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  bool outIsTerminal = false;
};

// Runs blanquet-erase with its arguments (without the program name); returns
// the exit code: 0 after a complete erase, 1 after a refusal, failure or
// abort, 2 for a usage error.
int RunConsole(const std::vector<std::string>& args, ConsoleIo io);

// Ctrl-C: a confirmed stop; the run ends after its current chunk.
void RequestConsoleStop();

}  // namespace blanquet
