/*
 * Paints tooltip backgrounds, frames, rules, shadows and images onto a device context. The
 * geometry and pixel work come from portable helpers, and GDI does the device part. Pixel work
 * follows one pattern: copy the destination area and the source into Dib32 sections, combine their
 * pixels, then copy the result back. Images go through PaintImage, which builds a mask and a
 * styled copy, can cast a shadow, and then draws either by alpha blending or by ANDing the mask
 * and ORing the image. The member alpha_ records whether the latest styling gave an alpha channel,
 * and PaintImage reads it right after setting it.
 */
#include "tooltip/win/draw_manager.h"

#include <cstring>

#include "base/win/convert.h"
#include "tooltip/draw_plan.h"
#include "tooltip/win/dib.h"

namespace blanquet {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Maps the dash kind to a GDI pen style; any other kind, solid included, keeps PS_SOLID.
UniquePen MakePen(PenDash dash, int width, COLORREF colour) {
  int style = PS_SOLID;
  switch (dash) {
    case PenDash::kDash:
      style = PS_DASH;
      break;
    case PenDash::kDot:
      style = PS_DOT;
      break;
    case PenDash::kDashDot:
      style = PS_DASHDOT;
      break;
    case PenDash::kDashDotDot:
      style = PS_DASHDOTDOT;
      break;
    default:
      break;
  }
  // A width of 0 or less also gets a one-pixel pen.
  if (width <= 1) return UniquePen(::CreatePen(style, 1, colour));
  // A plain pen wider than one pixel draws every style solid; a geometric
  // one keeps its dashes, and flat ends keep the lines to their length.
  LOGBRUSH brush{BS_SOLID, colour, 0};
  return UniquePen(::ExtCreatePen(PS_GEOMETRIC | style | PS_ENDCAP_FLAT | PS_JOIN_MITER, width,
                                  &brush, 0, nullptr));
}

// Draws the lines with the two pens, and puts back the context's current
// position and background mode (the gaps of dashed lines stay unpainted).
void DrawLines(HDC dc, const std::vector<LineSegment>& lines, HPEN first, HPEN second) {
  // This first MoveToEx only serves to read the current position, which the last step restores;
  // each line sets its own start.
  POINT previous{};
  ::MoveToEx(dc, 0, 0, &previous);
  // SetBkMode returns 0 when it fails, and in that case nothing is restored below.
  const int mode = ::SetBkMode(dc, TRANSPARENT);
  for (const LineSegment& line : lines) {
    // Each line selects its own pen, and the guard deselects it at the end of the pass. A line
    // whose pen cannot be selected is skipped rather than drawn with the previous one.
    SelectionGuard pen(dc, line.second ? second : first);
    if (!pen.Selected()) continue;
    ::MoveToEx(dc, line.from.x, line.from.y, nullptr);
    ::LineTo(dc, line.to.x, line.to.y);
  }
  if (mode != 0) ::SetBkMode(dc, mode);
  ::MoveToEx(dc, previous.x, previous.y, nullptr);
}

// Solid axis-aligned lines as the rectangles their pen would cover, filled
// with the context's own brush: the same pixels as drawing them, without
// making and selecting pens. False (nothing drawn) when a line is slanted.
bool FillSolidLines(HDC dc, const std::vector<LineSegment>& lines, int penWidth, COLORREF first,
                    COLORREF second) {
  // Every rectangle is worked out before anything is painted. A slanted line found late therefore
  // leaves the context untouched, and the caller can fall back to pens.
  std::vector<Rect> rects(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!SolidLineRect(lines[i], penWidth, &rects[i])) return false;
  }
  // DC_BRUSH is the stock brush whose colour SetDCBrushColor sets, so one selection serves both
  // colours; the brush colour it had before is put back afterwards.
  SelectionGuard brush(dc, ::GetStockObject(DC_BRUSH));
  if (!brush.Selected()) return false;
  const COLORREF previous = ::GetDCBrushColor(dc);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Rect& r = rects[i];
    // A line whose rectangle comes out empty paints nothing.
    if (r.IsEmpty()) continue;
    ::SetDCBrushColor(dc, lines[i].second ? second : first);
    ::PatBlt(dc, r.left, r.top, r.Width(), r.Height(), PATCOPY);
  }
  ::SetDCBrushColor(dc, previous);
  return true;
}

