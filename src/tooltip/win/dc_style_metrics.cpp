/*
 * Answers the style values' font and resolution queries through GDI on the held context, and
 * returns 0 when there is no context or the call fails.
 */
#include "tooltip/win/dc_style_metrics.h"

#include "base/win/gdi.h"

namespace blanquet {

int DcStyleMetrics::FontHeight() const {
  TEXTMETRICA metrics{};
  return dc_ != nullptr && ::GetTextMetricsA(dc_, &metrics) ? metrics.tmHeight : 0;
}

int DcStyleMetrics::XHeight() const {
  SIZE size{};
  return dc_ != nullptr && ::GetTextExtentPoint32A(dc_, "x", 1, &size) ? size.cy : 0;
}

int DcStyleMetrics::PixelsPerInchY() const {
  // Without a context it asks a screen context, and falls back to 96 when even that cannot be had.
  if (dc_ != nullptr) return ::GetDeviceCaps(dc_, LOGPIXELSY);
  ScreenDc screen;
  return screen.Get() != nullptr ? ::GetDeviceCaps(screen.Get(), LOGPIXELSY) : 96;
}

ColourNames ReadColourNames() {
  return ColourNames([](int index) { return static_cast<Colour>(::GetSysColor(index)); });
}

}  // namespace blanquet
