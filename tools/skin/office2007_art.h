// The bitmaps of the Office 2007 scroll bar flavour, for the small skin
// module the tests declare that flavour with. The flavour reads them by
// fixed names from the module's "OFFICE2007" family:
//   ScrollThumbVertical, ScrollThumbHorizontal  thumbs, 4 states stacked
//                                               (normal, hot, pressed, disabled)
//   ScrollArrowGlyphs                           16 arrow glyphs stacked, in the
//                                               order of ARROWBTN's states
//   ScrollTrackVerticalLight, ...HorizontalLight  a track at rest
//   ScrollTrackVerticalDark, ...HorizontalDark    a pressed half of a track
//   ScrollArrowLight, ScrollArrowDark           an arrow button's back when hot
//                                               and when pressed
// Written premultiplied: that flavour takes 32-bit bitmaps as they are.
#pragma once

#include <vector>

#include "canvas.h"

namespace voravaz {

std::vector<Image> Office2007Images();

}  // namespace voravaz
