// The HTML layout's device on a Windows device context: fonts made from
// the styles (kept in a small cache, so that a tip's many tags do not make
// and realise a font each), text extents and text output with the system's
// justification, images loaded from the program's resources, files,
// libraries or handles, the program's strings, and the drawing of rules,
// frames, fills and images through the draw manager.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/win/gdi.h"
#include "tooltip/html_device.h"
#include "tooltip/win/draw_manager.h"

namespace blanquet {

// The fonts of one drawer, each made on first use and kept while the
// drawer lives; at most kMaxFonts, the least recently used given up first.
class HtmlFontCache {
 public:
  static constexpr std::size_t kMaxFonts = 24;

  struct Entry {
    FontDescription description;
    UniqueFont font;
    bool measured = false;
    FontMetrics metrics;
    std::uint64_t lastUse = 0;
  };

  // The font for `wanted`; null when the system cannot make one. `keep` is
  // never given up (the font selected at the moment).
  Entry* Get(const FontDescription& wanted, const Entry* keep);
  std::size_t Size() const { return entries_.size(); }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t clock_ = 0;
};

// An image loaded for one use and released after it (a handle given as a
// number is only borrowed).
class LoadedImage {
 public:
  LoadedImage(HINSTANCE instance, const ImageSource& source);
  bool Valid() const { return bitmap_ != nullptr || icon_ != nullptr; }
  HBITMAP Bitmap() const { return bitmap_; }
  HICON Icon() const { return icon_; }

 private:
  UniqueBitmap ownedBitmap_;
  UniqueIcon ownedIcon_;
  HBITMAP bitmap_ = nullptr;
  HICON icon_ = nullptr;
};

class GdiHtmlDevice : public HtmlDevice {
 public:
  GdiHtmlDevice(HDC dc, HtmlFontCache& fonts, CTipDrawManager& manager, HINSTANCE instance);
  ~GdiHtmlDevice() override;
  GdiHtmlDevice(const GdiHtmlDevice&) = delete;
  GdiHtmlDevice& operator=(const GdiHtmlDevice&) = delete;

  int FontHeight() const override { return metrics_.height; }
  int XHeight() const override;
  int PixelsPerInchY() const override { return pixelsPerInch_; }

  // The context's font, modes, colours and text alignment are kept at the
  // start of a pass and put back at its end.
  void BeginPass() override;
  void EndPass() override;

  void SelectFont(const FontDescription& font) override;
  FontMetrics Metrics() override { return metrics_; }
  int TextWidth(std::string_view text) override;
  void TextExtents(std::string_view text, std::vector<int>* extents) override;
  bool ImageSize(const ImageSource& source, Size* size) override;
  std::string ProgramString(unsigned id) override;

  void DrawTextRun(Point at, std::string_view text, const TextStyle& style, int justifyExtra,
                   int justifyBreaks) override;
  void FillRect(const Rect& rect, Colour colour) override;
  void DrawRule(Point from, Point to, Colour colour, int thickness) override;
  void DrawImage(const ImageSource& source, const ImageDrawing& drawing) override;
  void FillEffect(const Rect& rect, const BackgroundFill& fill) override;
  bool TileImage(const Rect& rect, const ImageSource& source) override;
  void DrawFrame(const Rect& rect, Colour topLeft, Colour bottomRight, BorderStyle borderStyle,
                 int width) override;

 private:
  struct Saved {
    bool active = false;
    HGDIOBJ font = nullptr;
    int backgroundMode = 0;
    COLORREF text = 0;
    COLORREF background = 0;
    UINT align = 0;
  };

  HDC dc_;
  HtmlFontCache& fonts_;
  CTipDrawManager& manager_;
  HINSTANCE instance_;
  int pixelsPerInch_ = 96;
  HtmlFontCache::Entry* current_ = nullptr;
  FontMetrics metrics_;
  Saved saved_;
};

}  // namespace blanquet
