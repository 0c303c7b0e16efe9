// A skin INI given as text in a test: lines split at '\n', loaded into a
// schema whose owner can filter colours and hand out fake images.
#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "skin/owner.h"
#include "skin/schema.h"

namespace blanquet::testing {

class TextLines : public SkinLineSource {
 public:
  explicit TextLines(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
  }
  bool ReadLine(std::string& line) override {
    if (next_ >= lines_.size()) return false;
    line = lines_[next_++];
    return true;
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// An image the fake owner hands out: its size and whether it has alpha.
struct FakeImage {
  Size size{1, 1};
  bool alpha = false;
};

// Owns a schema loaded from text; colours pass through `filter` when set;
// LoadSkinImage answers for names in `images` (upper case, as the INI
// text gives them) with an image of that size.
class FakeOwner : public SkinOwner {
 public:
  explicit FakeOwner(const std::string& ini, SkinScreenInfo screen = {96, 1})
      : schema_(SkinFlavour::kDefault, this, screen) {
    TextLines lines(ini);
    schema_.Load(lines);
  }

  void FilterColor(Colour& colour) const override {
    if (filter) colour = filter(colour);
  }
  const SkinSchema* LoadedSchema() const override { return &schema_; }
  std::unique_ptr<SkinImage> LoadSkinImage(const std::string& name) override {
    ++image_loads[name];
    auto it = images.find(name);
    if (it == images.end()) return nullptr;
    return std::make_unique<SkinImage>(nullptr, nullptr, it->second.size, it->second.alpha);
  }

  const SkinSchema& schema() const { return schema_; }

  Colour (*filter)(Colour) = nullptr;
  std::map<std::string, FakeImage> images;
  std::map<std::string, int> image_loads;

 private:
  SkinSchema schema_;
};

}  // namespace blanquet::testing
