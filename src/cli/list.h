// blanquet-erase --list: the drives as the select-drive dialog shows them.
#pragma once

#include "cli/console.h"

namespace blanquet {

// Prints the physical drives and the drive letters with their information
// rows; returns the exit code.
int ListDrives(ConsoleIo io);

}  // namespace blanquet
