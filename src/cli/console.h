// The console front end of the erase engine.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace blanquet {

struct ConsoleIo {
  std::FILE* in = stdin;
  std::FILE* out = stdout;
  std::FILE* err = stderr;
  bool outIsTerminal = false;
  // The terminal moves its cursor up on request (ANSI sequences): several
  // devices' progress lines are rewritten in place.
  bool cursorMoves = false;
};

// Runs blanquet-erase with its arguments (without the program name); returns
// the exit code: 0 when every device was erased completely (and read back,
// when asked), 1 after a refusal, failure or stop of any, 2 for a usage
// error or a report that cannot be written (nothing is written then).
int RunConsole(const std::vector<std::string>& args, ConsoleIo io);

// Ctrl-C: a confirmed stop; every run ends after its current write (a
// firmware purge once sent goes on, and the tool waits for it).
void RequestConsoleStop();

// Shared by the erase and the purge:
// Reads one answer line; true only for "y" or "yes".
bool ReadYes(std::FILE* in);
// The device holds Windows, or, on Linux, is a block device that is
// mounted or in use, or it cannot be opened: the text that says so, or
// nothing.
std::optional<std::string> RefusalBeforeAsking(const std::string& device);

}  // namespace blanquet