// Copies part of a bitmap into a section, stretched to the section's size.
bool StretchInto(Dib32& target, HBITMAP bitmap, int x, int y, int width, int height) {
  // The source context is opened before the checks, so a null or unreadable bitmap fails through
  // source.Valid(). The black and white colours make a monochrome source copy as black 0 bits and
  // white 1 bits, as Dib32::LoadBitmap does.
  BitmapDc source(bitmap);
  if (!target.Valid() || !source.Valid() || width <= 0 || height <= 0) return false;
  DcColoursGuard colours(target.Dc(), kBlack, kWhite);
  StretchModeGuard mode(target.Dc(), COLORONCOLOR);
  return ::StretchBlt(target.Dc(), 0, 0, target.Width(), target.Height(), source.Get(), x, y, width,
                      height, SRCCOPY);
}

}  // namespace

void DrawPaletteDib(HDC dc, const CPaletteDib& dib, int x, int y) {
  // Copies the palette DIB's rows unscaled, starting at its first scan line, using its own colour
  // table.
  if (dc == nullptr || !dib.Valid()) return;
  ::SetDIBitsToDevice(dc, x, y, dib.Width(), dib.Height(), 0, 0, 0, dib.Height(), dib.Bits(),
                      reinterpret_cast<const BITMAPINFO*>(dib.Info()), DIB_RGB_COLORS);
}

void CTipDrawManager::PaintGradient(HDC dc, const RECT& rect, COLORREF begin, COLORREF end,
                                    bool horizontal) {
  if (dc == nullptr) return;
  // The gradient is painted as the solid pieces that GradientBands works out for the rectangle.
  FillSolids(dc, GradientBands(FromRECT(rect), begin, end, horizontal));
}

void CTipDrawManager::PaintBackgroundEffect(HDC dc, const RECT& rect, const BackgroundFill& fill) {
  if (dc == nullptr) return;
  const Rect area = FromRECT(rect);
  // Texture effects are built into the reused palette_ DIB with the member random_ and then drawn
  // at the area's top left; when building fails nothing is painted. Other effects become solid
  // fills.
  if (IsTextureEffect(fill.effect)) {
    if (BuildTexture(palette_, fill, area.Width(), area.Height(), random_)) {
      DrawPaletteDib(dc, palette_, area.left, area.top);
    }
    return;
  }
  FillSolids(dc, EffectFills(fill, area));
}

void CTipDrawManager::TileBlock(HDC dc, int x, int y, int width, int height, HDC source,
                                int sourceX, int sourceY, int blockWidth, int blockHeight) {
  if (dc == nullptr || source == nullptr) return;
  // Each tile, whatever its size, starts copying at sourceX, sourceY, so the block repeats from
  // its top left across the area.
  ForEachTile(Rect{x, y, x + width, y + height}, blockWidth, blockHeight, [&](const Rect& tile) {
    ::BitBlt(dc, tile.left, tile.top, tile.Width(), tile.Height(), source, sourceX, sourceY,
             SRCCOPY);
  });
}

void CTipDrawManager::BlendWithOpacity(HDC dc, int x, int y, int width, int height, HDC source,
                                       int sourceX, int sourceY, int percent) {
  if (dc == nullptr || source == nullptr || width <= 0 || height <= 0) return;
  // At 100 percent or more the source replaces the destination outright, and no sections are made.
  if (percent >= 100) {
    ::BitBlt(dc, x, y, width, height, source, sourceX, sourceY, SRCCOPY);
    return;
  }
  // If either section cannot be made, its CopyFrom fails because it is not Valid(), and nothing is
  // drawn.
  Dib32 destination(width, height);
  Dib32 top(width, height);
  if (!destination.CopyFrom(dc, x, y) || !top.CopyFrom(source, sourceX, sourceY)) return;
  BlendPixelsWithOpacity(destination.Pixels(), top.Pixels(), percent);
  destination.CopyTo(dc, x, y);
}

void CTipDrawManager::BlendByAlphaChannel(HDC dc, int x, int y, int width, int height, HDC source,
                                          int sourceX, int sourceY) {
  if (dc == nullptr || source == nullptr || width <= 0 || height <= 0) return;
  // The same copy, combine and copy back as above, with the source's own alpha channel taking the
  // place of a fixed percent.
  Dib32 destination(width, height);
  Dib32 top(width, height);
  if (!destination.CopyFrom(dc, x, y) || !top.CopyFrom(source, sourceX, sourceY)) return;
  BlendPixelsByAlpha(destination.Pixels(), top.Pixels());
  destination.CopyTo(dc, x, y);
}

