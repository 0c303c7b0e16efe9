// A small raster for drawing the skin's artwork: straight-alpha RGBA
// pixels, shapes given as inside-tests and filled with 4 x 4 supersampling,
// and 32-bit BMP output (40-byte header, bottom-up, BI_RGB) in the form the
// skin loader premultiplies.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace voravaz {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // 0..255 colour, 0..1 alpha
};

constexpr Rgba Colour(int r, int g, int b, float a = 1.0f) {
  return Rgba{float(r), float(g), float(b), a};
}
Rgba WithAlpha(Rgba c, float a);
Rgba Mix(Rgba from, Rgba to, float t);

using Inside = std::function<bool(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

// Shapes: rectangles [x0, x1) x [y0, y1) in pixel edges, rounded by r.
Inside RoundRect(float x0, float y0, float x1, float y1, float r);
Inside Ring(float x0, float y0, float x1, float y1, float r, float width);
Inside Circle(float cx, float cy, float r);
// A stroke of width w along the polyline through the points.
Inside Polyline(std::vector<std::pair<float, float>> points, float w);
Inside Polygon(std::vector<std::pair<float, float>> points);
Inside Minus(Inside a, Inside b);

Paint Solid(Rgba c);
// Top to bottom from `top` at y0 to `bottom` at y1.
Paint Vertical(Rgba top, Rgba bottom, float y0, float y1);
Paint Horizontal(Rgba left, Rgba right, float x0, float x1);

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Paints the shape over the canvas, antialiased.
  void Fill(const Inside& shape, const Paint& paint);
  // Paints the shape with hard edges: a pixel is in when its centre is.
  void FillHard(const Inside& shape, const Paint& paint);
  // Sets pixels whose centre is in the shape to fully transparent.
  void Clear(const Inside& shape);
  // Copies `frame` to (x, y).
  void Blit(const Canvas& frame, int x, int y);
  // The canvas turned a quarter clockwise (rows become columns).
  Canvas Transposed() const;

  // Straight alpha, as the standard loader premultiplies it; with
  // `premultiplied` the colours are multiplied by alpha already (for a
  // skin whose loader takes 32-bit bitmaps as they are).
  bool WriteBmp(const std::string& path, bool premultiplied = false) const;

 private:
  void Over(int x, int y, Rgba c, float coverage);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

// Frames of one state each, stacked top to bottom (IMAGELAYOUT VERTICAL).
Canvas Stack(const std::vector<Canvas>& frames);

// Each of the `frames` frames of a stack turned a quarter, still stacked
// top to bottom: the horizontal twin of a vertical part.
Canvas TurnFrames(const Canvas& stacked, int frames);

// The frames `frame(1)` to `frame(count)` stacked.
template <typename F>
Canvas Frames(int count, F frame) {
  std::vector<Canvas> frames;
  for (int state = 1; state <= count; ++state) frames.push_back(frame(state));
  return Stack(frames);
}

// A named bitmap of a skin file.
struct Image {
  std::string name;
  Canvas canvas;
};

// Writes every image as DIR/<name>.bmp and DIR/images.rc, the resource
// lines that list them, each named `resource_prefix` + NAME + "_BMP" in
// upper case (a skin finds "DIR\Name.bmp" as DIR_NAME_BMP). False, with
// a message, when a file cannot be written.
bool WriteImages(const std::string& dir, const std::vector<Image>& images,
                 const std::string& resource_prefix, bool premultiplied);

}  // namespace voravaz
