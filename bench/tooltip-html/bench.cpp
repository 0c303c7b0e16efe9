// Speed of the HTML drawer against the system's DrawTextA on the same words,
// in one run on the same device context (a 32-bit section, as the tooltip
// draws into): a typical tip (two lines of formatted text and a 3 x 3
// table) measured and drawn, as each show does, and drawn again, as each
// repaint does; and the same text, plain, through DrawTextA (DT_CALCRECT,
// then the drawing). Rounds alternate A B A B; the medians are reported.
//
//   tooltip-html-bench [rounds] [iterations]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/common/timing.h"
#include "tooltip/win/dib.h"
#include "tooltip/win/html_drawer.h"

namespace {

using bench::Median;
using bench::MicrosecondsPerCall;

const char kTip[] =
    "<b>Erase</b> the selected drive with <i>DOD-5220.22M</i>, three passes.<br>"
    "<font color=#990000>Everything on it is <u>lost</u>.</font>"
    "<table border=1 cellpadding=2><tr><td><b>Pass</b></td><td><b>Pattern</b></td>"
    "<td><b>Chunks</b></td></tr><tr><td>1</td><td>0x12</td><td>all</td></tr>"
    "<tr><td>2</td><td>0xED</td><td>all</td></tr></table>";
const char kPlain[] =
    "Erase the selected drive with DOD-5220.22M, three passes.\n"
    "Everything on it is lost.\n"
    "Pass Pattern Chunks\n1 0x12 all\n2 0xED all";

}  // namespace

int main(int argc, char** argv) {
  using namespace blanquet;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int iterations = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;

  Dib32 canvas(480, 240);
  if (!canvas.Valid()) return 1;
  const HDC dc = canvas.Dc();
  CTipHtmlDrawer drawer;
  // DrawTextA in the tip's body font (10pt Verdana).
  const UniqueFont font(::CreateFontA(-::MulDiv(10, ::GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                                      FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Verdana"));
  SelectionGuard selected(dc, font.Get());
  ::SetBkMode(dc, TRANSPARENT);

  SIZE size = drawer.MeasureHtml(dc, kTip);
  RECT tipRect{4, 4, 4 + size.cx, 4 + size.cy};
  auto showTip = [&] {
    size = drawer.MeasureHtml(dc, kTip);
    drawer.DrawMeasuredHtml(dc, tipRect);
  };
  auto repaintTip = [&] { drawer.DrawMeasuredHtml(dc, tipRect); };
  RECT plainRect{4, 4, 4, 4};
  auto showPlain = [&] {
    RECT r{4, 4, 4, 4};
    ::DrawTextA(dc, kPlain, -1, &r, DT_CALCRECT | DT_NOPREFIX);
    plainRect = r;
    ::DrawTextA(dc, kPlain, -1, &plainRect, DT_NOPREFIX);
  };
  auto repaintPlain = [&] { ::DrawTextA(dc, kPlain, -1, &plainRect, DT_NOPREFIX); };

  // One of each first: fonts and glyphs cached as in a running program.
  showTip();
  showPlain();
  std::vector<double> tip, plain, tipRepaint, plainRepaint;
  for (int r = 0; r < rounds; ++r) {
    tip.push_back(MicrosecondsPerCall(iterations, showTip));
    plain.push_back(MicrosecondsPerCall(iterations, showPlain));
    tipRepaint.push_back(MicrosecondsPerCall(iterations, repaintTip));
    plainRepaint.push_back(MicrosecondsPerCall(iterations, repaintPlain));
  }
  const double t = Median(tip), p = Median(plain);
  const double tr = Median(tipRepaint), pr = Median(plainRepaint);
  std::printf("tip %ldx%ld, plain text %ldx%ld; medians of %d rounds of %d\n", size.cx, size.cy,
              plainRect.right - plainRect.left, plainRect.bottom - plainRect.top, rounds,
              iterations);
  std::printf("show    (measure + draw):  tip %8.1f us  DrawTextA %8.1f us  ratio %.2f\n", t, p,
              t / p);
  std::printf("repaint (draw only):       tip %8.1f us  DrawTextA %8.1f us  ratio %.2f\n", tr, pr,
              tr / pr);
  return 0;
}