void CTipDrawManager::CastShadow(HDC dc, int x, int y, int width, int height, HBITMAP mask,
                                 bool blurred, int depthX, int depthY) {
  // The mask's own size is passed on because a blurred shadow stretches the mask into the area; an
  // unblurred one copies it 1:1 from its top left.
  const SIZE size = BitmapSize(mask);
  if (dc == nullptr || size.cx <= 0 || size.cy <= 0) return;
  BitmapDc source(mask);
  if (!source.Valid()) return;
  CastShadowFrom(dc, x, y, width, height, source.Get(), size.cx, size.cy, blurred, depthX, depthY);
}

void CTipDrawManager::CastShadowFrom(HDC dc, int x, int y, int width, int height, HDC mask,
                                     int maskWidth, int maskHeight, bool blurred, int depthX,
                                     int depthY) {
  if (width <= 0 || height <= 0) return;
  // shade holds the mask painted on white, and area holds a copy of the destination;
  // DarkenThroughMask combines them before area is copied back.
  Dib32 shade(width, height);
  Dib32 area(width, height);
  if (!shade.Valid() || !area.Valid()) return;
  // White where the mask leaves nothing to say: no shadow.
  ::PatBlt(shade.Dc(), 0, 0, width, height, WHITENESS);
  {
    DcColoursGuard colours(shade.Dc(), kBlack, kWhite);
    if (blurred) {
      // The mask shrinks by the depths, so that the blur spreads it back.
      depthX = OddBlurDepth(depthX);
      depthY = OddBlurDepth(depthY);
      const int shrunkWidth = width - depthX;
      const int shrunkHeight = height - depthY;
      // When a depth reaches the area's size, the mask is left out and shade stays all white.
      if (shrunkWidth > 0 && shrunkHeight > 0) {
        StretchModeGuard mode(shade.Dc(), COLORONCOLOR);
        ::StretchBlt(shade.Dc(), depthX / 2, depthY / 2, shrunkWidth, shrunkHeight, mask, 0, 0,
                     maskWidth, maskHeight, SRCCOPY);
      }
    } else {
      ::BitBlt(shade.Dc(), 0, 0, width, height, mask, 0, 0, SRCCOPY);
    }
  }
  // A failed copy of the destination leaves it unchanged.
  if (!area.CopyFrom(dc, x, y)) return;
  DarkenThroughMask(area.Pixels(), shade.Pixels(), blurred, depthX, depthY);
  area.CopyTo(dc, x, y);
}

UniqueBitmap CTipDrawManager::MakeStyledImage(HBITMAP bitmap, int width, int height, unsigned flags,
                                              bool useTransparent, COLORREF transparent,
                                              COLORREF replacement) {
  // The bitmap is copied 1:1 from its top left into sections of the requested size. A larger
  // bitmap is cropped rather than scaled, and a smaller one leaves the rest black.
  Dib32 source(width, height);
  Dib32 styled(width, height);
  if (bitmap == nullptr || !styled.Valid() || !source.Valid()) return UniqueBitmap();
  BitmapDc original(bitmap);
  if (!original.Valid() ||
      !::BitBlt(source.Dc(), 0, 0, width, height, original.Get(), 0, 0, SRCCOPY)) {
    return UniqueBitmap();
  }
  // alpha_ keeps whether this styling produced an alpha channel. The styled section is then
  // detached and owned by the returned bitmap.
  alpha_ = StylePixels(source.Pixels(), styled.Pixels(), flags, useTransparent, transparent,
                       replacement);
  return styled.Detach();
}

// An image ready to be drawn: its pixels at the drawn size, and either its
// own mask (white where transparent) or its transparent colour.
class CTipDrawManager::Image {
 public:
  // Holds references only: the pixels and ownMask sections must outlive the Image, which the
  // callers build in place for one PaintImage call.
  Image(Dib32& pixels, const Dib32* ownMask, bool useTransparent, COLORREF transparent)
      : pixels(pixels),
        ownMask(ownMask),
        useTransparent(useTransparent),
        transparent(transparent) {}
  Dib32& pixels;
  const Dib32* ownMask;
  bool useTransparent;
  COLORREF transparent;
};

