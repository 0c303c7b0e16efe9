// blanquet-erase [--method N] [--yes] [--verify] [--report FILE | --report-dir DIR] DEVICE...
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

// Whether the terminal on standard output moves its cursor on ANSI
// sequences: a Windows console does once asked to (Windows 10 and later).
static bool CursorMoves() {
#ifdef _WIN32
  HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!::GetConsoleMode(out, &mode)) return false;
  return ::SetConsoleMode(out, mode | 0x0004 /* ENABLE_VIRTUAL_TERMINAL_PROCESSING */) != 0;
#else
  const char* term = std::getenv("TERM");
  return term && *term && std::strcmp(term, "dumb") != 0;
#endif
}

static void OnInterrupt(int) {
  blanquet::RequestConsoleStop();
  std::signal(SIGINT, OnInterrupt);  // some C libraries reset the handler
}

int main(int argc, char** argv) {
  std::signal(SIGINT, OnInterrupt);
  std::vector<std::string> args(argv + 1, argv + argc);
  blanquet::ConsoleIo io;
  io.outIsTerminal = isatty(fileno(stdout)) != 0;
  io.cursorMoves = io.outIsTerminal && CursorMoves();
  return blanquet::RunConsole(args, io);
}
