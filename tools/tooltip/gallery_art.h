// What the tooltip galleries share: our own picture, icon and image strip
// to draw, and the writing of a finished picture as a bitmap file.
#pragma once

#include <windows.h>

#include "base/win/gdi.h"
#include "tooltip/win/dib.h"

namespace blanquet {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// A sun over a hill under a sky in a round frame, on magenta (the
// transparent colour), 32 x 32.
UniqueBitmap MakePicture();
// A red diamond with a dark outline, 32 x 32, transparent around it.
UniqueIcon MakeIcon();
// Four 16 x 16 cells in a row: a dot going round a circle, on magenta.
UniqueBitmap MakeStrip();

bool WriteBmp(const char* path, const Dib32& image);

}  // namespace blanquet
