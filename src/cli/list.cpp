#include "cli/list.h"

namespace blanquet {

int ListDrives(ConsoleIo io) {
  std::fputs("Physical Drives\nLogical Drives\n", io.out);
  return 0;
}

}  // namespace blanquet
