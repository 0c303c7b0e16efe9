// The names a skin INI may use: properties with their identifiers and value
// types, the names of enumerated values, and the part and state tables of
// the visual-styles classes. Each kind is one table of data in
// schema_tables.cpp; the functions below look names up in them.
#pragma once

#include <cstdint>
#include <string_view>

namespace blanquet {

// How a property's value is parsed and stored.
enum class SkinTypeCode : std::int32_t {
  kString = 1,
  kInt = 2,
  kBool = 3,
  kColor = 4,
  kRect = 5,  // MARGINS and RECT alike
  kFont = 6,
  kIntList = 7,  // recognised, never stored
  kEnum = 8,
  kPosition = 9,
};

struct SkinPropertyInfo {
  std::string_view name;  // upper case, as an upper-cased INI line spells it
  std::int32_t id;        // the TMT number
  SkinTypeCode type;
};

// One named list whose entries are numbered from `first` in order: the parts
// of a class, the states of a state set, the values of an enumeration.
struct SkinNameList {
  std::string_view name;
  const std::string_view* entries;
  int count;
  int first;
};

// The property of that upper-case name, or nullptr.
const SkinPropertyInfo* FindSkinProperty(std::string_view name);
// The property with that identifier, or nullptr.
const SkinPropertyInfo* FindSkinPropertyById(std::int32_t id);

// Value `value` of the enumerated property `property`, or -1 when either
// name is unknown.
int LookupSkinEnumValue(std::string_view property, std::string_view value);
// Part `part` of class `class_name` (1-based), or 0.
int LookupSkinPart(std::string_view class_name, std::string_view part);
// State `state` of the state set `set` (named after a part or a class), or 0.
int LookupSkinState(std::string_view set, std::string_view state);

// The whole tables, for checks and for tools that list every part.
struct SkinTableView {
  const SkinNameList* lists;
  int count;
};
SkinTableView SkinClassParts();
SkinTableView SkinStateSets();
SkinTableView SkinEnumerations();
struct SkinPropertyTableView {
  const SkinPropertyInfo* rows;
  int count;
};
SkinPropertyTableView SkinProperties();

}  // namespace blanquet
