// The Linux listing for scripts (blanquet-erase --list --json).
#pragma once

#include <functional>
#include <string>

#include "drives/linux_volumes.h"
#include "purge/capabilities.h"

namespace blanquet {

// The program, its version and the host, then every whole device of
// `table` with its size, model, serial number, file system, mount points,
// use and whether it is refused and why, and its partitions likewise; with
// `askPurge`, each whole device's "purge": what its firmware offers, as the
// drive answers. New members may join an object; none is taken away or
// changes its meaning.
using PurgeAsker = std::function<PurgeCapabilities(const std::string& device)>;
std::string ListingJson(const BlockTable& table, const std::string& host,
                        const PurgeAsker& askPurge = {});

}  // namespace blanquet
