// What the HTML layout needs of a device: fonts and the extents of text,
// the sizes of images, the program's strings, and the drawing of what the
// layout decided. On Windows a device context and the draw manager answer
// (tooltip/win/gdi_html_device.h); FixedHtmlDevice answers without one, for
// tests and the fuzzer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "tooltip/effects.h"
#include "tooltip/style_values.h"
#include "tooltip/text_style.h"

namespace blanquet {

// A font as the layout asks for it: the font fields of a text style, the
// size held within 1..kMaxFontSize.
constexpr int kMaxFontSize = 1024;
struct FontDescription {
  int size = 16;  // character cell height, pixels
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::string family;
  friend bool operator==(const FontDescription& a, const FontDescription& b) {
    return a.size == b.size && a.weight == b.weight && a.italic == b.italic &&
           a.underline == b.underline && a.strikeout == b.strikeout && a.family == b.family;
  }
};
FontDescription FontDescriptionOf(const TextStyle& style);

struct FontMetrics {
  int height = 0;  // of a line of text
  int ascent = 0;  // above the baseline
};

enum class ImageKind { kBitmap, kIcon, kStrip };
enum class ImageOrigin { kNone, kResource, kFile, kLibrary, kHandle };

// Where an image comes from.
struct ImageSource {
  ImageKind kind = ImageKind::kBitmap;
  ImageOrigin origin = ImageOrigin::kNone;
  unsigned id = 0;           // kResource, kLibrary: the resource number
  std::string path;          // kFile: the file; kLibrary: the library
  std::uint32_t handle = 0;  // kHandle: a bitmap or icon handle, not freed
};

// How an image is drawn.
struct ImageDrawing {
  Rect rect;           // the image's own rectangle (its shadow lies beyond)
  unsigned flags = 0;  // ImageStyle flags (tooltip/pixels.h)
  bool useMask = false;
  Colour mask = 0;  // the transparent colour
  // Strips: the cell drawn and the cells' size.
  int cell = 0;
  Size cellSize;
  // The shadow, drawn when `flags` asks for one.
  int shadowDx = 0;
  int shadowDy = 0;
  int depthX = 0;
  int depthY = 0;
  Colour shadowColour = 0;
};

class HtmlDevice : public StyleMetrics {
 public:
  // A pass begins and ends: the device keeps what it changes of its context
  // and puts it back at the end.
  virtual void BeginPass() {}
  virtual void EndPass() {}

  // Text. Extents are those of the current font.
  virtual void SelectFont(const FontDescription& font) = 0;
  virtual FontMetrics Metrics() = 0;
  virtual int TextWidth(std::string_view text) = 0;
  // extents[i] = the width of text[0 .. i].
  virtual void TextExtents(std::string_view text, std::vector<int>* extents) = 0;

  // An image's size: its own for a bitmap or strip, the system's icon size
  // for an icon; false when it cannot be loaded.
  virtual bool ImageSize(const ImageSource& source, Size* size) = 0;
  // A string of the program's string resources; empty when there is none.
  virtual std::string ProgramString(unsigned id) = 0;

  // Drawing. Text is drawn with its top left at `at` in the style's colours
  // and background; `justifyExtra` pixels are spread over its
  // `justifyBreaks` blanks.
  virtual void DrawTextRun(Point at, std::string_view text, const TextStyle& style,
                           int justifyExtra, int justifyBreaks) = 0;
  virtual void FillRect(const Rect& rect, Colour colour) = 0;
  // A solid line `thickness` wide along the points.
  virtual void DrawRule(Point from, Point to, Colour colour, int thickness) = 0;
  virtual void DrawImage(const ImageSource& source, const ImageDrawing& drawing) = 0;
  virtual void FillEffect(const Rect& rect, const BackgroundFill& fill) = 0;
  // Tiles the bitmap over the rectangle; false when it cannot be loaded.
  virtual bool TileImage(const Rect& rect, const ImageSource& source) = 0;
  virtual void DrawFrame(const Rect& rect, Colour topLeft, Colour bottomRight,
                         BorderStyle borderStyle, int width) = 0;
};

// A device of fixed metrics that draws nothing: every character is
// `size` / 2 pixels wide (a blank as well), a line is `size` high with the
// baseline at 3 / 4 of it; the images and strings it knows are added to it.
// For measuring without a device.
class FixedHtmlDevice : public HtmlDevice {
 public:
  struct Image {
    ImageSource source;
    Size size;
  };
  void AddImage(const ImageSource& source, Size size) { images_.push_back({source, size}); }
  void AddString(unsigned id, std::string text) { strings_.push_back({id, std::move(text)}); }

  const FontDescription& Font() const { return font_; }
  int CharWidth() const { return font_.size / 2; }

  int FontHeight() const override { return font_.size; }
  int XHeight() const override { return font_.size; }
  int PixelsPerInchY() const override { return 96; }

  void SelectFont(const FontDescription& font) override { font_ = font; }
  FontMetrics Metrics() override { return FontMetrics{font_.size, font_.size * 3 / 4}; }
  int TextWidth(std::string_view text) override;
  void TextExtents(std::string_view text, std::vector<int>* extents) override;
  bool ImageSize(const ImageSource& source, Size* size) override;
  std::string ProgramString(unsigned id) override;

  void DrawTextRun(Point, std::string_view, const TextStyle&, int, int) override {}
  void FillRect(const Rect&, Colour) override {}
  void DrawRule(Point, Point, Colour, int) override {}
  void DrawImage(const ImageSource&, const ImageDrawing&) override {}
  void FillEffect(const Rect&, const BackgroundFill&) override {}
  bool TileImage(const Rect&, const ImageSource& source) override;
  void DrawFrame(const Rect&, Colour, Colour, BorderStyle, int) override {}

 private:
  struct String {
    unsigned id;
    std::string text;
  };
  const Image* Find(const ImageSource& source) const;

  FontDescription font_;
  std::vector<Image> images_;
  std::vector<String> strings_;
};

}  // namespace blanquet
