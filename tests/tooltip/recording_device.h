// A fixed-metrics device that writes down what the layout draws, for tests
// that check positions and styles. With the default body style (10pt at 96
// pixels per inch: 13 pixels) a character is 6 pixels wide and a line 13
// high, the baseline 9 below its top.
#pragma once

#include <string>
#include <vector>

#include "tooltip/html_device.h"
#include "tooltip/html_layout.h"

namespace blanquet {

// Body text on this device: 13 pixels high, 6 wide a character.
constexpr int kChar = 6;
constexpr int kLine = 13;

struct DrawnText {
  Point at;
  std::string text;
  TextStyle style;
  FontDescription font;
  int justifyExtra = 0;
  int justifyBreaks = 0;
};

struct DrawnFrame {
  Rect rect;
  Colour topLeft = 0;
  Colour bottomRight = 0;
  BorderStyle style = BorderStyle::kNone;
  int width = 0;
};

struct DrawnFill {
  Rect rect;
  int effect = 0;
  Colour begin = 0;
};

struct DrawnRule {
  Point from;
  Point to;
  Colour colour = 0;
  int thickness = 0;
};

struct DrawnImage {
  ImageSource source;
  ImageDrawing drawing;
};

class RecordingDevice : public FixedHtmlDevice {
 public:
  void DrawTextRun(Point at, std::string_view text, const TextStyle& style, int justifyExtra,
                   int justifyBreaks) override {
    texts.push_back({at, std::string(text), style, Font(), justifyExtra, justifyBreaks});
  }
  void FillRect(const Rect& rect, Colour colour) override { rects.push_back({rect, 0, colour}); }
  void DrawRule(Point from, Point to, Colour colour, int thickness) override {
    rules.push_back({from, to, colour, thickness});
  }
  void DrawImage(const ImageSource& source, const ImageDrawing& drawing) override {
    images.push_back({source, drawing});
  }
  void FillEffect(const Rect& rect, const BackgroundFill& fill) override {
    fills.push_back({rect, fill.effect, fill.begin});
  }
  bool TileImage(const Rect& rect, const ImageSource& source) override {
    tiles.push_back(rect);
    return FixedHtmlDevice::TileImage(rect, source);
  }
  void DrawFrame(const Rect& rect, Colour topLeft, Colour bottomRight, BorderStyle style,
                 int width) override {
    frames.push_back({rect, topLeft, bottomRight, style, width});
  }

  void Clear() {
    texts.clear();
    rects.clear();
    rules.clear();
    images.clear();
    fills.clear();
    tiles.clear();
    frames.clear();
  }
  // The drawn text run that is exactly `text`; null when none is.
  const DrawnText* Text(const std::string& text) const {
    for (const DrawnText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  std::vector<std::string> TextsInOrder() const {
    std::vector<std::string> out;
    for (const DrawnText& t : texts) out.push_back(t.text);
    return out;
  }

  std::vector<DrawnText> texts;
  std::vector<DrawnFill> rects;
  std::vector<DrawnRule> rules;
  std::vector<DrawnImage> images;
  std::vector<DrawnFill> fills;
  std::vector<Rect> tiles;
  std::vector<DrawnFrame> frames;
};

// Measures and draws a text into an area as wide as it measured (or
// `areaWidth`), at the origin.
inline Size MeasureAndDraw(HtmlLayout& layout, RecordingDevice& device, const std::string& text,
                           int areaWidth = -1) {
  const Size size = layout.Measure(device, text);
  device.Clear();
  layout.Draw(device, Rect{0, 0, areaWidth >= 0 ? areaWidth : size.cx - 1, size.cy - 1});
  return size;
}

}  // namespace blanquet
