// The Linux listing for scripts (blanquet-erase --list --json).
#pragma once

#include <string>

#include "drives/linux_volumes.h"

namespace blanquet {

// The program, its version and the host, then every whole device of
// `table` with its size, model, serial number, file system, mount points,
// use and whether it is refused and why, and its partitions likewise. New
// members may join an object (a disk's firmware purge capabilities, say);
// none is taken away or changes its meaning.
std::string ListingJson(const BlockTable& table, const std::string& host);

}  // namespace blanquet
