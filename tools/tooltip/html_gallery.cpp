// The gallery of the tooltips' HTML: a set of tips drawn by CTipHtmlDrawer
// into one picture, each under a caption - every tag family, entities,
// alignments, a justified paragraph, tabs, rules, images with their styles,
// a hovered and a plain link, and tables (spans, each border style,
// backgrounds, a nested table, tables narrower than their area) - written
// as a bitmap file for a person to look at beside what the dialect says.
//
//   tooltip-html-gallery [output.bmp]
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gallery_art.h"
#include "tooltip/win/html_drawer.h"

namespace blanquet {
namespace {

// The canvas is 14 + 2 * 460 = 934 pixels wide. Nothing limits a tip's box to its column, so a tip
// wider than a column spills past it.
constexpr int kColumnWidth = 460;
constexpr int kColumns = 2;
constexpr int kMargin = 14;
// Space between a tip's border and its text on every side.
constexpr int kTipPadding = 8;
constexpr COLORREF kPaper = RGB(236, 236, 230);
constexpr COLORREF kTip = RGB(255, 255, 231);
constexpr COLORREF kTipBorder = RGB(120, 120, 110);

struct Tip {
  std::string caption;
  std::string text;
  // Set on the drawer both when measuring and when drawing, so both see the same wrapping.
  int maxWidth = 0;   // 0: no wrapping
  // Widens the box but not the measured content, so the text rectangle gets spare room in which
  // the alignment tags can move text.
  int areaWidth = 0;  // wider than measured, to show alignment within it
  // If set, main hovers the first link and paints the tip again.
  bool hoverFirstLink = false;
};

// Turns a handle into a decimal number, so that image tags can refer to main's in-memory bitmap,
// icon and strip by "handle=". Those objects must outlive the drawing, and main holds them until
// it returns.
std::string Number(const void* handle) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(handle));
}

