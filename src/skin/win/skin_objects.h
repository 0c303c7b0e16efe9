// Makes the skin object of a kind chosen by the attach table.
#pragma once

#include "skin/attach_table.h"
#include "skin/win/skin_window.h"

namespace blanquet {

// A new object (no references yet), or null for kNone.
SkinWindow* CreateSkinObject(SkinObjectKind kind);

}  // namespace blanquet
