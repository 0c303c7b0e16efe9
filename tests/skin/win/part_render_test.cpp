// Painting under Wine: the copies a plan asks for (stretched, keyed through
// one temporary bitmap, blended by alpha), parts of our own skin, and the
// redirected DrawEdge and DrawFrameControl.
#include "skin/win/part_render.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/win/gdi.h"
#include "skin/win/api_hooks.h"
#include "skin/win/skin_manager.h"
#include "skin_fixture.h"
#include "tests/gui_counts.h"

namespace blanquet {
namespace {

using testing::SkinLoaded;

// A top-down 32-bit DIB section in a memory DC, its pixels readable as
// 0x00RRGGBB.
class Canvas {
 public:
  Canvas(int w, int h, std::uint32_t fill) : w_(w), h_(h), dc_(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so `bits_[y * w_ + x]` is row `y` counted from the
    // top; 32 bits with BI_RGB gives one 0xXXRRGGBB word per pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<std::uint32_t*>(bits);
    selection_ = std::make_unique<SelectionGuard>(dc_.Get(), bitmap_.Get());
    // The fill is written straight into the DIB memory, not drawn through the DC.
    for (int i = 0; i < w * h; ++i) bits_[i] = fill;
  }
  // Resetting the guard first deselects the bitmap from the DC before `bitmap_` and `dc_` release
  // them.
  ~Canvas() { selection_.reset(); }

  HDC dc() const { return dc_.Get(); }
  // GdiFlush pushes any batched GDI drawing into the DIB before it is read; the mask drops the top
  // byte, so only RGB is compared.
  std::uint32_t At(int x, int y) const {
    ::GdiFlush();
    return bits_[y * w_ + x] & 0xFFFFFF;
  }
  // Counts exact RGB matches over all `w_ * h_` pixels; used to measure how much of a marker fill
  // a drawing covered.
  int Count(std::uint32_t rgb) const {
    ::GdiFlush();
    int n = 0;
    for (int i = 0; i < w_ * h_; ++i) n += (bits_[i] & 0xFFFFFF) == rgb;
    return n;
  }
  std::vector<std::uint32_t> Pixels() const {
    ::GdiFlush();
    return std::vector<std::uint32_t>(bits_, bits_ + w_ * h_);
  }