void CTipDrawManager::PaintImage(HDC dc, int x, int y, const Image& image, unsigned flags,
                                 bool shadow, int shadowDx, int shadowDy, int depthX, int depthY,
                                 COLORREF shadowColour) {
  const int width = image.pixels.Width();
  const int height = image.pixels.Height();
  Dib32 mask(width, height);
  Dib32 styled(width, height);
  // The mask and styled sections take the image's size, so every copy below works on equal-sized
  // pixel blocks.
  if (!image.pixels.Valid() || !mask.Valid() || !styled.Valid()) return;
  const PixelView source = image.pixels.Pixels();

  // The mask: white where the destination stays, black under the image.
  if (image.ownMask != nullptr) {
    // An own mask is copied pixel for pixel. Its size matches the image's because PaintIcon makes
    // both sections with the same width and height.
    std::memcpy(mask.Pixels().pixels, image.ownMask->Pixels().pixels,
                static_cast<std::size_t>(width) * height * sizeof(Pixel));
  } else {
    // Without an own mask, the mask is derived from the image by inverting, colour styling with
    // white as the replacement, and the transparent colour when one is given.
    StylePixels(source, mask.Pixels(), kImageInvert | kImageColour, image.useTransparent,
                image.transparent, kWhite);
  }
  // The styled image, black where transparent. An image with a mask of its
  // own (an icon) is transparent where the mask says, whatever colour its
  // visible pixels have: an opaque white or black pixel is styled like any
  // other.
  if (image.ownMask != nullptr) {
    alpha_ = StylePixels(source, styled.Pixels(), flags, false, 0, shadowColour);
    FillMaskedPixels(styled.Pixels(), image.ownMask->Pixels(), 0);
  } else {
    alpha_ = StylePixels(source, styled.Pixels(), flags, image.useTransparent, image.transparent,
                         shadowColour);
  }

  int drawX = x;
  int drawY = y;
  // When a shadow is requested, either shadow flag casts it separately and leaves the image in
  // place. Without either flag, the image itself is drawn at the shadow offset instead.
  if (shadow) {
    if (flags & (kImageShadow | kImageSoftShadow)) {
      // The image's shape in the shadow colour on white.
      Dib32 shape(width, height);
      if (shape.Valid()) {
        // White XOR the shadow colour is its inverse: RGB(64,64,64) gives RGB(191,191,191), which
        // becomes the replacement for a style that also inverts.
        const COLORREF inverse = kWhite ^ shadowColour;
        if (image.ownMask != nullptr) {
          // For an icon, the shape comes from its own mask, with white as the transparent colour.
          StylePixels(image.ownMask->Pixels(), shape.Pixels(), kImageInvert | kImageColour, true,
                      kWhite, inverse);
        } else {
          StylePixels(source, shape.Pixels(), kImageInvert | kImageColour, image.useTransparent,
                      image.transparent, inverse);
        }
        // The shape is cast at the shadow offset before the image is drawn, so the image covers it
        // where they overlap.
        CastShadowFrom(dc, x + shadowDx, y + shadowDy, width, height, shape.Dc(), width, height,
                       (flags & kImageSoftShadow) != 0, depthX, depthY);
      }
    } else {
      drawX += shadowDx;
      drawY += shadowDy;
    }
  }

  // alpha_ was set by the styling above. A result with an alpha channel blends through that
  // channel, and the mask is not used.
  if (alpha_) {
    BlendByAlphaChannel(dc, drawX, drawY, width, height, styled.Dc(), 0, 0);
  } else {
    // What the OR lays over the destination must be black wherever the mask
    // keeps it: an inverted image's transparent pixels have turned white.
    FillMaskedPixels(styled.Pixels(), mask.Pixels(), 0);
    // SRCAND keeps the destination where the mask is white and clears it to black under the image;
    // SRCPAINT then ORs the image into those black pixels.
    mask.CopyTo(dc, drawX, drawY, SRCAND);
    styled.CopyTo(dc, drawX, drawY, SRCPAINT);
  }
}

