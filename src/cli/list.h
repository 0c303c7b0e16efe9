// blanquet-erase --list: the drives as the select-drive dialog shows them,
// and on Linux the same listing as one JSON document for scripts.
#pragma once

#include <string>

#include "cli/console.h"

#ifndef _WIN32
#include "drives/linux_volumes.h"
#endif

namespace blanquet {

enum class ListFormat { Text, Json };

// Prints the physical drives and the drive letters with their information
// rows (on Linux the disks, partitions and mounted file systems with the
// marks of what is refused), or on Linux that listing as JSON; returns the
// exit code.
int ListDrives(ConsoleIo io, ListFormat format);

#ifndef _WIN32
// The listing for scripts: the program, its version and the host, then
// every whole device of `table` with its size, model, serial number, file
// system, mount points, use and whether it is refused and why, and its
// partitions likewise. New members may join an object (a disk's firmware
// purge capabilities, say); none is taken away or changes its meaning.
std::string ListingJson(const BlockTable& table, const std::string& host);
#endif

}  // namespace blanquet
