// Draws the bitmaps of the Voravaz visual style and prepares its INI texts.
//
//   voravaz-art [--office2007] OUTDIR [INI...]
//
// writes every bitmap as OUTDIR/<Name>.bmp, the resource lines that list
// them as OUTDIR/images.rc, and each INI file given as OUTDIR/<file name>
// in UTF-16 with CR LF line ends, as a skin file holds its texts. With
// --office2007 it draws the scroll bar bitmaps of the Office 2007 flavour
// instead (office2007_art.h), for the test module of that flavour.
//
// The look: one accent colour (a calm slate blue), neutral greys, soft
// vertical gradients, crisp one-pixel borders and small rounded corners.
// Every multi-state image stacks its states top to bottom in state order.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "canvas.h"
#include "office2007_art.h"

namespace voravaz {
namespace {

// The palette.
constexpr Rgba kAccent = Colour(47, 111, 171);
constexpr Rgba kAccentLight = Colour(72, 136, 198);
constexpr Rgba kAccentDark = Colour(31, 79, 125);
constexpr Rgba kAccentTint = Colour(226, 237, 248);
constexpr Rgba kAccentTint2 = Colour(204, 222, 241);
constexpr Rgba kWhite = Colour(255, 255, 255);
constexpr Rgba kFace = Colour(240, 242, 245);
constexpr Rgba kTrack = Colour(232, 235, 239);
constexpr Rgba kBorder = Colour(174, 182, 193);
constexpr Rgba kBorderLight = Colour(211, 216, 222);
constexpr Rgba kGlyph = Colour(96, 104, 114);
constexpr Rgba kText = Colour(30, 35, 41);
constexpr Rgba kDisabled = Colour(168, 176, 186);
// Inactive-window parts use these colours where active ones use the accent.
constexpr Rgba kInactiveCaptionTop = Colour(229, 232, 236);
constexpr Rgba kInactiveCaption = Colour(216, 220, 226);
constexpr Rgba kInactiveFrame = Colour(150, 159, 170);

// Four control states most parts share.
enum Look { kNormal, kHot, kPressed, kDisabledLook };

// ---- Window frame -------------------------------------------------------

// Caption: outer line, a highlight under it, a soft gradient; top corners
// cut with hard edges so that the window's shape can follow them.
Canvas CaptionFrame(bool active) {
  const int w = 32, h = 32;
  // A 32 x 32 tile. The shapes extend to h + 8, past the bottom, so only the top corners are
  // rounded.
  Canvas c(w, h);
  const Rgba outer = active ? kAccentDark : kInactiveFrame;
  const Rgba top = active ? kAccentLight : kInactiveCaptionTop;
  const Rgba bottom = active ? kAccent : kInactiveCaption;
  // Hard fills leave each corner pixel either fully in or fully out.
  c.FillHard(RoundRect(0, 0, w, h + 8, 5), Solid(outer));
  c.FillHard(RoundRect(1, 1, w - 1, h + 8, 4), Vertical(top, bottom, 1, h));
  // The difference of two rounded rectangles, one starting a pixel lower, leaves a one-pixel
  // highlight row along the top. It is white at 35 % when active and 60 % when inactive.
  c.FillHard(Minus(RoundRect(1, 1, w - 1, h + 8, 4), RoundRect(1, 2, w - 1, h + 8, 4)),
             Solid(WithAlpha(kWhite, active ? 0.35f : 0.6f)));
  return c;
}

// Frame sides: an outer line and the caption's colour.
Canvas FrameSide(bool active, int side) {  // 0 left, 1 right, 2 bottom
  const Rgba outer = active ? kAccentDark : kInactiveFrame;
  const Rgba fill = active ? kAccent : kInactiveCaption;
  // The sides are 4 x 8 strips and the bottom is 8 x 4. The outer line sits at x = 0 on the left,
  // x = 3 on the right, and y = 3 at the bottom, with one-pixel ends at both bottom corners.
  Canvas c(side == 2 ? 8 : 4, side == 2 ? 4 : 8);
  c.FillHard(RoundRect(0, 0, c.width(), c.height(), 0), Solid(fill));
  auto line = [&](float x0, float y0, float x1, float y1) {
    c.FillHard(RoundRect(x0, y0, x1, y1, 0), Solid(outer));
  };
  if (side == 0) line(0, 0, 1, 8);
  if (side == 1) line(3, 0, 4, 8);
  if (side == 2) {
    line(0, 3, 8, 4);
    line(0, 0, 1, 4);
    line(7, 0, 8, 4);
  }
  return c;
}

// Caption buttons: a rounded wash behind a glyph drawn separately. Frames
// 1-4 are the active window's normal, hot, pressed, disabled; 5-8 the same
// for an inactive window.
Canvas CaptionButtonFrame(int state) {
  Canvas c(20, 20);
  const bool active = state <= 4;
  // Normal and disabled looks leave the canvas transparent; only hot and pressed get a wash. State
  // 7 is inactive and pressed, so it gets text colour at 16 %.
  const int look = (state - 1) % 4;
  Rgba wash{};
  if (look == kHot) wash = active ? WithAlpha(kWhite, 0.24f) : WithAlpha(kText, 0.08f);
  if (look == kPressed) wash = active ? WithAlpha(kAccentDark, 0.75f) : WithAlpha(kText, 0.16f);
  if (wash.a > 0) c.Fill(RoundRect(1, 1, 19, 19, 3), Solid(wash));
  return c;
}

Rgba CaptionGlyphColour(int state) {
  const bool active = state <= 4;
  const Rgba base = active ? kWhite : kGlyph;
  // The disabled look keeps the glyph colour at 45 % alpha.
  return (state - 1) % 4 == kDisabledLook ? WithAlpha(base, 0.45f) : base;
}

enum class CaptionGlyph { kClose, kMinimize, kMaximize, kRestore, kHelp };

Canvas CaptionGlyphFrame(CaptionGlyph glyph, int state) {
  Canvas c(10, 10);
  const Paint ink = Solid(CaptionGlyphColour(state));
  switch (glyph) {
    case CaptionGlyph::kClose:
      // Two crossing 1.4-pixel strokes corner to corner.
      c.Fill(Polyline({{1, 1}, {9, 9}}, 1.4f), ink);
      c.Fill(Polyline({{9, 1}, {1, 9}}, 1.4f), ink);
      break;
    case CaptionGlyph::kMinimize:
      c.Fill(RoundRect(1, 8, 9, 9, 0), ink);
      break;
    case CaptionGlyph::kMaximize:
      // An outline square plus a filled top row that thickens its top edge.
      c.Fill(Ring(1, 1, 9, 9, 0, 1), ink);
      c.Fill(RoundRect(1, 1, 9, 2, 0), ink);
      break;
    case CaptionGlyph::kRestore:
      // A front square with a thick top. The back square is drawn only where it shows: its top
      // bar, right side, and short joins down to the front square.
      c.Fill(Ring(1, 3, 7, 9, 0, 1), ink);
      c.Fill(RoundRect(1, 3, 7, 4, 0), ink);
      c.Fill(RoundRect(3, 1, 9, 2, 0), ink);
      c.Fill(RoundRect(8, 1, 9, 7, 0), ink);
      c.Fill(RoundRect(3, 1, 4, 3, 0), ink);
      c.Fill(RoundRect(7, 6, 9, 7, 0), ink);
      break;
    case CaptionGlyph::kHelp:
      // Eight points trace the question mark's hook as one stroke; the dot is a separate circle
      // below it.
      c.Fill(Polyline({{2.6f, 3.2f},
                       {3.2f, 1.7f},
                       {5, 1},
                       {6.8f, 1.7f},
                       {7.4f, 3.2f},
                       {6.6f, 4.6f},
                       {5, 5.6f},
                       {5, 6.8f}},
                      1.4f),
             ink);
      c.Fill(Circle(5, 8.6f, 0.85f), ink);
      break;
  }
  return c;
}

// ---- Buttons ------------------------------------------------------------

// Push button: normal, hot, pressed, disabled, defaulted.
Canvas PushButtonFrame(int state) {
  const int w = 16, h = 22;
  Canvas c(w, h);
  // State 1 and any state not in the switch keep these colours.
  Rgba border = kBorder, top = kWhite, bottom = Colour(236, 239, 243);
  switch (state) {
    case 2:
      border = kAccent, top = Colour(247, 251, 255), bottom = kAccentTint;
      break;
    case 3:
      border = kAccentDark, top = kAccentTint2, bottom = kAccentTint;
      break;
    case 4:
      border = kBorderLight, top = Colour(246, 247, 249), bottom = Colour(246, 247, 249);
      break;
    case 5:
      // The default button keeps the normal fill with an accent border, plus a 45 % accent ring
      // inset one pixel.
      border = kAccent;
      break;
  }
  c.Fill(RoundRect(0, 0, w, h, 3), Solid(border));
  c.Fill(RoundRect(1, 1, w - 1, h - 1, 2), Vertical(top, bottom, 1, h - 1));
  if (state == 5) c.Fill(Ring(1, 1, w - 1, h - 1, 2, 1), Solid(WithAlpha(kAccent, 0.45f)));
  return c;
}

// Check box and radio button states: (unchecked, checked, mixed) x
// (normal, hot, pressed, disabled).
void ToggleLook(int look, Rgba& border, Rgba& top, Rgba& bottom) {
  // Fills the three colours for a Look value; a value that matches no case keeps the normal
  // colours.
  border = kBorder, top = kWhite, bottom = Colour(242, 244, 247);
  if (look == kHot) border = kAccent, top = Colour(247, 251, 255), bottom = kAccentTint;
  if (look == kPressed) border = kAccentDark, top = kAccentTint2, bottom = kAccentTint;
  if (look == kDisabledLook) border = kBorderLight, top = kFace, bottom = kFace;
}

Canvas CheckBoxFrame(int state) {
  Canvas c(13, 13);
  // States 1..12. State 7 gives look 2 (pressed) and mark 1 (check).
  const int look = (state - 1) % 4, mark = (state - 1) / 4;  // 0 none, 1 check, 2 mixed
  Rgba border, top, bottom;
  ToggleLook(look, border, top, bottom);
  c.Fill(RoundRect(0, 0, 13, 13, 2.5f), Solid(border));
  c.Fill(RoundRect(1, 1, 12, 12, 1.5f), Vertical(top, bottom, 1, 12));
  const Rgba ink = look == kDisabledLook ? kDisabled : (look == kPressed ? kAccentDark : kAccent);
  if (mark == 1) c.Fill(Polyline({{3.2f, 6.6f}, {5.4f, 8.9f}, {9.8f, 3.8f}}, 1.7f), Solid(ink));
  if (mark == 2) c.Fill(RoundRect(3, 5, 10, 8, 1), Solid(ink));
  return c;
}

Canvas RadioFrame(int state) {
  Canvas c(13, 13);
  const int look = (state - 1) % 4;
  Rgba border, top, bottom;
  ToggleLook(look, border, top, bottom);
  c.Fill(Circle(6.5f, 6.5f, 6.5f), Solid(border));
  c.Fill(Circle(6.5f, 6.5f, 5.5f), Vertical(top, bottom, 1, 12));
  const Rgba ink = look == kDisabledLook ? kDisabled : (look == kPressed ? kAccentDark : kAccent);
  // With eight frames, states 5-8 are the checked ones and get the dot.
  if (state > 4) c.Fill(Circle(6.5f, 6.5f, 2.9f), Solid(ink));
  return c;
}

Canvas GroupBoxFrame(int state) {
  Canvas c(12, 12);
  // State 1 uses kBorderLight and any other state a lighter grey.
  c.Fill(Ring(0, 0, 12, 12, 3, 1), Solid(state == 1 ? kBorderLight : Colour(226, 229, 233)));
  return c;
}

// ---- Scroll bars ----------------------------------------------------------

Rgba TrackColour(int look) {
  // Takes a Look value; kNormal, or anything unmatched, gives kTrack.
  if (look == kHot) return Colour(225, 229, 234);
  if (look == kPressed) return Colour(214, 220, 227);
  if (look == kDisabledLook) return kFace;
  return kTrack;
}

// A chevron pointing up, down, left or right (0-3), centred at (cx, cy).
Inside Chevron(int direction, float cx, float cy, float size, float width) {
  const float s = size;
  // An open V with half-width s and height s around (cx, cy); y grows downward, so the middle
  // point above the ends points up.
  std::vector<std::pair<float, float>> up = {{-s, s / 2}, {0, -s / 2}, {s, s / 2}};
  // Same mapping as the scroll glyphs, about the origin. For direction 3 the apex (0, -s/2) goes
  // to (s/2, 0), pointing right.
  for (auto& [x, y] : up) {
    float px = x, py = y;
    if (direction == 1) py = -y;
    if (direction == 2) std::swap(px, py);
    if (direction == 3) std::swap(px, py), px = -px;
    x = cx + px;
    y = cy + py;
  }
  return Polyline(up, width);
}

// Arrow buttons: up, down, left, right, each normal, hot, pressed, disabled.
Canvas ArrowFrame(int state) {
  Canvas c(17, 17);
  // The same state layout as the bitmap's arrow states: four directions of four looks each.
  const int direction = (state - 1) / 4, look = (state - 1) % 4;
  c.FillHard(RoundRect(0, 0, 17, 17, 0), Solid(kTrack));
  if (look == kHot) c.Fill(RoundRect(2, 2, 15, 15, 3), Solid(Colour(214, 219, 226)));
  if (look == kPressed) c.Fill(RoundRect(2, 2, 15, 15, 3), Solid(kAccentTint2));
  const Rgba ink = look == kDisabledLook ? kDisabled
                   : look == kPressed    ? kAccentDark
                   : look == kHot        ? kText
                                         : kGlyph;
  c.Fill(Chevron(direction, 8.5f, 8.5f, 3.5f, 1.5f), Solid(ink));
  return c;
}

Canvas ThumbVertFrame(int state) {
  Canvas c(17, 20);
  const int look = state - 1;
  c.FillHard(RoundRect(0, 0, 17, 20, 0), Solid(TrackColour(kNormal)));
  Rgba fill = Colour(190, 197, 206);
  if (look == kHot) fill = Colour(160, 169, 181);
  if (look == kPressed) fill = kAccent;
  if (look == kDisabledLook) fill = kBorderLight;
  // Radius 4.5 is half the 9-pixel width, so the thumb is a pill over the opaque track colour.
  c.Fill(RoundRect(4, 2, 13, 18, 4.5f), Solid(fill));
  return c;
}

Canvas TrackVertFrame(int state) {
  Canvas c(17, 8);
  // Each of the four frames is a flat tile in its look's track colour.
  c.FillHard(RoundRect(0, 0, 17, 8, 0), Solid(TrackColour(state - 1)));
  return c;
}

Canvas GripperVertFrame(int state) {
  Canvas c(5, 5);
  const Rgba ink = state == 3 ? WithAlpha(kWhite, 0.7f) : WithAlpha(kWhite, 0.55f);
  // Three one-pixel white rows at y 0, 2 and 4. State 3 is more opaque.
  for (int y : {0, 2, 4}) c.FillHard(RoundRect(0, float(y), 5, float(y + 1), 0), Solid(ink));
  return c;
}

Canvas SizeBoxFrame(int state) {
  Canvas c(17, 17);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col <= row; ++col) {
      // Row r holds r + 1 dots, 3 pixels apart, so six dots form a triangle with its corner at the
      // bottom right. State 2 mirrors x through 17 - x to the bottom left.
      float x = 13.5f - 3.0f * col, y = 13.5f - 3.0f * (2 - row);
      if (state == 2) x = 17 - x;
      c.Fill(Circle(x, y, 0.9f), Solid(kGlyph));
    }
  }
  return c;
}

