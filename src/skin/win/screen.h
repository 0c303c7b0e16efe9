// Windows glue of the skin schema: the screen facts that font values depend
// on, and text and font conversion. The handle owners are in base/win/gdi.h.
#pragma once

#include <windows.h>

#include <string>

#include "base/win/gdi.h"
#include "skin/schema.h"

namespace blanquet {

// Vertical pixels per logical inch and the character set of the screen.
SkinScreenInfo ReadScreenInfo();

// UTF-16 text in the ANSI code page.
std::string ToAnsi(const std::u16string& text);

LOGFONTA ToLOGFONTA(const SkinLogFont& font);

}  // namespace blanquet
