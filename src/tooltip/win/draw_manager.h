// CTipDrawManager: the pixel workshop of the tooltip library - background
// effects (gradients and procedural textures), drop shadows, opacity and
// alpha blends, styled images, frames and rules - on device contexts given
// by the caller. Every operation releases whatever it selects or creates,
// and returns without drawing when a context, bitmap or section cannot be
// had or a given handle is null.
//
// The pixel arithmetic is the portable one of tooltip/pixels.h (where the
// colour functions GrayOf, InvertOf, DarkenBy, LightenBy and MixOf live);
// this class copies device areas into 32-bit sections and back.
#pragma once

#include <windows.h>

#include "base/win/gdi.h"
#include "tooltip/palette_dib.h"
#include "tooltip/pixels.h"
#include "tooltip/textures.h"

namespace blanquet {

// Draws the palette bitmap at (x, y), full size.
void DrawPaletteDib(HDC dc, const CPaletteDib& dib, int x, int y);

class CTipDrawManager {
 public:
  CTipDrawManager() = default;
  CTipDrawManager(const CTipDrawManager&) = delete;
  CTipDrawManager& operator=(const CTipDrawManager&) = delete;

  // 64 bands from `begin` to `end`, left to right or top to bottom.
  void PaintGradient(HDC dc, const RECT& rect, COLORREF begin, COLORREF end, bool horizontal);

  // Fills `rect` with a background effect (tooltip/effects.h): nothing for
  // -1, gradients for 1..6, textures for 7..15, else the begin colour.
  void PaintBackgroundEffect(HDC dc, const RECT& rect, const BackgroundFill& fill);

  // Covers the rectangle with copies of the source block.
  void TileBlock(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                 int blockWidth, int blockHeight);

  // Lays the source over the destination at `percent` opacity; 100 or more
  // copies it.
  void BlendWithOpacity(HDC dc, int x, int y, int width, int height, HDC source, int sourceX,
                        int sourceY, int percent);

  // Lays the source over the destination by each source pixel's alpha byte.
  void BlendByAlphaChannel(HDC dc, int x, int y, int width, int height, HDC source, int sourceX,
                           int sourceY);

  // Darkens the area through `mask` (white: no shadow, darker: deeper), or,
  // blurred, through the mask shrunk by the depths and box-blurred. The mask
  // must not be selected into a device context.
  void CastShadow(HDC dc, int x, int y, int width, int height, HBITMAP mask, bool blurred,
                  int depthX, int depthY);

  // A new 32-bit bitmap: `bitmap` (its top left width x height) styled by
  // the ImageStyle flags. Sets LastImageHadAlpha().
  UniqueBitmap MakeStyledImage(HBITMAP bitmap, int width, int height, unsigned flags,
                               bool useTransparent, COLORREF transparent, COLORREF replacement);

  // Draws a bitmap stretched to width x height, its pixels of the
  // transparent colour left out, styled by `flags`; with `shadow`, a shadow
  // at the given offset (kImageShadow, kImageSoftShadow for a blurred one),
  // or, without those flags, the image itself at the offset. The
  // replacement colour of kImageColour is the shadow colour.
  void PaintBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap, bool useTransparent,
                   COLORREF transparent, unsigned flags, bool shadow, int shadowDx, int shadowDy,
                   int depthX, int depthY, COLORREF shadowColour);

  // As PaintBitmap for an icon, through the icon's own mask.
  void PaintIcon(HDC dc, int x, int y, int width, int height, HICON icon, unsigned flags,
                 bool shadow, int shadowDx, int shadowDy, int depthX, int depthY,
                 COLORREF shadowColour);

  // Draws the cell `index` (row by row) of an image strip with PaintBitmap;
  // nothing when the strip has no such cell.
  void PaintImageCell(HDC dc, int x, int y, int width, int height, HBITMAP strip, int index,
                      int cellWidth, int cellHeight, bool useTransparent, COLORREF transparent,
                      unsigned flags, bool shadow, int shadowDx, int shadowDy, int depthX,
                      int depthY, COLORREF shadowColour);

  // A frame, left and top in `topLeft`, right and bottom in `bottomRight`,
  // in a pen of the border style (tooltip/draw_plan.h) and width.
  void PaintFrame(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight, int borderStyle,
                  int penWidth);
  void PaintRule(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int borderStyle,
                 int penWidth);

  // (2 * hot spot x, 2 * hot spot y): an icon's size.
  static SIZE IconSize(HICON icon);
  // (0, 0) for no bitmap.
  static SIZE BitmapSize(HBITMAP bitmap);
  // A new icon with colour and mask stretched to the size.
  static UniqueIcon ResizeIcon(HICON icon, int width, int height);

  bool LastImageHadAlpha() const { return alpha_; }
  const CPaletteDib& PaletteDib() const { return palette_; }

 private:
  class Image;
  void PaintImage(HDC dc, int x, int y, const Image& image, unsigned flags, bool shadow,
                  int shadowDx, int shadowDy, int depthX, int depthY, COLORREF shadowColour);
  void CastShadowFrom(HDC dc, int x, int y, int width, int height, HDC mask, int maskWidth,
                      int maskHeight, bool blurred, int depthX, int depthY);

  CPaletteDib palette_;
  TextureRandom random_;
  bool alpha_ = false;
};

}  // namespace blanquet
