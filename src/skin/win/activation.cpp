#include "skin/win/activation.h"

#include "skin/win/resource_file.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

constexpr unsigned kSkinNameString = 5000;
constexpr char kThemeListing[] = "Themes.ini";

}  // namespace

bool ActivateSkinFile(const std::string& module_path, SkinThemeList& themes) {
  // A file of its own: the manager keeps its own open on what it loads.
  SkinResourceFile file;
  if (!file.Open(module_path, kThemeListing)) return false;
  if (!file.String(kSkinNameString).empty()) {
    themes = ReadThemeList(module_path, file);
  } else {
    themes = SkinThemeList{module_path, {}};
  }
  SkinManager& manager = SkinManager::Get();
  manager.SetApplyOptions(manager.GetApplyOptions() | kApplyMetrics | kApplyColours);
  manager.LoadSkin(module_path, themes.LastIniName());
  return true;
}

}  // namespace blanquet