// ---- Progress, fields, lists ----------------------------------------------

Canvas ProgressBar() {
  Canvas c(12, 12);
  c.Fill(RoundRect(0, 0, 12, 12, 3), Solid(kBorder));
  c.Fill(RoundRect(1, 1, 11, 11, 2), Vertical(Colour(228, 232, 237), Colour(238, 241, 244), 1, 11));
  return c;
}

Canvas ProgressChunk() {
  Canvas c(8, 12);
  // An opaque gradient from top to bottom; the vertical chunk is this tile transposed.
  c.FillHard(RoundRect(0, 0, 8, 12, 0), Vertical(kAccentLight, kAccent, 0, 12));
  return c;
}

// The frame of a drop-down combo box: its class background.
Canvas ComboFrame(int state) {
  Canvas c(12, 12);
  const int look = state - 1;
  // Only the border colour follows the look; the field is white, or face grey when disabled.
  const Rgba border = look == kHot            ? kAccent
                      : look == kPressed      ? kAccentDark
                      : look == kDisabledLook ? kBorderLight
                                              : kBorder;
  c.Fill(RoundRect(0, 0, 12, 12, 2), Solid(border));
  c.Fill(RoundRect(1, 1, 11, 11, 1), Solid(look == kDisabledLook ? kFace : kWhite));
  return c;
}

