// Files that live beside the program file.
#pragma once

#include <string>

namespace blanquet {

// The program's directory: `modulePath` cut before its last "\" (nothing
// when it has none), followed by "\" and `fileName`.
std::string BesideProgram(const std::string& modulePath, const char* fileName);

// The help file: "<program directory>\Blanquet.chm".
inline std::string HelpFilePathFor(const std::string& modulePath) {
  return BesideProgram(modulePath, "Blanquet.chm");
}

}  // namespace blanquet
