// blanquet-erase [--method N] [--yes] DEVICE
#include <csignal>
#include <string>
#include <vector>

#include "cli/console.h"

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

static void OnInterrupt(int) {
  blanquet::RequestConsoleStop();
  std::signal(SIGINT, OnInterrupt);  // some C libraries reset the handler
}

int main(int argc, char** argv) {
  std::signal(SIGINT, OnInterrupt);
  std::vector<std::string> args(argv + 1, argv + argc);
  blanquet::ConsoleIo io;
  io.outIsTerminal = isatty(fileno(stdout)) != 0;
  return blanquet::RunConsole(args, io);
}
