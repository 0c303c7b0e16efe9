// The program's use of the skin: the skin file beside the program, its
// theme list, and the manager loading it with the last complete theme.
#pragma once

#include <string>

#include "skin/theme_list.h"

namespace blanquet {

// Opens the skin file at `module_path`, reads its theme list (when the file
// has string 5000), adds metrics and colours to the manager's options and
// loads the skin with the last complete theme (the file's first listed
// theme when there is none). Returns whether the file could be opened; a
// skin that then fails to load leaves standard drawing, without a message.
bool ActivateSkinFile(const std::string& module_path, SkinThemeList& themes);

}  // namespace blanquet