Canvas DropDownFrame(int state) {
  Canvas c(17, 20);
  const int look = state - 1;
  // The normal and disabled looks have a transparent back; only hot and pressed get a patch behind
  // the down chevron.
  if (look == kHot) c.Fill(RoundRect(2, 2, 15, 18, 2), Solid(kAccentTint));
  if (look == kPressed) c.Fill(RoundRect(2, 2, 15, 18, 2), Solid(kAccentTint2));
  const Rgba ink = look == kDisabledLook ? kDisabled : look == kPressed ? kAccentDark : kGlyph;
  c.Fill(Chevron(1, 8.5f, 10, 3.5f, 1.5f), Solid(ink));
  return c;
}

// Small buttons of an up-down control: up or down (horizontal: right,
// left), each normal, hot, pressed, disabled.
Canvas SpinFrame(int direction, int state) {
  // `direction` goes straight to Chevron, so 0 up, 1 down, 2 left and 3 right.
  Canvas c(15, 10);
  const int look = state - 1;
  Rgba border, top, bottom;
  ToggleLook(look, border, top, bottom);
  c.Fill(RoundRect(0, 0, 15, 10, 2), Solid(border));
  c.Fill(RoundRect(1, 1, 14, 9, 1), Vertical(top, bottom, 1, 9));
  const Rgba ink = look == kDisabledLook ? kDisabled : look == kPressed ? kAccentDark : kGlyph;
  c.Fill(Chevron(direction, 7.5f, 5, 2.5f, 1.3f), Solid(ink));
  return c;
}

