// The erase dialog's windows that change while it runs, by handle. The
// dialog fills this from its control ids; the worker gets a copy in its
// job, so that neither the worker nor the writer knows a control id.
#pragma once

#include <windows.h>

#include <array>

#include "erase/methods.h"
#include "ui/erase_dialog_state.h"

namespace blanquet {

struct EraseWindows {
  HWND dialog = nullptr;
  std::array<HWND, kEraseMethodCount> radios{};  // in the method table's order
  HWND erase = nullptr;
  HWND previous = nullptr;
  HWND stop = nullptr;
  HWND exit = nullptr;
  HWND caption = nullptr;   // "Progress" / "Erasing..."
  HWND percent = nullptr;   // the percentage text
  HWND progress = nullptr;  // the bar

  // Applies an event's row of the control table to these windows.
  void Apply(EraseEvent event) const;
};

}  // namespace blanquet
