// Texts the whole program shows.
#pragma once

namespace blanquet {

constexpr const char* kProgramTitle = "Kestrelle Data Sanitizer";
constexpr const char* kExitQuestion = "Exit Kestrelle Data Sanitizer?";

}  // namespace blanquet
