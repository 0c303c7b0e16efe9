/*
 * Lists the /dev paths of the whole NVMe namespaces that share an NVM subsystem with a given
 * namespace, using sysfs. It reads the subsystem NQN of the given name, then scans every entry of
 * the sysfs block directory. It keeps the entries shaped like a whole namespace whose NQN matches.
 * The given name is added if it is missing, and the list is sorted.
 */
#include "purge/linux/nvme_reach.h"

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace blanquet {
namespace {

// A missing or unreadable file leaves the line empty, so callers get "" and not an error.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

// "nvme0n1", not a partition ("nvme0n1p1") nor a hidden path of a
// multipath namespace ("nvme0c0n1").
bool IsNamespaceName(const std::string& name) {
  if (name.compare(0, 4, "nvme") != 0) return false;
  std::size_t at = 4;
  const auto digits = [&]() {
    const std::size_t from = at;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
    return at > from;
  };
  // "nvme0c0n1" fails here because 'c' follows "nvme0"; "nvme0n1p1" fails at the final check
  // because "p1" is left after the namespace digits.
  if (!digits() || at >= name.size() || name[at] != 'n') return false;
  ++at;
  return digits() && at == name.size();
}

// Both a controller and, with multipath, a subsystem carry the NQN.
std::string SubsystemOf(const std::string& sysBlock, const std::string& name) {
  return FirstLine(sysBlock + "/" + name + "/device/subsysnqn");
}

}  // namespace

std::vector<std::string> NamespacesOfSubsystem(const std::string& sysBlock,
                                               const std::string& name) {
  std::vector<std::string> found;
  const std::string nqn = SubsystemOf(sysBlock, name);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(sysBlock.c_str()), ::closedir);
  // An empty NQN skips the scan, so namespaces with no readable NQN are not grouped together by
  // their shared empty string.
  if (!nqn.empty() && dir) {
    while (const dirent* entry = ::readdir(dir.get())) {
      const std::string other = entry->d_name;
      if (IsNamespaceName(other) && SubsystemOf(sysBlock, other) == nqn) {
        found.push_back("/dev/" + other);
      }
    }
  }
  // The name is kept even when the scan missed it (no NQN, no directory, or a name not shaped like
  // a namespace), so the result is never empty.
  if (std::find(found.begin(), found.end(), "/dev/" + name) == found.end()) {
    found.push_back("/dev/" + name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace blanquet