Canvas HeaderFrame(int state) {
  Canvas c(12, 20);
  Rgba top = kWhite, bottom = Colour(243, 245, 247);
  if (state == 2) top = Colour(247, 251, 255), bottom = kAccentTint;
  if (state == 3) top = kAccentTint2, bottom = kAccentTint;
  c.FillHard(RoundRect(0, 0, 12, 20, 0), Vertical(top, bottom, 0, 20));
  // A one-pixel bottom line and a separator at the right edge from y 3 to 17.
  c.FillHard(RoundRect(0, 19, 12, 20, 0), Solid(kBorderLight));
  c.FillHard(RoundRect(11, 3, 12, 17, 0), Solid(kBorderLight));
  return c;
}

Canvas SortArrowFrame(int state) {
  Canvas c(9, 5);
  // State 1 points up, state 2 down.
  c.Fill(Chevron(state == 1 ? 0 : 1, 4.5f, 2.5f, 3.2f, 1.3f), Solid(kGlyph));
  return c;
}

// Tabs: normal, hot, selected, disabled, focused.
Canvas TabFrame(int state) {
  Canvas c(14, 20);
  Rgba top = Colour(250, 251, 252), bottom = Colour(236, 239, 243), border = kBorder;
  if (state == 2) top = Colour(247, 251, 255), bottom = kAccentTint;
  if (state == 3 || state == 5) top = kWhite, bottom = kWhite;
  if (state == 4) top = kFace, bottom = kFace, border = kBorderLight;
  // The shapes run to y = 24 on a 20-high canvas, so the bottom corners are cut off and the tab
  // stays open below. States 3 and 5 add an accent bar at the top.
  c.Fill(RoundRect(0, 0, 14, 24, 3), Solid(border));
  c.Fill(RoundRect(1, 1, 13, 24, 2), Vertical(top, bottom, 1, 20));
  if (state == 3 || state == 5) c.Fill(RoundRect(1, 1, 13, 3, 1), Solid(kAccent));
  return c;
}

