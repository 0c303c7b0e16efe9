// The replacements the redirection table installs: one row per index, with
// the module and function it stands in for and the options it needs.
#pragma once

#include <windows.h>

#include "skin/win/skin_manager.h"

namespace blanquet {

struct ApiReplacement {
  int index;
  const char* module;
  const char* function;
  SkinApplyOptions needs;  // 0: always
  FARPROC replacement;
};

struct ApiReplacementRows {
  const ApiReplacement* rows;
  int count;
  const ApiReplacement* begin() const { return rows; }
  const ApiReplacement* end() const { return rows + count; }
};

// The 30 rows, in index order.
ApiReplacementRows ApiReplacements();

}  // namespace blanquet
