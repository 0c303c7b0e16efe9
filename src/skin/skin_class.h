// The per-class view of the loaded skin that drawing code reads through:
// getters with defaults, a cache of the values found, and the class's
// images, each loaded once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/geometry.h"
#include "skin/image.h"
#include "skin/schema.h"

namespace blanquet {

class SkinOwner;

class SkinClass {
 public:
  // `name` is upper-cased here.
  SkinClass(SkinOwner& owner, std::string_view name);
  SkinClass(const SkinClass&) = delete;
  SkinClass& operator=(const SkinClass&) = delete;

  const std::string& name() const { return name_; }
  std::uint32_t hash() const { return hash_; }
  SkinOwner& owner() const { return owner_; }

  // Each getter returns `fallback` when the skin has no value for the
  // part, state and property (with the schema's fallbacks), or when the
  // value found has another type.
  std::string_view GetString(int part, int state, std::int32_t property_id,
                             std::string_view fallback) const;
  Rect GetRect(int part, int state, std::int32_t property_id, Rect fallback) const;
  int GetInt(int part, int state, std::int32_t property_id, int fallback) const;
  bool GetBool(int part, int state, std::int32_t property_id, bool fallback) const;
  // The colour found is passed through the owner's colour filters.
  Colour GetColor(int part, int state, std::int32_t property_id, Colour fallback) const;
  int GetEnum(int part, int state, std::int32_t property_id, int fallback) const;

  // The image of that INI file name, loaded on first use; nullptr when the
  // skin file has no such bitmap (remembered too).
  const SkinImage* GetImage(const std::string& file_name);

 private:
  const SkinPropertyValue* Lookup(int part, int state, std::int32_t property_id,
                                  SkinTypeCode type) const;

  SkinOwner& owner_;
  std::string name_;
  std::uint32_t hash_;
  std::map<std::string, std::unique_ptr<SkinImage>> images_;
  // Keyed by part x 400000 + state x 20000 + property id; points into the
  // schema, which outlives every class object.
  mutable std::unordered_map<std::uint32_t, const SkinPropertyValue*> cache_;
};

}  // namespace blanquet