Canvas TabPane() {
  Canvas c(12, 12);
  c.FillHard(RoundRect(0, 0, 12, 12, 0), Solid(kBorder));
  c.FillHard(RoundRect(1, 1, 11, 11, 0), Solid(kWhite));
  return c;
}

// The page behind a dialog that sits in a tab: the pane's white, as a
// pattern brush tiles it.
Canvas TabBody() {
  Canvas c(8, 8);
  c.FillHard(RoundRect(0, 0, 8, 8, 0), Solid(kWhite));
  return c;
}

Canvas TreeGlyphFrame(int state) {
  Canvas c(9, 9);
  // State 1 points right and state 2 down.
  c.Fill(Chevron(state == 1 ? 3 : 1, 4.5f, 4.5f, 2.8f, 1.4f), Solid(kGlyph));
  return c;
}

Canvas TrackbarTrack() {
  Canvas c(8, 4);
  // A grey rounded bar with a lighter inset; the vertical track is this image transposed.
  c.Fill(RoundRect(0, 0, 8, 4, 2), Solid(Colour(190, 197, 206)));
  c.Fill(RoundRect(1, 1, 7, 3, 1), Solid(Colour(226, 230, 235)));
  return c;
}

// Thumb: normal, hot, pressed, focused, disabled.
Canvas TrackbarThumbFrame(int state) {
  Canvas c(11, 19);
  Rgba border = Colour(142, 152, 164), top = kWhite, bottom = Colour(236, 239, 243);
  if (state == 2) border = kAccent, bottom = kAccentTint;
  if (state == 3) border = kAccentDark, top = kAccent, bottom = kAccentDark;
  // State 4 only changes the border.
  if (state == 4) border = kAccent;
  if (state == 5) border = kBorderLight, top = kFace, bottom = kFace;
  c.Fill(RoundRect(0, 0, 11, 19, 3), Solid(border));
  c.Fill(RoundRect(1, 1, 10, 18, 2), Vertical(top, bottom, 1, 18));
  return c;
}

