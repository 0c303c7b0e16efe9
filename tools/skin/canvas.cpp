/*
 * Implements the float RGBA raster. Shape builders return inside-test closures over pixel
 * coordinates, and paint builders return colour closures. Canvas fills a shape by sampling it and
 * blending the paint over each covered pixel. Finished frames are stacked or turned into strips,
 * and WriteBmp and WriteImages write them out as 32-bit bottom-up BMP files plus a resource
 * script. Every builder captures its parameters by value, so the closures it returns outlive the
 * call.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

namespace voravaz {

Rgba WithAlpha(Rgba c, float a) { return Rgba{c.r, c.g, c.b, a}; }

// Linear per channel, alpha included: t = 0 gives `from`, t = 1 gives `to`. For example, r from 0
// to 200 at t = 0.25 gives 50. Callers clamp t.
Rgba Mix(Rgba from, Rgba to, float t) {
  return Rgba{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
              from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Inside RoundRect(float x0, float y0, float x1, float y1, float r) {
  return [=](float x, float y) {
    // The bounds are inclusive on both sides, so a point exactly on x1 or y1 still passes this
    // test.
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    // Clamps the point into the rectangle shrunk by r on each side; a point is inside when it lies
    // within r of that nearest point. Corners thus become quarter circles, and r = 0 keeps the
    // whole rectangle. For RoundRect(0,0,10,10,3) at (0.5,0.5): cx = cy = 3, distance² = 12.5 > 9,
    // so the point is out.
    const float cx = std::clamp(x, x0 + r, x1 - r);
    const float cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
}

Inside Ring(float x0, float y0, float x1, float y1, float r, float width) {
  // The inner rectangle is inset by `width` on every side, and its corner radius is r - width but
  // never below zero. Ring(1,1,9,9,0,1) thus covers the one-pixel band between the 1..9 square and
  // the 2..8 square.
  return Minus(RoundRect(x0, y0, x1, y1, r), RoundRect(x0 + width, y0 + width, x1 - width,
                                                       y1 - width, std::max(0.0f, r - width)));
}

Inside Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Inside Polyline(std::vector<std::pair<float, float>> points, float w) {
  return [points, w](float x, float y) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const float ax = points[i].first, ay = points[i].second;
      const float bx = points[i + 1].first, by = points[i + 1].second;
      const float dx = bx - ax, dy = by - ay;
      const float len2 = dx * dx + dy * dy;
      // Projects the point onto segment a-b. Clamping t to [0,1] measures to the nearer end point
      // beyond the segment, which gives round caps. A zero-length segment (len2 == 0) measures to
      // a.
      float t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
      t = std::clamp(t, 0.0f, 1.0f);
      const float px = ax + t * dx - x, py = ay + t * dy - y;
      // The point is inside when its distance is at most w/2; comparing squares (w²/4) avoids a
      // square root.
      if (px * px + py * py <= w * w / 4) return true;
    }
    return false;
  };
}

Inside Polygon(std::vector<std::pair<float, float>> points) {
  return [points](float x, float y) {
    bool in = false;
    // Even-odd ray casting: j starts at the last vertex, so the closing edge from the last point
    // back to the first is tested too.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      // An edge toggles `in` when it spans the point's y and crosses that row to the right of x.
      // The span test excludes horizontal edges, so yj - yi is never zero in the division.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

Inside Minus(Inside a, Inside b) {
  return [a, b](float x, float y) { return a(x, y) && !b(x, y); };
}

Paint Solid(Rgba c) {
  return [c](float, float) { return c; };
}

Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
  // t is clamped, so rows above y0 take `top` and rows below y1 take `bottom`.
  return
      [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.f, 1.f)); };
}

Paint Horizontal(Rgba left, Rgba right, float x0, float x1) {
  return
      [=](float x, float) { return Mix(left, right, std::clamp((x - x0) / (x1 - x0), 0.f, 1.f)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::Over(int x, int y, Rgba c, float coverage) {
  // Source-over in straight alpha: out = a + d.a(1 - a). Each colour is weighted by its alpha
  // contribution and divided back by the result alpha. Opaque red at coverage 0.5 over a
  // transparent pixel gives a = 0.5, out = 0.5 and r = 255·0.5/0.5 = 255.
  const float a = c.a * coverage;
  if (a <= 0) return;
  Rgba& d = at(x, y);
  const float out = a + d.a * (1 - a);
  // Guards the division below.
  if (out <= 0) return;
  d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
  d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
  d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
  d.a = out;
}

void Canvas::Fill(const Inside& shape, const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // Tests 16 points at the centres of a 4 x 4 subgrid; coverage is hits/16, so 6 hits
          // blend at 0.375. The paint is read once, at the pixel centre.
          if (shape(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
        }
      }
      if (hits > 0) Over(x, y, paint(x + 0.5f, y + 0.5f), hits / 16.0f);
    }
  }
}

void Canvas::FillHard(const Inside& shape, const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Only the pixel centre is tested and coverage is 1, but the paint's own alpha still blends
      // through Over.
      if (shape(x + 0.5f, y + 0.5f)) Over(x, y, paint(x + 0.5f, y + 0.5f), 1);
    }
  }
}

void Canvas::Clear(const Inside& shape) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Overwrites instead of blending, so this also cuts holes through earlier fills.
      if (shape(x + 0.5f, y + 0.5f)) at(x, y) = Rgba{};
    }
  }
}

void Canvas::Blit(const Canvas& frame, int x0, int y0) {
  for (int y = 0; y < frame.height(); ++y) {
    // at() has no bounds check, so the frame must fit inside this canvas at (x0, y0).
    for (int x = 0; x < frame.width(); ++x) at(x0 + x, y0 + y) = frame.at(x, y);
  }
}

Canvas Canvas::Transposed() const {
  Canvas out(height_, width_);
  for (int y = 0; y < height_; ++y) {
    // A W x H canvas becomes H x W, with pixel (x, y) moved to (y, x).
    for (int x = 0; x < width_; ++x) out.at(y, x) = at(x, y);
  }
  return out;
}

namespace {

// Both writers are little-endian, low byte first, as BMP headers store their fields.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint8_t Byte(float v) {
  // Rounds to the nearest integer after clamping to 0..255.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
}

}  // namespace

bool Canvas::WriteBmp(const std::string& path, bool premultiplied) const {
  // The 14-byte file header, then the 40-byte info header. A positive height marks the rows as
  // bottom-up, which is why the loop below starts at the last row.
  const std::uint32_t pixel_bytes = static_cast<std::uint32_t>(width_ * height_ * 4);
  std::vector<std::uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, 14 + 40 + pixel_bytes);
  Put32(b, 0);
  Put32(b, 14 + 40);
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width_));
  Put32(b, static_cast<std::uint32_t>(height_));
  Put16(b, 1);
  Put16(b, 32);
  Put32(b, 0);  // BI_RGB
  Put32(b, pixel_bytes);
  // The horizontal and vertical resolution fields of the info header.
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = at(x, y);
      // A pixel whose alpha rounds to 0 is written with zero colour. With `premultiplied` the
      // colour is scaled by alpha: r = 200 at a = 0.5 gives 100.
      const std::uint8_t a = Byte(p.a * 255);
      const float k = premultiplied ? p.a : 1.0f;
      b.push_back(a ? Byte(p.b * k) : 0);
      b.push_back(a ? Byte(p.g * k) : 0);
      b.push_back(a ? Byte(p.r * k) : 0);
      b.push_back(a);
    }
  }
  // fclose is the deleter, so the file is closed on both return paths.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  return std::fwrite(b.data(), 1, b.size(), file.get()) == b.size();
}

// The result is as wide as the first frame and as tall as all frames together. Frames are copied
// top to bottom in vector order.
Canvas Stack(const std::vector<Canvas>& frames) {
  int height = 0;
  for (const Canvas& f : frames) height += f.height();
  Canvas out(frames.front().width(), height);
  int y = 0;
  for (const Canvas& f : frames) {
    out.Blit(f, 0, y);
    y += f.height();
  }
  return out;
}

Canvas TurnFrames(const Canvas& stacked, int frames) {
  // Splits the strip into `frames` equal frames, transposes each and restacks them. A 17 x 80
  // strip of 4 thumbs gives four 20 x 17 frames, restacked as 20 x 68. Rows beyond frames·h are
  // dropped.
  const int h = stacked.height() / frames;
  std::vector<Canvas> out;
  for (int i = 0; i < frames; ++i) {
    Canvas f(stacked.width(), h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < stacked.width(); ++x) f.at(x, y) = stacked.at(x, i * h + y);
    }
    out.push_back(f.Transposed());
  }
  return Stack(out);
}

bool WriteImages(const std::string& dir, const std::vector<Image>& images,
                 const std::string& resource_prefix, bool premultiplied) {
  std::string rc = "// Bitmaps of a skin file, written by its art generator.\n";
  for (const Image& image : images) {
    // Stops at the first bitmap that fails, before images.rc is written.
    if (!image.canvas.WriteBmp(dir + "/" + image.name + ".bmp", premultiplied)) {
      std::fprintf(stderr, "cannot write %s/%s.bmp\n", dir.c_str(), image.name.c_str());
      return false;
    }
    std::string upper = resource_prefix + image.name;
    // Only ASCII a-z are upper-cased. With an empty prefix, "PushButton" becomes the line
    // PUSHBUTTON_BMP BITMAP "PushButton.bmp".
    for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    rc += upper + "_BMP BITMAP \"" + image.name + ".bmp\"\n";
  }
  std::ofstream out(dir + "/images.rc");
  out << rc;
  if (!out) std::fprintf(stderr, "cannot write %s/images.rc\n", dir.c_str());
  // The stream's state after the write decides the result.
  return static_cast<bool>(out);
}

}  // namespace voravaz
