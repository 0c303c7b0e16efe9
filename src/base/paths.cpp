/*
 * Builds the path of a file in the program's directory.
 */
#include "base/paths.h"

namespace blanquet {

std::string BesideProgram(const std::string& modulePath, const char* fileName) {
  const std::size_t slash = modulePath.rfind('\\');
  // With no backslash the result is "\" followed by fileName.
  std::string path = slash == std::string::npos ? std::string() : modulePath.substr(0, slash);
  return path + "\\" + fileName;
}

}  // namespace blanquet
