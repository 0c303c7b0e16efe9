// The style values measured on a real device context.
#include "tooltip/win/dc_style_metrics.h"

#include <gtest/gtest.h>

#include "base/win/gdi.h"

namespace blanquet {
namespace {

// The font is created with a negative height of -20, so GDI picks it by character height. The test
// then compares the metrics against what GetTextMetricsA reports for the same context.
TEST(DcStyleMetrics, LengthsFollowTheContextsFontAndResolution) {
  ScreenDc screen;
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.Get()));
  ASSERT_TRUE(dc.Valid());
  UniqueResource<GdiObjectTraits<HFONT>> font(::CreateFontA(
      -20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial"));
  SelectionGuard selected(dc.Get(), font.Get());

  const DcStyleMetrics metrics(dc.Get());
  TEXTMETRICA text{};
  ASSERT_TRUE(::GetTextMetricsA(dc.Get(), &text));
  EXPECT_EQ(metrics.FontHeight(), text.tmHeight);
  EXPECT_GT(metrics.XHeight(), 0);
  const int dpi = ::GetDeviceCaps(dc.Get(), LOGPIXELSY);
  EXPECT_EQ(metrics.PixelsPerInchY(), dpi);
  // A default-constructed object has no context, so its resolution is taken from the screen.
  EXPECT_EQ(DcStyleMetrics().PixelsPerInchY(), dpi);  // no context: the screen's

  const ColourNames colours = ReadColourNames();
  const StyleValues values(metrics, colours);
  EXPECT_EQ(values.ParseLength("2em", 0, false), 2 * text.tmHeight);
  // One inch is 72 points, so "72pt" comes out as exactly the vertical pixels per inch.
  EXPECT_EQ(values.ParseLength("72pt", 0, false), dpi);
  // CSS-style system colour names resolve to the current GetSysColor values, whatever the fallback
  // argument is.
  EXPECT_EQ(values.ParseColour("infobackground", 0), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(values.ParseColour("windowtext", 1), ::GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace
}  // namespace blanquet
