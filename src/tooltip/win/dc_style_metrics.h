// The style values' view of a device context: its current font and its
// resolution; and the colour names with the system colours of the moment.
#pragma once

#include <windows.h>

#include "tooltip/style_values.h"

namespace blanquet {

class DcStyleMetrics : public StyleMetrics {
 public:
  explicit DcStyleMetrics(HDC dc = nullptr) : dc_(dc) {}
  void SetDc(HDC dc) { dc_ = dc; }

  // Without a context, the screen's resolution and no font (0).
  int FontHeight() const override;
  int XHeight() const override;
  int PixelsPerInchY() const override;

 private:
  HDC dc_;
};

// The colour names, with the system colours read now.
ColourNames ReadColourNames();

}  // namespace blanquet
