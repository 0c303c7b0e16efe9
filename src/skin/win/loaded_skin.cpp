/*
 * Holds one skin file, its schema and a map of class objects made on first request; Load discards
 * every class object along with the schema, so references returned by GetClass do not survive a
 * reload.
 */
#include "skin/win/loaded_skin.h"

#include "skin/text_scan.h"

namespace blanquet {

LoadedSkin::~LoadedSkin() {
  // Class objects point into the schema: they go first.
  classes_.clear();
  schema_.reset();
}

bool LoadedSkin::Load(const std::string& module_path, const std::string& ini_name) {
  classes_.clear();
  schema_.reset();
  if (!file_.Open(module_path, ini_name)) return false;
  schema_ = file_.CreateSchema();
  schema_->Load(file_);
  return true;
}

SkinClass& LoadedSkin::GetClass(const std::string& name) {
  const std::string key = ToUpperAscii(name);
  // Upper-casing the key makes "button" and "Button" share one object.
  std::unique_ptr<SkinClass>& entry = classes_[key];
  if (!entry) entry = std::make_unique<SkinClass>(*this, key);
  return *entry;
}

std::unique_ptr<SkinImage> LoadedSkin::LoadSkinImage(const std::string& file_name) {
  return file_.LoadImage(file_name);
}

}  // namespace blanquet
