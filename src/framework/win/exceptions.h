// The framework's one exception. The program's own code throws none; the
// framework throws a CResourceException when a system resource it cannot
// work without (a window class) is not to be had, and AfxWinMain ends the
// program with a message box when one reaches it.
#pragma once

namespace blanquet {

class CResourceException {
 public:
  const char* what() const { return "A required resource was unavailable."; }
};

[[noreturn]] void AfxThrowResourceException();

}  // namespace blanquet