void CTipDrawManager::PaintBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap,
                                  bool useTransparent, COLORREF transparent, unsigned flags,
                                  bool shadow, int shadowDx, int shadowDy, int depthX, int depthY,
                                  COLORREF shadowColour) {
  if (dc == nullptr || bitmap == nullptr) return;
  // The bitmap is loaded into a section of the drawn size, stretched if its size differs, and
  // painted with no own mask, so any transparency comes from the colour.
  Dib32 pixels(width, height);
  if (!pixels.LoadBitmap(bitmap)) return;
  PaintImage(dc, x, y, Image(pixels, nullptr, useTransparent, transparent), flags, shadow, shadowDx,
             shadowDy, depthX, depthY, shadowColour);
}

void CTipDrawManager::PaintIcon(HDC dc, int x, int y, int width, int height, HICON icon,
                                unsigned flags, bool shadow, int shadowDx, int shadowDy, int depthX,
                                int depthY, COLORREF shadowColour) {
  IconBitmaps bitmaps;
  if (dc == nullptr || !ReadIcon(icon, &bitmaps)) return;
  const SIZE maskSize = BitmapSize(bitmaps.mask.Get());
  Dib32 pixels(width, height);
  Dib32 mask(width, height);
  // A colour icon has separate colour and mask bitmaps, and each is stretched to the drawn size.
  if (bitmaps.colour) {
    const SIZE colourSize = BitmapSize(bitmaps.colour.Get());
    if (!StretchInto(pixels, bitmaps.colour.Get(), 0, 0, colourSize.cx, colourSize.cy) ||
        !StretchInto(mask, bitmaps.mask.Get(), 0, 0, maskSize.cx, maskSize.cy)) {
      return;
    }
  } else {
    // A monochrome icon: the AND mask above the image.
    const int half = maskSize.cy / 2;
    if (!StretchInto(mask, bitmaps.mask.Get(), 0, 0, maskSize.cx, half) ||
        !StretchInto(pixels, bitmaps.mask.Get(), 0, half, maskSize.cx, half)) {
      return;
    }
  }
  // Transparency comes from the icon's own mask, never from a colour.
  DcColoursGuard colours(dc, kBlack, ::GetBkColor(dc));
  PaintImage(dc, x, y, Image(pixels, &mask, false, 0), flags, shadow, shadowDx, shadowDy, depthX,
             depthY, shadowColour);
}

void CTipDrawManager::PaintImageCell(HDC dc, int x, int y, int width, int height, HBITMAP strip,
                                     int index, int cellWidth, int cellHeight, bool useTransparent,
                                     COLORREF transparent, unsigned flags, bool shadow,
                                     int shadowDx, int shadowDy, int depthX, int depthY,
                                     COLORREF shadowColour) {
  // ImageCellRect finds the strip's cell for the index or fails, and then nothing is drawn. The
  // cell is copied 1:1 into a section of the cell's size, detached, and painted through
  // PaintBitmap, which stretches it to width by height.
  Rect cell;
  if (dc == nullptr ||
      !ImageCellRect(FromSIZE(BitmapSize(strip)), index, cellWidth, cellHeight, &cell)) {
    return;
  }
  Dib32 copy(cellWidth, cellHeight);
  {
    // The block ends the strip's context before the copy is detached and painted.
    BitmapDc source(strip);
    if (!source.Valid() || !copy.Valid() ||
        !::BitBlt(copy.Dc(), 0, 0, cellWidth, cellHeight, source.Get(), cell.left, cell.top,
                  SRCCOPY)) {
      return;
    }
  }
  // cellBitmap owns the cell until this call returns, and copy is then empty.
  const UniqueBitmap cellBitmap = copy.Detach();
  PaintBitmap(dc, x, y, width, height, cellBitmap.Get(), useTransparent, transparent, flags, shadow,
              shadowDx, shadowDy, depthX, depthY, shadowColour);
}

void CTipDrawManager::PaintFrame(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight,
                                 int borderStyle, int penWidth) {
  // The lines are worked out before the null check, and an empty frame returns early. The first
  // pen draws in topLeft and the second in bottomRight, chosen per line.
  const std::vector<LineSegment> lines = FrameLines(FromRECT(rect), borderStyle, penWidth);
  if (dc == nullptr || lines.empty()) return;
  const PenDash dash = PenDashOf(borderStyle, penWidth);
  // Solid frames try rectangle fills first; pens are made only for dashed styles, or when a line
  // is slanted.
  if (dash == PenDash::kSolid && FillSolidLines(dc, lines, penWidth, topLeft, bottomRight)) return;
  UniquePen first = MakePen(dash, penWidth, topLeft);
  UniquePen second = MakePen(dash, penWidth, bottomRight);
  // Both pens must be made, or nothing is drawn.
  if (!first || !second) return;
  DrawLines(dc, lines, first.Get(), second.Get());
}

