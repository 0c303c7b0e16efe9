/*
 * Walks the listing's lines as a small state machine. ini_name holds the current [File.*] section,
 * and colour_schemes and sizes collect its two keys. Once both are set, an entry is recorded and
 * ini_name is cleared, so the rest of that section is ignored. Any other section header resets all
 * three.
 */
#include "skin/theme_list.h"

#include "skin/text_scan.h"

namespace blanquet {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // Only the first prefix-length characters are compared, ignoring case, so "[FILE.X]" matches
  // "[file".
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string SkinThemeList::LastIniName() const {
  return entries.empty() ? std::string() : entries.back().ini_name;
}

SkinThemeList ReadThemeList(const std::string& module_path, SkinLineSource& source) {
  SkinThemeList list;
  list.module_path = module_path;
  std::string ini_name, colour_schemes, sizes;
  std::string raw;
  while (source.ReadLine(raw)) {
    // Trailing white space left by an editor must not end up in a name.
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == ';') continue;
    if (StartsWithNoCase(line, "[file")) {
      // "[File.Normal]" names Normal.ini: from the seventh character up to
      // the last one.
      ini_name = line.size() > 7 ? std::string(line.substr(6, line.size() - 7)) : std::string();
      ini_name += ".ini";
      colour_schemes.clear();
      sizes.clear();
      continue;
    }
    if (line.front() == '[') {
      ini_name.clear();
      colour_schemes.clear();
      sizes.clear();
      continue;
    }
    // Lines outside a file section, or after its entry was recorded, are skipped.
    if (ini_name.empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && equals > 0) {
      const std::string value(TrimLeft(line.substr(equals + 1)));
      // The key is recognised by how the line starts, ignoring case; the value keeps no leading
      // space, and its trailing space was removed by Trim.
      if (StartsWithNoCase(line, "ColorSchemes")) {
        colour_schemes = value;
      } else if (StartsWithNoCase(line, "Sizes")) {
        sizes = value;
      }
    }
    // Either key may come first; the entry is recorded on the line that completes the pair.
    if (!colour_schemes.empty() && !sizes.empty()) {
      list.entries.push_back(SkinThemeEntry{ini_name, colour_schemes, sizes});
      ini_name.clear();
    }
  }
  return list;
}

std::string CurrentThemeColourName(std::string_view ini_name) {
  const std::string upper = ToUpperAscii(ini_name);
  auto holds_after_first = [&upper](std::string_view word) {
    // The search starts at index 1, so a word at the very start does not count: "BLUE.INI" is
    // returned as it is, while "NORMALBLUE.INI" gives "normalcolor".
    return upper.find(word, 1) != std::string::npos;
  };
  if (holds_after_first("METALLIC")) return "metallic";
  if (holds_after_first("BLUE")) return "normalcolor";
  if (holds_after_first("HOMESTEAD")) return "homestead";
  return upper;
}

}  // namespace blanquet
