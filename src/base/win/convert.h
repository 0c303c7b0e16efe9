// The portable value types to and from their Windows counterparts.
#pragma once

#include <windows.h>

#include "base/geometry.h"

namespace blanquet {

inline RECT ToRECT(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline Rect FromRECT(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
inline POINT ToPOINT(Point p) { return POINT{p.x, p.y}; }
inline Point FromPOINT(POINT p) { return Point{p.x, p.y}; }
inline SIZE ToSIZE(Size s) { return SIZE{s.cx, s.cy}; }
inline Size FromSIZE(SIZE s) { return Size{s.cx, s.cy}; }

}  // namespace blanquet