std::vector<Tip> Tips(HBITMAP picture, HICON icon, HBITMAP strip) {
  const std::string p = "handle=" + Number(picture);
  const std::string i = "handle=" + Number(icon);
  const std::string s = "handle=" + Number(strip);
  std::vector<Tip> tips;
  // Fields not given keep their defaults: no wrapping, no extra area, no hover.
  tips.push_back({"Inline tags and fonts",
                  "<b>bold</b> <i>italic</i> <u>underline</u> <s>strikeout</s> <b><i>both</i></b> "
                  "<font style=o>overline</font> <font style=bo>bold overline</font><br>"
                  "<font face=\"Times New Roman\" size=5 color=#8b0000>face, size 5, colour</font> "
                  "<font bkgnd=yellow>background</font> <font weight=900>weight 900</font><br>"
                  "<h1>h1</h1> <h2>h2</h2> <h3>h3</h3> <h4>h4</h4> <h5>h5</h5> <h6>h6</h6> "
                  "<big>big</big> <small>small</small><br>"
                  "<code>code</code> <pre>pre</pre> x<sub>sub</sub> x<sup>sup</sup> "
                  "<span class=cpp-comment>// .cpp-comment</span> <font style=\"i-i+u\">style "
                  "letters</font>"});
  tips.push_back({"Entities and the literal \"&lt;\"",
                  "&amp; &quot;quoted&quot; &lt;not a tag&gt; &copy; &reg; &trade; &euro; "
                  "&pound; &bull; &para; &iquest;<br>a&nbsp;b, a doubled << and &amp;lt; each "
                  "draw one \"&lt;\""});
  // areaWidth 420 gives a 436-pixel box, which still fits its 460-pixel column.
  tips.push_back({"Alignment in an area wider than the lines",
                  "<left>left</left><br><center>center</center><br><right>right</right><br>"
                  "<center>a centred line, <b>then</b> <right>right in the middle</right></center>",
                  0, 420});
  tips.push_back({"A justified paragraph (maximum width 300)",
                  "<justify>Erasing overwrites every sector of the drive with the method's "
                  "patterns, pass after pass, so that <b>nothing written before</b> can be read "
                  "back. Lines wrap at blanks and after - . , ! : ; ) } ] ? and the last line of "
                  "a paragraph stays ragged.</justify>",
                  300});
  tips.push_back({"Tabs, breaks and vertical alignment",
                  "Method<t>DOD-5220.22M<br>Passes<t=2>3<br=2>two lines down<br>"
                  "<font size=30px>Big</font><top>top</top> <middle>middle</middle> "
                  "<bottom>bottom</bottom> <baseline>baseline</baseline> <bmp " +
                      p + " mask width=16 height=16><middle><bmp " + p +
                      " mask width=16 height=16></middle><top><bmp " + p +
                      " mask width=16 height=16></top>"});
  tips.push_back({"Rules",
                  "A rule is inline: breaks set it on a line of its own.<br><hr><br>"
                  "the whole width above; half, red, 3 high below<br><hr width=50% size=3 "
                  "color=red><br>80 pixels, centred, blue, 2 high below<br><center><hr width=80 "
                  "size=2 color=blue></center>"});
  tips.push_back(
      {"Images: bitmap, icon, strip; styles g d l s; sizes",
       "<bmp " + p + "> <bmp " + p + " mask> <bmp " + p + " mask style=g> <bmp " + p +
           " mask style=d> <bmp " + p + " mask style=l> <bmp " + p + " mask style=s> <bmp " + p +
           " mask width=50% height=50%> <bmp " + p + " mask width=48 height=48><br><icon " + i +
           "> <icon " + i + " style=g> <icon " + i + " style=d> <icon " + i + " style=l> <icon " +
           i + " style=s> <icon " + i + " width=50%> <icon " + i +
           " width=24 height=24><br>strip cells: <ilst " + s + " mask index=0> <ilst " + s +
           " mask index=1> <ilst " + s + " mask index=2> <ilst " + s + " mask index=3> <ilst " + s +
           " mask index=9>(none) <ilst " + s +
           " mask index=1 width=200%> missing: [<bmp file=none.bmp>]<br>from the program's "
           "resources: <bmp idres=180> <icon idres=193> <icon idres=193 "
           "style=s>"});
  // The trailing true sets hoverFirstLink.
  tips.push_back({"Links: the first hovered, the second plain",
                  "<a href=\"http://example.invalid/\">a hovered hyperlink</a> and "
                  "<a msg=\"note\">a plain message link</a>",
                  0, 0, true});
  tips.push_back({"Image links, style g and hotstyle l: the first hovered",
                  "<a href=\"x\"><bmp " + p + " mask style=g hotstyle=l></a> <a msg=\"y\"><bmp " +
                      p + " mask style=g hotstyle=l></a>",
                  0, 0, true});
  tips.push_back(
      {"Table: spans, padding, spacing",
       "<table border=1 cellpadding=4 cellspacing=2 bordercolorlight=#f0f0f0 "
       "bordercolordark=#707070><tr><td colspan=2 align=center bgcolor=#c8dcf0><b>colspan=2</b>"
       "</td><td rowspan=2 valign=middle bgcolor=#f0e0c0>rowspan=2<br>middle</td></tr>"
       "<tr><td>a</td><td>b</td></tr><tr><td>c</td><td colspan=2 align=right>colspan=2, "
       "right</td></tr><tr><td>short row</td></tr></table>"});
  tips.push_back(
      {"Table borders: solid 3, dashed, dotted, double",
       "<table><tr><td><table border=3 cellpadding=4><tr><td>solid</td><td>3</td></tr></table>"
       "</td><td><table border=1 borderstyle=dashed cellpadding=4><tr><td>dashed</td></tr>"
       "</table></td><td><table border=2 borderstyle=dotted cellpadding=4><tr><td>dotted</td>"
       "</tr></table></td><td><table borderstyle=double cellpadding=4><tr><td>double</td></tr>"
       "</table></td></tr></table>"});
  tips.push_back(
      {"Table backgrounds: colour, gradients, textures, a tiled image",
       "<table border=1 cellspacing=3 cellpadding=6><tr><td bgcolor=#ffd0d0>bgcolor</td>"
       "<td bgcolor=white bgendcolor=#4060c0 bgeffect=hgradient>hgradient</td>"
       "<td bgcolor=white bgmidcolor=#60a060 bgendcolor=white bgeffect=3vgradient>"
       "3vgradient</td></tr><tr><td bgcolor=#f0f0f0 bgmidcolor=#c0c0c0 bgendcolor=#808080 "
       "bgeffect=metal>metal</td><td bgcolor=#ffe0a0 bgmidcolor=#e0a040 bgendcolor=#a06010 "
       "bgeffect=noise>noise</td><td bgcolor=#e0f0ff bgmidcolor=#a0c0e0 bgendcolor=#6080a0 "
       "bgeffect=softbump>softbump</td></tr></table>"
       "<table background=idres:180 cellpadding=8><tr><td><font bkgnd=white>tiled "
       "background=idres:180</font></td></tr></table>"});
  tips.push_back({"A nested table",
                  "<table border=2 cellpadding=4 bgcolor=#e8e8f8><tr><td>outer</td><td>"
                  "<table border=1 cellpadding=2 bgcolor=#fff8d0><tr><td>inner</td><td>1</td></tr>"
                  "<tr><td>table</td><td>2</td></tr></table></td></tr></table>"});
  tips.push_back(
      {"Tables narrower than their area",
       "A line of text wider than the tables below it, which are narrower.<br>"
       "<table border=1 bgcolor=#d8f0d8><tr><td>no width:</td><td>columns share the spare "
       "width</td></tr></table>"
       "<table border=1 align=center bgcolor=#f0d8d8><tr><td width=60>width=60</td>"
       "<td width=60>align=center</td></tr></table>"
       "<table border=1 align=right bgcolor=#d8d8f0><tr><td width=60>width=60</td>"
       "<td width=60>align=right</td></tr></table>"});
  return tips;
}

