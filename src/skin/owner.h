// What the skin's schema and class caches need from the object that owns
// them (the skin manager, or a tool that loads a skin on its own).
#pragma once

#include <memory>
#include <string>

#include "base/geometry.h"
#include "skin/image.h"

namespace blanquet {

class SkinSchema;

class SkinOwner {
 public:
  // Runs `colour` through the owner's colour filters, in order.
  virtual void FilterColor(Colour& colour) const = 0;
  // The schema loaded now, or nullptr while no skin is loaded.
  virtual const SkinSchema* LoadedSchema() const = 0;
  // A bitmap of the loaded skin file by its INI file name, or nullptr.
  virtual std::unique_ptr<SkinImage> LoadSkinImage(const std::string& file_name) = 0;

 protected:
  ~SkinOwner() = default;
};

}  // namespace blanquet