std::vector<Image> AllImages() {
  std::vector<Image> images;
  // Each name becomes both the file name and, through WriteImages, the resource id; the order of
  // adds is the order in images.rc.
  auto add = [&](const char* name, Canvas c) { images.push_back({name, std::move(c)}); };

  add("Caption", Stack({CaptionFrame(true), CaptionFrame(false)}));
  add("FrameLeft", Stack({FrameSide(true, 0), FrameSide(false, 0)}));
  add("FrameRight", Stack({FrameSide(true, 1), FrameSide(false, 1)}));
  add("FrameBottom", Stack({FrameSide(true, 2), FrameSide(false, 2)}));
  add("CaptionButton", Frames(8, CaptionButtonFrame));
  add("CloseGlyph", Frames(8, [](int s) { return CaptionGlyphFrame(CaptionGlyph::kClose, s); }));
  add("MinGlyph", Frames(8, [](int s) { return CaptionGlyphFrame(CaptionGlyph::kMinimize, s); }));
  add("MaxGlyph", Frames(8, [](int s) { return CaptionGlyphFrame(CaptionGlyph::kMaximize, s); }));
  add("RestoreGlyph",
      Frames(8, [](int s) { return CaptionGlyphFrame(CaptionGlyph::kRestore, s); }));
  add("HelpGlyph", Frames(8, [](int s) { return CaptionGlyphFrame(CaptionGlyph::kHelp, s); }));

  add("PushButton", Frames(5, PushButtonFrame));
  add("CheckBox", Frames(12, CheckBoxFrame));
  add("RadioButton", Frames(8, RadioFrame));
  add("GroupBox", Frames(2, GroupBoxFrame));

  add("ScrollArrows", Frames(16, ArrowFrame));
  const Canvas thumb = Frames(4, ThumbVertFrame);
  add("ScrollThumbVert", thumb);
  // TurnFrames turns each frame on its own, so the horizontal strips keep the state order top to
  // bottom.
  add("ScrollThumbHorz", TurnFrames(thumb, 4));
  const Canvas track = Frames(4, TrackVertFrame);
  add("ScrollTrackVert", track);
  add("ScrollTrackHorz", TurnFrames(track, 4));
  const Canvas grip = Frames(4, GripperVertFrame);
  add("ScrollGripperVert", grip);
  add("ScrollGripperHorz", TurnFrames(grip, 4));
  add("SizeBox", Frames(2, SizeBoxFrame));

  add("ProgressBar", ProgressBar());
  add("ProgressChunk", ProgressChunk());
  add("ProgressChunkVert", ProgressChunk().Transposed());

  add("ComboBox", Frames(4, ComboFrame));
  add("DropDownButton", Frames(4, DropDownFrame));
  add("SpinUp", Frames(4, [](int s) { return SpinFrame(0, s); }));
  add("SpinDown", Frames(4, [](int s) { return SpinFrame(1, s); }));
  // Right and left use Chevron's directions 3 and 2.
  add("SpinRight", Frames(4, [](int s) { return SpinFrame(3, s); }));
  add("SpinLeft", Frames(4, [](int s) { return SpinFrame(2, s); }));

  add("HeaderItem", Frames(3, HeaderFrame));
  add("HeaderSortArrow", Frames(2, SortArrowFrame));
  add("TabItem", Frames(5, TabFrame));
  add("TabPane", TabPane());
  add("TabBody", TabBody());
  add("TreeGlyph", Frames(2, TreeGlyphFrame));
  add("TrackbarTrack", TrackbarTrack());
  add("TrackbarTrackVert", TrackbarTrack().Transposed());
  const Canvas trackbar_thumb = Frames(5, TrackbarThumbFrame);
  add("TrackbarThumb", trackbar_thumb);
  add("TrackbarThumbVert", TurnFrames(trackbar_thumb, 5));
  return images;
}

