// Which NVMe namespaces a command reaches, from the kernel's view in sysfs.
#pragma once

#include <string>
#include <vector>

namespace blanquet {

// The whole namespaces in `sysBlock` ("/sys/block") that belong to the
// same NVM subsystem as `name` ("nvme0n1"), `name` among them, sorted, as
// /dev paths. A Sanitize acts on the whole subsystem; a Format whose FNA
// says it reaches every namespace reaches every namespace of the
// controller, which this covers. A name not found gives itself only.
std::vector<std::string> NamespacesOfSubsystem(const std::string& sysBlock,
                                               const std::string& name);

}  // namespace blanquet
