// A skin file opened and loaded on its own, without the skin manager: its
// schema, its class objects and images, and no colour filters. For tools
// and tests that read a skin the way the drawing code will.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "skin/owner.h"
#include "skin/skin_class.h"
#include "skin/win/resource_file.h"

namespace blanquet {

class LoadedSkin : public SkinOwner {
 public:
  LoadedSkin() : file_(this) {}
  LoadedSkin(const LoadedSkin&) = delete;
  LoadedSkin& operator=(const LoadedSkin&) = delete;
  ~LoadedSkin();

  // Opens the file with that INI text and loads its schema.
  bool Load(const std::string& module_path, const std::string& ini_name);
  // The class object of that name (any case), made on first request.
  SkinClass& GetClass(const std::string& name);

  void FilterColor(Colour&) const override {}
  const SkinSchema* LoadedSchema() const override { return schema_.get(); }
  std::unique_ptr<SkinImage> LoadSkinImage(const std::string& file_name) override;

  SkinResourceFile& file() { return file_; }

 private:
  SkinResourceFile file_;
  std::unique_ptr<SkinSchema> schema_;
  std::map<std::string, std::unique_ptr<SkinClass>> classes_;
};

}  // namespace blanquet