// The INI text in UTF-16LE with every line ended by CR LF.
bool WriteUtf16(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  std::string out;
  for (char ch : text.str()) {
    if (ch == '\r') continue;
    if (ch == '\n') {
      // The explicit length of 4 keeps the embedded zero bytes, which a plain C-string append
      // would stop at.
      out.append("\r\0\n\0", 4);
      continue;
    }
    out.push_back(ch);  // the INI texts are ASCII
    out.push_back('\0');
  }
  std::ofstream file(to, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

std::string BaseName(const std::string& path) {
  // Splits at the last forward or back slash; with neither, the whole path is the name.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace
}  // namespace voravaz

int main(int argc, char** argv) {
  int first = 1;
  // --office2007 is recognised only as the first argument; `first` then indexes OUTDIR, and any
  // INI files follow it.
  const bool office = argc > 1 && std::string(argv[1]) == "--office2007";
  if (office) ++first;
  if (argc <= first) {
    std::fprintf(stderr, "usage: voravaz-art [--office2007] OUTDIR [INI...]\n");
    return 2;
  }
  const std::string dir = argv[first];
  // The alternative flavour is written premultiplied with its resource prefix; the default set is
  // straight alpha with no prefix.
  const bool written =
      office ? voravaz::WriteImages(dir, voravaz::Office2007Images(), "OFFICE2007_", true)
             : voravaz::WriteImages(dir, voravaz::AllImages(), "", false);
  if (!written) return 1;
  for (int i = first + 1; i < argc; ++i) {
    // Each INI is written into OUTDIR under its base name. The first failure returns 1, after the
    // bitmaps are already written.
    if (!voravaz::WriteUtf16(argv[i], dir + "/" + voravaz::BaseName(argv[i]))) {
      std::fprintf(stderr, "voravaz-art: cannot convert %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
