// The tips a tooltip window knows: one list of records per control, in the
// order they were registered, and the appearance every record takes from
// the tooltip's defaults for what it does not set itself.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace blanquet {

// Which appearance fields a record sets itself; every other one comes from
// the defaults when the tip is prepared.
enum ToolMask : std::uint32_t {
  kToolStyles = 0x01,
  kToolEffect = 0x02,  // effect and granularity
  kToolColours = 0x04,
  kToolDirection = 0x08,
  kToolBehaviour = 0x10,
  kToolTransparency = 0x20,
};

struct ToolInfo {
  std::uint32_t id = 0;  // the caller's, not interpreted
  Rect area;             // in the control's client area; empty: all of it
  std::string text;      // in the tooltips' HTML dialect
  std::uint32_t mask = 0;
  std::uint32_t styles = 0;  // carried only
  std::uint32_t direction = 0;
  std::uint32_t effect = 0;  // background effect code (tooltip/effects.h)
  std::uint32_t behaviour = 0;
  std::uint8_t granularity = 0;
  std::uint8_t transparency = 0;  // percent of the screen beneath that shows through
  Colour colourBegin = 0;
  Colour colourMiddle = 0;
  Colour colourEnd = 0;
};

// The record with every field that its mask leaves clear taken from
// `defaults`.
ToolInfo CompleteFromDefaults(const ToolInfo& record, const ToolInfo& defaults);

class ToolRegistry {
 public:
  // A control's window handle as a number; 0 for none.
  using Key = std::uintptr_t;

  // A new control gets a list of this record. Otherwise a record of the
  // control with an equal area is replaced, else this one is appended: a
  // second text for the same area (or for the whole control) replaces the
  // first.
  void Register(Key control, const ToolInfo& info);
  // Null when the control has no records.
  const std::vector<ToolInfo>* RecordsOf(Key control) const;
  void Clear() { tools_.clear(); }
  bool Empty() const { return tools_.empty(); }

 private:
  std::map<Key, std::vector<ToolInfo>> tools_;
};

// The record of a control for a point in its client area: its one record
// when that covers the whole control, else the first whose area holds the
// point. Null when none does.
const ToolInfo* PickTool(const std::vector<ToolInfo>& records, Point client);

}  // namespace blanquet