 private:
  int w_, h_;
  UniqueMemoryDc dc_;
  UniqueBitmap bitmap_;
  std::uint32_t* bits_ = nullptr;
  std::unique_ptr<SelectionGuard> selection_;
};

// An image of the skin made from 0xAARRGGBB pixels, top row first.
SkinImage MakeImage(int w, int h, const std::vector<std::uint32_t>& pixels, bool alpha) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // Each vector entry becomes one pixel, row-major from the top row.
  std::memcpy(bits, pixels.data(), pixels.size() * 4);
  // The deleter passed in frees the DIB section with DeleteObject.
  return SkinImage(
      bitmap, [](SkinImage::Handle h) { ::DeleteObject(static_cast<HGDIOBJ>(h)); }, Size{w, h},
      alpha);
}

// Written as 0x00RRGGBB so they compare directly with what Canvas reads back.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kMagenta = 0xFF00FF,
                        kWhite = 0xFFFFFF;

// Stretching 2 x 1 onto 4 x 1 doubles each source pixel; exact equality shows no filtering mixed
// red into green.
TEST(PartRender, StretchedCopyKeepsColoursUnblended) {
  const SkinImage image = MakeImage(2, 1, {kRed, kGreen}, false);
  Canvas canvas(4, 1, kWhite);
  ImageDraw draw;
  draw.image = &image;
  draw.src = Rect{0, 0, 2, 1};
  draw.dst = Rect{0, 0, 4, 1};
  DrawImage(canvas.dc(), draw);
  EXPECT_EQ(canvas.Pixels(), (std::vector<std::uint32_t>{kRed, kRed, kGreen, kGreen}));
}

TEST(PartRender, ColourKeyLeavesTheBackgroundWhereTheKeyWas) {
  // Red with a magenta middle, stretched from 4 x 4 to 8 x 8 at (2, 2).
  std::vector<std::uint32_t> pixels(16, kRed);
  // Indices 5, 6, 9 and 10 are the inner 2 x 2 block: rows 1–2, columns 1–2.
  pixels[5] = pixels[6] = pixels[9] = pixels[10] = kMagenta;
  const SkinImage image = MakeImage(4, 4, pixels, false);
  Canvas canvas(12, 12, kBlue);
  ImageDraw draw;
  draw.image = &image;
  draw.src = Rect{0, 0, 4, 4};
  draw.dst = Rect{2, 2, 10, 10};
  draw.colour_key = true;
  // The key matches kMagenta, so the middle block is dropped.
  draw.key = Rgb(255, 0, 255);
  // An equal GDI object count before and after shows that the temporary keyed bitmap was deleted.
  const DWORD gdi = testing::CountGuiObjects(::GetCurrentProcess()).gdi;
  DrawImage(canvas.dc(), draw);
  EXPECT_EQ(testing::CountGuiObjects(::GetCurrentProcess()).gdi, gdi);  // the buffer went
  EXPECT_EQ(canvas.Count(kMagenta), 0);
  EXPECT_EQ(canvas.At(0, 0), kBlue);  // outside
  EXPECT_EQ(canvas.At(2, 2), kRed);
  EXPECT_EQ(canvas.At(9, 9), kRed);
  // Doubled in size, the 2 x 2 key block becomes 4 x 4 at (6, 6) to (9, 9) of the destination, so
  // (6, 6) keeps the blue background.
  EXPECT_EQ(canvas.At(6, 6), kBlue);  // where the key was
  // The destination is 8 x 8 = 64 pixels; 16 of them were key, which leaves 48 red.
  EXPECT_EQ(canvas.Count(kRed), 64 - 16);
}

TEST(PartRender, AlphaImagesAreBlended) {
  // Premultiplied: transparent, opaque green, half-transparent blue.
  const SkinImage image = MakeImage(3, 1, {0x00000000, 0xFF00FF00, 0x80000080}, true);
  Canvas canvas(3, 1, kWhite);
  ImageDraw draw;
  draw.image = &image;
  draw.src = Rect{0, 0, 3, 1};
  draw.dst = Rect{0, 0, 3, 1};
  draw.alpha = true;
  DrawImage(canvas.dc(), draw);
  EXPECT_EQ(canvas.At(0, 0), kWhite);
  EXPECT_EQ(canvas.At(1, 0), kGreen);
  const std::uint32_t half = canvas.At(2, 0);
  // 0x80000080 is alpha 128 with blue 128, premultiplied; over white, red = 0 + 255 × (255 − 128)
  // / 255 ≈ 127 and blue = 128 + 127 = 255.
  EXPECT_NEAR(static_cast<int>(half >> 16), 127, 2);  // red halved
  EXPECT_NEAR(static_cast<int>(half & 0xFF), 255, 2);
}

TEST_F(SkinLoaded, PartsOfOurSkin) {
  SkinManager& manager = SkinManager::Get();
  const RECT r{0, 0, 75, 23};
  {
    Canvas canvas(75, 23, kMagenta);
    ASSERT_TRUE(DrawPartBackground(manager.GetClass("BUTTON"), canvas.dc(), 1, 1, r));
    // Magenta marks undrawn pixels; fewer than 172 of the 1725 may remain.
    EXPECT_LT(canvas.Count(kMagenta), 75 * 23 / 10);  // the button covers it
  }
  {
    // [Edit] is a border fill: its border colour on the edge, white inside.
    Canvas canvas(75, 23, kMagenta);
    ASSERT_TRUE(DrawPartBackground(manager.GetClass("EDIT"), canvas.dc(), 0, 0, r));
    EXPECT_EQ(canvas.At(40, 12), kWhite);
    EXPECT_NE(canvas.At(0, 0), kMagenta);
  }
  {
    // A class the skin does not draw: nothing, and that is reported.
    Canvas canvas(75, 23, kMagenta);
    EXPECT_FALSE(DrawPartBackground(manager.GetClass("NOSUCHCLASS"), canvas.dc(), 1, 1, r));
    // All 1725 pixels are still magenta, so nothing was painted.
    EXPECT_EQ(canvas.Count(kMagenta), 75 * 23);
    Size size;
    EXPECT_FALSE(PartSize(manager.GetClass("NOSUCHCLASS"), 1, 1, size));
  }
  Size size;
  ASSERT_TRUE(PartSize(manager.GetClass("BUTTON"), 3, 1, size));  // a radio button image
  EXPECT_EQ(size.cx, size.cy);
}

TEST_F(SkinLoaded, DrawEdgeUsesTheSkinEdgeColours) {
  Canvas canvas(20, 10, kMagenta);
  RECT r{0, 0, 20, 10};
  // With BF_ADJUST, the rectangle shrinks by the two-pixel edge on each side, to {2, 2, 18, 8};
  // BF_MIDDLE fills what lies inside it.
  ASSERT_TRUE(::DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE));
  const SkinMetrics& m = SkinManager::Get().metrics();
  // COLORREF stores 0x00BBGGRR, so it is reordered to the canvas's 0x00RRGGBB.
  auto rgb = [](COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); };
  EXPECT_EQ(canvas.At(0, 0), rgb(m.ColourOf(COLOR_3DLIGHT)));
  EXPECT_EQ(canvas.At(19, 9), rgb(m.dark_shadow));
  EXPECT_EQ(canvas.At(1, 1), rgb(m.highlight));
  EXPECT_EQ(canvas.At(18, 8), rgb(m.shadow));
  EXPECT_EQ(canvas.At(10, 5), rgb(m.ColourOf(COLOR_BTNFACE)));
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.bottom, 8);
  // Asking for a raised and a sunken outer border at once is expected to fail.
  EXPECT_FALSE(::DrawEdge(canvas.dc(), &r, BDR_RAISEDOUTER | BDR_SUNKENOUTER, BF_RECT));
}

TEST_F(SkinLoaded, ScrollArrowsOfDrawFrameControlComeFromTheSkin) {
  SkinManager& manager = SkinManager::Get();
  RECT r{0, 0, 17, 17};
  Canvas framed(17, 17, kMagenta), part(17, 17, kMagenta);
  // The redirected call must paint, pixel for pixel, what part 1, state 7 of the skin's SCROLLBAR
  // class paints in the same rectangle.
  ASSERT_TRUE(::DrawFrameControl(framed.dc(), &r, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED));
  ASSERT_TRUE(DrawPartBackground(manager.GetClass("SCROLLBAR"), part.dc(), 1, 7, r));
  EXPECT_EQ(framed.Pixels(), part.Pixels());
}

}  // namespace
}  // namespace blanquet
