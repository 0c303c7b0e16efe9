// blanquet-erase [--method N] [--yes] [--verify] [--report FILE | --report-dir DIR] DEVICE...
#include <csignal>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/platform.h"

static void OnInterrupt(int) {
  blanquet::RequestConsoleStop();
  std::signal(SIGINT, OnInterrupt);  // some C libraries reset the handler
}

int main(int argc, char** argv) {
  std::signal(SIGINT, OnInterrupt);
  std::vector<std::string> args(argv + 1, argv + argc);
  blanquet::ConsoleIo io;
  io.outIsTerminal = blanquet::StandardOutputIsTerminal();
  io.cursorMoves = io.outIsTerminal && blanquet::TerminalCursorMoves();
  return blanquet::RunConsole(args, io);
}
