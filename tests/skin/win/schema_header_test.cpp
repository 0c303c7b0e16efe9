// The schema tables against the toolchain's tmschema.h: every property
// with its identifier and type, every enumeration value, every part and
// every state set, entry for entry and both ways.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "skin/schema_tables.h"

// The header's first pass declares its numbers; the second, with list
// macros of our own, lays the names and numbers out as one table. (The
// header warns that it is obsolete from Vista on; its XP schema is the
// one a skin INI is written in.)
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0501
#include <tmschema.h>

namespace {
enum HeaderRowKind { kListStart = 1, kListEntry = 2 };
struct HeaderRow {
  const char* name;
  int value;
  int kind;  // a list marker, or the TMT primitive type of a property
};
}  // namespace

#define TMT_ENUM 200  // the header declares no number for its ENUM type
#undef TMSCHEMA_H
#undef BEGIN_TM_SCHEMA
#undef BEGIN_TM_PROPS
#undef BEGIN_TM_ENUM
#undef BEGIN_TM_CLASS_PARTS
#undef BEGIN_TM_PART_STATES
#undef TM_PROP
#undef TM_PART
#undef TM_STATE
#undef TM_ENUM
#undef END_TM_CLASS_PARTS
#undef END_TM_PART_STATES
#undef END_TM_PROPS
#undef END_TM_ENUM
#undef END_TM_SCHEMA
#define BEGIN_TM_SCHEMA(name) static const HeaderRow kHeaderRows[] = {
#define BEGIN_TM_PROPS()
#define BEGIN_TM_ENUM(name) {#name, 0, kListStart},
#define BEGIN_TM_CLASS_PARTS(name) {#name "PARTS", 0, kListStart},
#define BEGIN_TM_PART_STATES(name) {#name "STATES", 0, kListStart},
#define TM_PROP(val, prefix, name, primval) {#name, prefix##_##name, TMT_##primval},
#define TM_PART(val, prefix, name) {#name, prefix##_##name, kListEntry},
#define TM_STATE(val, prefix, name) {#name, prefix##_##name, kListEntry},
#define TM_ENUM(val, prefix, name) {#name, prefix##_##name, kListEntry},
#define END_TM_CLASS_PARTS()
#define END_TM_PART_STATES()
#define END_TM_PROPS()
#define END_TM_ENUM()
#define END_TM_SCHEMA(name) \
  }                         \
  ;
#include <tmschema.h>

namespace blanquet {
namespace {

using Entries = std::map<std::string, int>;

struct HeaderSchema {
  std::map<std::string, std::pair<int, int>> properties;  // name -> (id, primitive)
  std::map<std::string, Entries> lists;  // "XPARTS", "XSTATES", or an enumeration name
};

HeaderSchema ReadHeader() {
  HeaderSchema schema;
  std::string list;
  for (const HeaderRow& row : kHeaderRows) {
    if (row.kind == kListStart) {
      list = row.name;
      schema.lists[list];
    } else if (row.kind == kListEntry) {
      schema.lists[list][row.name] = row.value;
    } else {
      schema.properties[row.name] = {row.value, row.kind};
    }
  }
  return schema;
}

// Our type code for each of the header's primitive types.
SkinTypeCode TypeOf(int primitive) {
  switch (primitive) {
    case TMT_STRING:
    case TMT_FILENAME:
      return SkinTypeCode::kString;
    case TMT_INT:
    case TMT_SIZE:
      return SkinTypeCode::kInt;
    case TMT_WINBOOL:
      return SkinTypeCode::kBool;
    case TMT_COLOR:
      return SkinTypeCode::kColor;
    case TMT_MARGINS:
    case TMT_RECT:
      return SkinTypeCode::kRect;
    case TMT_FONT:
      return SkinTypeCode::kFont;
    case TMT_INTLIST:
      return SkinTypeCode::kIntList;
    case TMT_ENUM:
      return SkinTypeCode::kEnum;
    case TMT_POSITION:
      return SkinTypeCode::kPosition;
  }
  return SkinTypeCode{0};
}

Entries OurEntries(const SkinNameList& list) {
  Entries out;
  for (int i = 0; i < list.count; ++i) out[std::string(list.entries[i])] = list.first + i;
  return out;
}

TEST(SkinSchemaTables, PropertiesMatchTheHeader) {
  const HeaderSchema header = ReadHeader();
  const SkinPropertyTableView ours = SkinProperties();
  std::map<std::string, std::pair<int, SkinTypeCode>> mine;
  for (int i = 0; i < ours.count; ++i) {
    mine[std::string(ours.rows[i].name)] = {ours.rows[i].id, ours.rows[i].type};
  }
  std::map<std::string, std::pair<int, SkinTypeCode>> theirs;
  for (const auto& [name, value] : header.properties) {
    // The header spells the boolean type WINBOOL; a skin INI says BOOL.
    theirs[name == "WINBOOL" ? "BOOL" : name] = {value.first, TypeOf(value.second)};
  }
  EXPECT_EQ(mine, theirs);
}

TEST(SkinSchemaTables, EnumerationsPartsAndStatesMatchTheHeader) {
  const HeaderSchema header = ReadHeader();
  std::map<std::string, Entries> mine;
  const SkinTableView enums = SkinEnumerations();
  for (int i = 0; i < enums.count; ++i)
    mine[std::string(enums.lists[i].name)] = OurEntries(enums.lists[i]);
  const SkinTableView parts = SkinClassParts();
  for (int i = 0; i < parts.count; ++i) {
    mine[std::string(parts.lists[i].name) + "PARTS"] = OurEntries(parts.lists[i]);
  }
  const SkinTableView states = SkinStateSets();
  for (int i = 0; i < states.count; ++i) {
    mine[std::string(states.lists[i].name) + "STATES"] = OurEntries(states.lists[i]);
  }
  EXPECT_EQ(mine, header.lists);
}

}  // namespace
}  // namespace blanquet
