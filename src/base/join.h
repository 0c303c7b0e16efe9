// Texts one after another with a separator between them.
#pragma once

#include <string>
#include <vector>

namespace blanquet {

inline std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

}  // namespace blanquet
