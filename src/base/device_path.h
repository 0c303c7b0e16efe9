// Raw device paths: "\\.\" followed by a device name, such as
// \\.\PHYSICALDRIVE0 or \\.\K:.
#pragma once

#include <string>

namespace blanquet {

constexpr char kDevicePrefix[] = "\\\\.\\";  // \\.\ before a device name

inline std::string DevicePath(const std::string& name) { return kDevicePrefix + name; }

// The device name of a path: the text after "\\.\", or all of it when it
// does not begin so.
inline std::string DeviceNameOf(const std::string& path) {
  const std::size_t prefixLength = sizeof kDevicePrefix - 1;
  return path.compare(0, prefixLength, kDevicePrefix) == 0 ? path.substr(prefixLength) : path;
}

}  // namespace blanquet
