// The themes a skin file offers, read from its INI text: every file section
// ("[File.Normal]") that names both its colour schemes and its sizes. Skin
// activation loads the last one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "skin/schema.h"

namespace blanquet {

struct SkinThemeList;

struct SkinThemeEntry {
  std::string ini_name;  // "Normal.ini" for the section [File.Normal]
  std::string colour_schemes;
  std::string sizes;
};

struct SkinThemeList {
  std::string module_path;
  std::vector<SkinThemeEntry> entries;

  // The INI name of the last complete theme, or "" when there is none.
  std::string LastIniName() const;
};

// Reads every line of `source` into a theme list for `module_path`.
SkinThemeList ReadThemeList(const std::string& module_path, SkinLineSource& source);

// The colour name the visual-style query GetCurrentThemeName reports for a
// theme's INI name: "metallic", "normalcolor" or "homestead" when the name
// holds METALLIC, BLUE or HOMESTEAD after its first character (tried in
// that order), else the INI name upper-cased.
std::string CurrentThemeColourName(std::string_view ini_name);

}  // namespace blanquet
