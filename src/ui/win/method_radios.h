// The nine method radios: control ids 1055 to 1063, one per row of the
// method table and in its order (EraseMethod = id - 1055).
#pragma once

#include <optional>

#include "erase/methods.h"
#include "ui/resource.h"

namespace blanquet {

static_assert(IDC_METHOD_LAST - IDC_METHOD_FIRST + 1 == kEraseMethodCount,
              "one method radio per row of the method table");

// The method of a radio; none for every other control id.
std::optional<EraseMethod> MethodOfRadio(int controlId);

// The help topic of a control: its method's page for a method radio, the
// program's overview for every other control.
const char* ContextHelpTopic(int controlId);

}  // namespace blanquet
