// The tooltip's gallery: draws every background effect, shadows, the image
// styles, frames, rules and blends with the draw manager into one picture
// and writes it as a bitmap file, for a person to look at.
//
//   tooltip-gallery [output.bmp]
#include <windows.h>

#include <cstdio>
#include <string>

#include "gallery_art.h"
#include "tooltip/draw_plan.h"
#include "tooltip/win/dib.h"
#include "tooltip/win/draw_manager.h"

namespace blanquet {
namespace {

// Canvas size in pixels. main starts the sections at fixed heights (8, 330, 470, 730) and nothing
// moves a section down if the one above grows. The frames section's lowest rule, at 730 + 26 + 92
// = 848, still fits inside 860.
constexpr int kWidth = 760;
constexpr int kHeight = 860;
constexpr COLORREF kPaper = RGB(236, 236, 230);
constexpr COLORREF kInk = RGB(20, 20, 20);

// Text is drawn with a transparent background, so it keeps whatever is already painted under it.
// It uses whatever font is selected in dc, so each context that gets labels needs a font selected
// first.
void Label(HDC dc, int x, int y, const std::string& text) {
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, kInk);
  ::TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// The rule sits 17 pixels under the label's top and keeps a 12-pixel margin on each side.
void Heading(HDC dc, int y, const char* text) {
  Label(dc, 12, y, text);
  ::PatBlt(dc, 12, y + 17, kWidth - 24, 1, BLACKNESS);
}

// Lays the effects out six to a row in 124-pixel cells, each holding a label and a framed 116 x 70
// swatch 16 pixels below it. For example, entry 7 goes to column 1 and row 1, so x = 136 and y =
// top + 122.
void DrawEffects(CTipDrawManager& manager, HDC dc, int top) {
  Heading(dc, top, "Background effects (begin, middle, end; granularity 8, tint 5)");
  // Every swatch gets the same three colours, so the swatches differ only by effect code.
  const COLORREF begin = RGB(255, 248, 210), middle = RGB(120, 170, 230), end = RGB(30, 60, 120);
  // Each six entries add a 96-pixel row. With top 8, row 2's swatches end at 8 + 26 + 192 + 86 =
  // 312, under DrawShadows at 330, but a fourth row would start at 322 and run into it, so at most
  // 18 names fit.
  for (int i = 0; i < static_cast<int>(kBackgroundEffectNames.size()); ++i) {
    const int x = 12 + (i % 6) * 124;
    const int y = top + 26 + (i / 6) * 96;
    const RECT r{x, y + 16, x + 116, y + 86};
    const auto& effect = kBackgroundEffectNames[i];
    Label(dc, x, y, std::to_string(effect.code) + " " + std::string(effect.name));
    manager.PaintBackgroundEffect(dc, r, {effect.code, begin, middle, end, 8, 5});
    // The frame is painted after the effect so that the outline lies on top of the swatch's edge.
    manager.PaintFrame(dc, r, RGB(90, 90, 90), RGB(90, 90, 90), 1, 1);
  }
}

// A shadow mask: a rounded body in grey 128 (darkness 50) on white.
UniqueBitmap MakeRoundMask(int width, int height) {
  // On failure the empty bitmap goes back to DrawShadows unchanged.
  Dib32 mask(width, height);
  if (!mask.Valid()) return UniqueBitmap();
  ::PatBlt(mask.Dc(), 0, 0, width, height, WHITENESS);
  {
    // The two guards are declared after the brush, so they are destroyed first, before the brush,
    // when this block ends.
    UniqueBrush grey(::CreateSolidBrush(RGB(128, 128, 128)));
    SelectionGuard brush(mask.Dc(), grey.Get());
    // With a null pen, RoundRect leaves out the right and bottom edge, so the +1 makes the body
    // fill the whole width x height.
    SelectionGuard pen(mask.Dc(), ::GetStockObject(NULL_PEN));
    ::RoundRect(mask.Dc(), 0, 0, width + 1, height + 1, 16, 16);
  }
  return mask.Detach();
}

// Draws three bodies 150 pixels apart, each over its shadow. Each shadow is cast at x + 6, y + 24
// while the body starts at x, y + 18, which gives the 6-pixel offset named in the heading.
void DrawShadows(CTipDrawManager& manager, HDC dc, int top) {
  Heading(dc, top,
          "Shadows (offset 6): plain, blurred 7 and 15; a tip 30% see-through on a texture");
  const UniqueBitmap mask = MakeRoundMask(104, 64);
  struct {
    const char* name;
    bool blurred;
    int depth;
  } shadows[] = {{"plain", false, 1}, {"blurred 7", true, 7}, {"blurred 15", true, 15}};
  for (int i = 0; i < 3; ++i) {
    const int x = 12 + i * 150, y = top + 26;
    Label(dc, x, y, shadows[i].name);
    // The shadow is painted before the body, so the body covers all of it except the part that
    // sticks out to the right and below.
    manager.CastShadow(dc, x + 6, y + 24, 104, 64, mask.Get(), shadows[i].blurred, shadows[i].depth,
                       shadows[i].depth);
    // The body over its shadow.
    UniqueBrush body(::CreateSolidBrush(RGB(255, 255, 225)));
    SelectionGuard brush(dc, body.Get());
    ::RoundRect(dc, x, y + 18, x + 105, y + 83, 16, 16);
  }
  // A tip over a texture: blurred shadow, then the tip blended at 70%.
  const int x = 470, y = top + 26;
  // Right-hand demo: a 270 x 100 metal texture, then a blurred shadow, then the tip blended over
  // both.
  Label(dc, x, y, "tip at 70% opacity");
  manager.PaintBackgroundEffect(
      dc, RECT{x, y + 18, x + 270, y + 118},
      {kEffectMetal, RGB(250, 250, 250), RGB(180, 180, 180), RGB(100, 100, 100), 5, 5});
  // The shadow is at (26, 36) and the tip at (20, 30), both from x, y, which keeps the same
  // 6-pixel offset as the plain shadows.
  manager.CastShadow(dc, x + 26, y + 36, 104, 64, mask.Get(), true, 7, 7);
  // The tip is painted into its own 104 x 64 DIB, so its gradient, text and frame can be blended
  // onto the texture as one image.
  Dib32 tip(104, 64);
  manager.PaintBackgroundEffect(
      tip.Dc(), RECT{0, 0, 104, 64},
      {kEffectVGradient, RGB(255, 255, 255), 0, RGB(218, 218, 218), 0, 5});
  {
    // This DIB has its own context, so the font main selected on the canvas does not apply here.
    // The block ends the selection before the frame is painted.
    SelectionGuard font(tip.Dc(), ::GetStockObject(DEFAULT_GUI_FONT));
    Label(tip.Dc(), 12, 24, "Erase the disk?");
  }
  manager.PaintFrame(tip.Dc(), RECT{0, 0, 104, 64}, RGB(0, 0, 0), RGB(0, 0, 0), 1, 1);
  // Opacity 70 leaves the texture showing through at the 30% named in the heading.
  manager.BlendWithOpacity(dc, x + 20, y + 30, 104, 64, tip.Dc(), 0, 0, 70);
}

// Shows nine styles in 82-pixel columns: the 32 x 32 picture at y + 20 and the 32 x 32 icon at y +
// 84, both scaled to 48 x 48. The last column ends at 12 + 8 * 82 + 48 = 716, inside the 760-pixel
// canvas.
void DrawImages(CTipDrawManager& manager, HDC dc, int top) {
  Heading(dc, top, "Image styles: bitmap (magenta transparent) at 48 x 48, icon at 48 x 48");
  const UniqueBitmap picture = MakePicture();
  const UniqueIcon icon = MakeIcon();
  struct {
    const char* name;
    unsigned flags;
    bool shadow;
  } styles[] = {
      {"plain", 0, false},
      {"grey", kImageGrey, false},
      {"dark", kImageDark, false},
      {"light", kImageLight, false},
      {"invert", kImageInvert, false},
      {"colour", kImageColour, false},
      {"shadow", kImageShadow, true},
      {"soft shadow", kImageShadow | kImageSoftShadow, true},
      {"offset", 0, true},
  };
  for (int i = 0; i < 9; ++i) {
    const int x = 12 + i * 82, y = top + 26;
    Label(dc, x, y, styles[i].name);
    // Magenta pixels are passed as the transparent colour. The 4, 4, 7, 7 and grey values are the
    // same for every style, and only the shadow entries pass true for them.
    manager.PaintBitmap(dc, x, y + 20, 48, 48, picture.Get(), true, kMagenta, styles[i].flags,
                        styles[i].shadow, 4, 4, 7, 7, RGB(128, 128, 128));
    manager.PaintIcon(dc, x, y + 84, 48, 48, icon.Get(), styles[i].flags, styles[i].shadow, 4, 4, 7,
                      7, RGB(128, 128, 128));
  }
  // Strip cells: the picture's quarters as a 2 x 2 strip, cells 0..3 and 4 (none).
  const int y = top + 174;
  Label(dc, 12, y,
        "image strip cells 0..4 (16 x 16 cells, drawn at 32 x 32; 4 is beyond the strip)");
  // Cut into 16 x 16 cells, the 32 x 32 picture gives a 2 x 2 strip, so indices 0 to 3 exist and
  // index 4 does not.
  for (int i = 0; i < 5; ++i) {
    manager.PaintImageCell(dc, 12 + i * 44, y + 20, 32, 32, picture.Get(), i, 16, 16, true,
                           kMagenta, 0, false, 0, 0, 0, 0, 0);
    // The frame is one pixel outside each 32 x 32 cell, in style 3 (dotted in DrawFrames' names),
    // so an empty cell still shows where it is.
    manager.PaintFrame(dc, RECT{11 + i * 44, y + 19, 45 + i * 44, y + 53}, RGB(160, 160, 160),
                       RGB(160, 160, 160), 3, 1);
  }
}

// Each border style gets a 124-pixel column holding a width-1 frame, a width-3 frame with two
// different colours, and rules of widths 1 and 2. Styles count from 1, so names is indexed with
// style - 1.
void DrawFrames(CTipDrawManager& manager, HDC dc, int top) {
  Heading(dc, top, "Frames and rules by border style 1..6, pen widths 1 and 3");
  const char* names[] = {"solid", "dashed", "dotted", "dash-dot", "dash-dot-dot", "double"};
  for (int style = 1; style <= 6; ++style) {
    const int x = 12 + (style - 1) * 124, y = top + 26;
    Label(dc, x, y, names[style - 1]);
    manager.PaintFrame(dc, RECT{x, y + 18, x + 54, y + 72}, RGB(250, 250, 250), RGB(60, 60, 60),
                       style, 1);
    manager.PaintFrame(dc, RECT{x + 60, y + 18, x + 114, y + 72}, RGB(200, 40, 40),
                       RGB(40, 40, 200), style, 3);
    manager.PaintRule(dc, x, y + 82, x + 114, y + 82, RGB(0, 100, 0), style, 1);
    manager.PaintRule(dc, x, y + 92, x + 114, y + 92, RGB(0, 100, 0), style, 2);
  }
}

}  // namespace
}  // namespace blanquet

// Makes the canvas, selects the font, fills the paper, draws the four sections from top to bottom
// and writes the file. It returns 1 if the canvas cannot be made or the file cannot be written,
// and prints the path on success.
int main(int argc, char** argv) {
  using namespace blanquet;
  const char* path = argc > 1 ? argv[1] : "tooltip-gallery.bmp";
  Dib32 canvas(kWidth, kHeight);
  if (!canvas.Valid()) return 1;
  const HDC dc = canvas.Dc();
  // The guard lives to the end of main, so every label drawn on the canvas uses the GUI font.
  SelectionGuard font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
  CTipDrawManager manager;
  // The paper goes down first; every section paints over it.
  manager.PaintBackgroundEffect(dc, RECT{0, 0, kWidth, kHeight}, {kEffectSolid, kPaper});
  DrawEffects(manager, dc, 8);
  DrawShadows(manager, dc, 330);
  DrawImages(manager, dc, 470);
  DrawFrames(manager, dc, 730);
  // WriteBmp reads the canvas's pixels, so this must come after the last drawing call.
  if (!WriteBmp(path, canvas)) {
    std::fprintf(stderr, "tooltip-gallery: cannot write %s\n", path);
    return 1;
  }
  std::printf("%s\n", path);
  return 0;
}