// One per tip, filled in while measuring. tip points into main's tips vector, which is not changed
// afterwards.
struct Placed {
  const Tip* tip;
  SIZE content;
  RECT box;  // the tip's box on the canvas
  int captionTop;
};

}  // namespace
}  // namespace blanquet

// Works in two passes. First it measures every tip on a scratch context to find the canvas height;
// then it makes the canvas and draws each caption and tip at the place chosen. A separate drawer
// renders the captions.
int main(int argc, char** argv) {
  using namespace blanquet;
  const char* path = argc > 1 ? argv[1] : "tooltip-html.bmp";
  const UniqueBitmap picture = MakePicture();
  const UniqueIcon icon = MakeIcon();
  const UniqueBitmap strip = MakeStrip();
  const std::vector<Tip> tips = Tips(picture.Get(), icon.Get(), strip.Get());

  // Measure every tip on a scratch context, and place them in columns.
  CTipHtmlDrawer drawer;
  CTipHtmlDrawer captions;
  // A 1 x 1 context is enough for measuring, and the canvas cannot be made until every height is
  // known.
  Dib32 scratch(1, 1);
  std::vector<Placed> placed;
  int columnTop[kColumns] = {kMargin, kMargin};
  for (const Tip& tip : tips) {
    drawer.SetMaxWidth(tip.maxWidth);
    const SIZE content = drawer.MeasureHtml(scratch.Dc(), tip.text.c_str());
    // Each tip goes to the shorter column, and ties go to the left, so the first tip lands in
    // column 0 and the second in column 1.
    const int column = columnTop[0] <= columnTop[1] ? 0 : 1;
    const int left = kMargin + column * kColumnWidth;
    // For example, the alignment tip with areaWidth 420 and narrower content gets 420 + 16 = 436.
    const int width = std::max<int>(content.cx, tip.areaWidth) + 2 * kTipPadding;
    const int height = content.cy + 2 * kTipPadding;
    // The caption takes the 20 pixels above the box, and the column continues 18 pixels below the
    // box.
    const int captionTop = columnTop[column];
    const RECT box{left, captionTop + 20, left + width, captionTop + 20 + height};
    placed.push_back({&tip, content, box, captionTop});
    columnTop[column] = box.bottom + 18;
  }
  const int width = kMargin + kColumns * kColumnWidth;
  // The taller column sets the height, and it already includes the 18-pixel gap after its last
  // box.
  const int height = std::max(columnTop[0], columnTop[1]);

  Dib32 canvas(width, height);
  if (!canvas.Valid()) return 1;
  const HDC dc = canvas.Dc();
  drawer.DrawManager().PaintBackgroundEffect(dc, RECT{0, 0, width, height}, {kEffectSolid, kPaper});
  for (const Placed& p : placed) {
    const SIZE caption = captions.MeasureHtml(dc, ("<b>" + p.tip->caption + "</b>").c_str());
    captions.DrawMeasuredHtml(
        dc, RECT{p.box.left, p.captionTop, p.box.left + caption.cx, p.captionTop + caption.cy});
    drawer.DrawManager().PaintBackgroundEffect(dc, p.box, {kEffectSolid, kTip});
    drawer.DrawManager().PaintFrame(dc, p.box, kTipBorder, kTipBorder, 1, 1);
    // The measuring pass left the drawer holding only the last tip's measurement, so each tip is
    // measured again, on the canvas, right before DrawMeasuredHtml draws it.
    drawer.SetMaxWidth(p.tip->maxWidth);
    drawer.MeasureHtml(dc, p.tip->text.c_str());
    // The text rectangle as the tooltip gives it: the measured size.
    const RECT text{p.box.left + kTipPadding, p.box.top + kTipPadding, p.box.right - kTipPadding,
                    p.box.bottom - kTipPadding};
    drawer.DrawMeasuredHtml(dc, text);
    // Skipped when the layout has no links, because front() would then have no element.
    if (p.tip->hoverFirstLink && !drawer.Layout().Links().empty()) {
      // Hover the first link as the tooltip would, and paint the tip again.
      const Rect& link = drawer.Layout().Links().front().rect;
      // Hovers at the centre of the first link's rectangle as the layout reports it.
      drawer.HitTestCursor(POINT{(link.left + link.right) / 2, (link.top + link.bottom) / 2});
      // Only the text rectangle is repainted, which erases the unhovered drawing while the frame,
      // outside the padding, stays.
      drawer.DrawManager().PaintBackgroundEffect(dc, text, {kEffectSolid, kTip});
      drawer.DrawMeasuredHtml(dc, text);
    }
  }
  // Every tip is drawn by now; a write failure returns 1 with a message on stderr.
  if (!WriteBmp(path, canvas)) {
    std::fprintf(stderr, "tooltip-html-gallery: cannot write %s\n", path);
    return 1;
  }
  std::printf("%s\n", path);
  return 0;
}