void CTipDrawManager::PaintRule(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour,
                                int borderStyle, int penWidth) {
  const std::vector<LineSegment> lines = RuleLines({x1, y1}, {x2, y2}, borderStyle, penWidth);
  if (dc == nullptr || lines.empty()) return;
  // Like PaintFrame, but both pens are the same colour, so a single pen serves as both.
  if (PenDashOf(borderStyle, penWidth) == PenDash::kSolid &&
      FillSolidLines(dc, lines, penWidth, colour, colour)) {
    return;
  }
  UniquePen pen = MakePen(PenDashOf(borderStyle, penWidth), penWidth, colour);
  if (!pen) return;
  DrawLines(dc, lines, pen.Get(), pen.Get());
}

SIZE CTipDrawManager::IconSize(HICON icon) {
  IconBitmaps bitmaps;
  if (!ReadIcon(icon, &bitmaps)) return SIZE{0, 0};
  // The size is taken as twice the hotspot: a hotspot at 16, 16 gives 32 by 32, and one at 0, 0
  // gives 0 by 0.
  return SIZE{2 * static_cast<LONG>(bitmaps.info.xHotspot),
              2 * static_cast<LONG>(bitmaps.info.yHotspot)};
}

SIZE CTipDrawManager::BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  // A null or unreadable bitmap gives 0 by 0, which the callers treat as nothing to draw.
  if (bitmap == nullptr || !::GetObject(bitmap, sizeof info, &info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

UniqueIcon CTipDrawManager::ResizeIcon(HICON icon, int width, int height) {
  IconBitmaps bitmaps;
  if (width <= 0 || height <= 0 || !ReadIcon(icon, &bitmaps)) return UniqueIcon();
  const SIZE maskSize = BitmapSize(bitmaps.mask.Get());
  const bool monochrome = !bitmaps.colour;
  // A monochrome icon's mask holds the AND mask and the image stacked, so its height is double: a
  // 32 by 64 mask has an old height of 32.
  const int oldHeight = monochrome ? maskSize.cy / 2 : maskSize.cy;
  if (maskSize.cx <= 0 || oldHeight <= 0) return UniqueIcon();

  // The mask stays monochrome (twice the height for a monochrome icon).
  UniqueBitmap mask(::CreateBitmap(width, monochrome ? 2 * height : height, 1, 1, nullptr));
  if (!mask) return UniqueIcon();
  {
    BitmapDc target(mask.Get());
    BitmapDc source(bitmaps.mask.Get());
    if (!target.Valid() || !source.Valid()) return UniqueIcon();
    StretchModeGuard mode(target.Get(), COLORONCOLOR);
    // Stretches the whole mask, both halves for a monochrome icon, into the new one.
    if (!::StretchBlt(target.Get(), 0, 0, width, monochrome ? 2 * height : height, source.Get(), 0,
                      0, maskSize.cx, maskSize.cy, SRCCOPY)) {
      return UniqueIcon();
    }
  }
  UniqueBitmap colour;
  if (!monochrome) {
    const SIZE colourSize = BitmapSize(bitmaps.colour.Get());
    Dib32 pixels(width, height);
    if (!StretchInto(pixels, bitmaps.colour.Get(), 0, 0, colourSize.cx, colourSize.cy)) {
      return UniqueIcon();
    }
    // The colour section is detached so that it outlives pixels for CreateIconIndirect.
    colour = pixels.Detach();
  }
  ICONINFO info = bitmaps.info;
  // Hotspots scale with the size, and MulDiv rounds: a hotspot x of 16 in a 32-wide icon becomes
  // 24 at width 48.
  info.xHotspot = static_cast<DWORD>(::MulDiv(static_cast<int>(info.xHotspot), width, maskSize.cx));
  info.yHotspot = static_cast<DWORD>(::MulDiv(static_cast<int>(info.yHotspot), height, oldHeight));
  info.hbmColor = colour.Get();
  info.hbmMask = mask.Get();
  // The icon is built from copies of the bitmaps, so mask and colour stay owned by their holders
  // here.
  return UniqueIcon(::CreateIconIndirect(&info));
}

}  // namespace blanquet
