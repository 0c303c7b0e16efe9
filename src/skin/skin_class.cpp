/*
 * Answers a skin class's property queries for a given part and state. Each typed getter goes
 * through Lookup, which checks a per-object cache keyed by part, state and property before asking
 * the owner's loaded schema. If no value of the requested type exists, the getter returns the
 * caller's fallback. Colours pass through the owner's filter on every read, and images are loaded
 * through the owner once per file name and kept here.
 */
#include "skin/skin_class.h"

#include "skin/owner.h"
#include "skin/text_scan.h"

namespace blanquet {

SkinClass::SkinClass(SkinOwner& owner, std::string_view name)
    : owner_(owner), name_(ToUpperAscii(name)), hash_(SkinClassHash(name_)), cache_(50) {}

const SkinPropertyValue* SkinClass::Lookup(int part, int state, std::int32_t property_id,
                                           SkinTypeCode type) const {
  const std::uint32_t key = SkinValueKey(0, part, state, property_id);
  // A cached value of another type is not returned; the schema is asked again, and it yields
  // nullptr for the type mismatch.
  if (auto it = cache_.find(key); it != cache_.end() && it->second->type == type) {
    return it->second;
  }
  const SkinSchema* schema = owner_.LoadedSchema();
  if (schema == nullptr) return nullptr;
  const SkinPropertyValue* value = schema->FindValue(hash_, part, state, property_id);
  // Misses and type mismatches are not cached, so they reach the schema on every call.
  if (value == nullptr || value->type != type) return nullptr;
  cache_[key] = value;
  return value;
}

std::string_view SkinClass::GetString(int part, int state, std::int32_t property_id,
                                      std::string_view fallback) const {
  const SkinPropertyValue* v = Lookup(part, state, property_id, SkinTypeCode::kString);
  return v ? std::string_view(v->AsString()) : fallback;
}

Rect SkinClass::GetRect(int part, int state, std::int32_t property_id, Rect fallback) const {
  const SkinPropertyValue* v = Lookup(part, state, property_id, SkinTypeCode::kRect);
  return v ? v->AsRect() : fallback;
}

int SkinClass::GetInt(int part, int state, std::int32_t property_id, int fallback) const {
  const SkinPropertyValue* v = Lookup(part, state, property_id, SkinTypeCode::kInt);
  return v ? v->AsInt() : fallback;
}

bool SkinClass::GetBool(int part, int state, std::int32_t property_id, bool fallback) const {
  const SkinPropertyValue* v = Lookup(part, state, property_id, SkinTypeCode::kBool);
  return v ? v->AsInt() != 0 : fallback;
}

Colour SkinClass::GetColor(int part, int state, std::int32_t property_id, Colour fallback) const {
  const SkinPropertyValue* v = Lookup(part, state, property_id, SkinTypeCode::kColor);
  if (v == nullptr) return fallback;
  Colour colour = v->AsColor();
  // The cache holds the unfiltered colour, and the filter is applied again on each read.
  owner_.FilterColor(colour);
  return colour;
}

int SkinClass::GetEnum(int part, int state, std::int32_t property_id, int fallback) const {
  const SkinPropertyValue* v = Lookup(part, state, property_id, SkinTypeCode::kEnum);
  return v ? v->AsInt() : fallback;
}

const SkinImage* SkinClass::GetImage(const std::string& file_name) {
  auto it = images_.find(file_name);
  // Whatever LoadSkinImage returns is stored, so a later request for the same name returns it
  // without loading again.
  if (it == images_.end()) it = images_.emplace(file_name, owner_.LoadSkinImage(file_name)).first;
  return it->second.get();
}

}  // namespace blanquet
