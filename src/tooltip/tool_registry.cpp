/*
 * Fills in tool records from a tooltip's defaults, keeps each control's records keyed by its
 * handle, and picks the record that lies under a client point. Register replaces a record that has
 * an equal area, so a control's list holds at most one record per area. PickTool returns the lone
 * whole-control record, or else the first area that holds the point, so the earlier registration
 * wins where areas overlap.
 */
#include "tooltip/tool_registry.h"

namespace blanquet {

// Starts from a copy of the record and overwrites each group whose mask bit is clear. Effect and
// granularity share one bit, and the three colours share another, so each group is always taken
// together.
ToolInfo CompleteFromDefaults(const ToolInfo& record, const ToolInfo& defaults) {
  ToolInfo done = record;
  if (!(record.mask & kToolStyles)) done.styles = defaults.styles;
  if (!(record.mask & kToolEffect)) {
    done.effect = defaults.effect;
    done.granularity = defaults.granularity;
  }
  if (!(record.mask & kToolColours)) {
    done.colourBegin = defaults.colourBegin;
    done.colourMiddle = defaults.colourMiddle;
    done.colourEnd = defaults.colourEnd;
  }
  if (!(record.mask & kToolDirection)) done.direction = defaults.direction;
  if (!(record.mask & kToolBehaviour)) done.behaviour = defaults.behaviour;
  if (!(record.mask & kToolTransparency)) done.transparency = defaults.transparency;
  return done;
}

void ToolRegistry::Register(Key control, const ToolInfo& info) {
  // operator[] makes an empty list for a new control, so the loop finds nothing and the record is
  // appended.
  std::vector<ToolInfo>& records = tools_[control];
  for (ToolInfo& record : records) {
    if (record.area == info.area) {
      record = info;
      return;
    }
  }
  records.push_back(info);
}

const std::vector<ToolInfo>* ToolRegistry::RecordsOf(Key control) const {
  const auto found = tools_.find(control);
  return found == tools_.end() ? nullptr : &found->second;
}

const ToolInfo* PickTool(const std::vector<ToolInfo>& records, Point client) {
  // A single record with an empty area covers the whole control and is returned without the point
  // being tested.
  if (records.size() == 1 && records[0].area.IsEmpty()) return &records[0];
  for (const ToolInfo& record : records) {
    if (record.area.Contains(client)) return &record;
  }
  return nullptr;
}

}  // namespace blanquet
