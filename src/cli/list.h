// blanquet-erase --list: the drives as the select-drive dialog shows them,
// and on Linux the same listing as one JSON document for scripts
// (posix_list.h). One implementation per system: posix_list.cpp,
// win/win_list.cpp.
#pragma once

#include "cli/console.h"

namespace blanquet {

enum class ListFormat { Text, Json };

// Prints the physical drives and the drive letters with their information
// rows (on Linux the disks, partitions and mounted file systems with the
// marks of what is refused), or on Linux that listing as JSON; returns the
// exit code.
int ListDrives(ConsoleIo io, ListFormat format);

}  // namespace blanquet
