// CTipHtmlDrawer on real device contexts under Wine: measuring with the
// body font, drawing inside the measured rectangle, justification, images
// from every source, strings, tables, links with the hand cursor and the
// callback, the registered browser command, and what it leaves behind.
#include "tooltip/win/html_drawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/gui_counts.h"
#include "tooltip/win/dib.h"

namespace blanquet {
namespace {

using blanquet::testing::FreeGdiHandles;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Clear and Ink paint and scan exactly this area of the canvas.
constexpr int kWidth = 240;
constexpr int kHeight = 120;

// The running test program's own path, used as the library to load resources from.
std::string ProgramPath() {
  char path[MAX_PATH];
  const DWORD n = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, n);
}

// The directory GetTempPathA returns ends in a separator, so the name is appended directly.
std::string TempPath(const char* name) {
  char directory[MAX_PATH];
  const DWORD n = ::GetTempPathA(MAX_PATH, directory);
  return std::string(directory, n) + name;
}

// Writes a 24-bit bitmap file of width x height pixels from colour(x, y).
template <typename Colour>
bool WriteBitmapFile(const std::string& path, int width, int height, Colour colour) {
  // Each row is padded to a multiple of four bytes: width 6 gives 18 bytes, padded to 20.
  const int stride = (width * 3 + 3) / 4 * 4;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  // The bitmap file signature.
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + stride * height;
  info.biSize = sizeof info;
  info.biWidth = width;
  // A positive height makes the file bottom-up. Rows are therefore written from y = height - 1
  // down to 0, and colour(x, 0) becomes the top row.
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  // Padding bytes past width * 3 stay zero, because only the pixel bytes are overwritten.
  std::vector<BYTE> row(stride, 0);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      // Pixels are stored in blue, green, red order.
      row[x * 3] = GetBValue(c);
      row[x * 3 + 1] = GetGValue(c);
      row[x * 3 + 2] = GetRValue(c);
    }
    std::fwrite(row.data(), 1, row.size(), out);
  }
  return std::fclose(out) == 0;
}

class HtmlDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test needs the 32-bit canvas. Clear then makes it all white, so any non-white pixel
    // counts as ink.
    ASSERT_TRUE(canvas_.Valid());
    Clear();
  }
  void Clear() { ::PatBlt(canvas_.Dc(), 0, 0, kWidth, kHeight, WHITENESS); }
  COLORREF At(int x, int y) const { return ColourFromPixel(canvas_.Pixels().At(x, y)); }
  // The smallest rectangle holding every pixel that is not white.
  RECT Ink() const {
    // Starts inverted so the first ink pixel sets every edge. With no ink at all, the result keeps
    // right < left.
    RECT ink{kWidth, kHeight, 0, 0};
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (At(x, y) == kWhite) continue;
        ink.left = std::min<LONG>(ink.left, x);
        ink.top = std::min<LONG>(ink.top, y);
        ink.right = std::max<LONG>(ink.right, x + 1);
        ink.bottom = std::max<LONG>(ink.bottom, y + 1);
      }
    }
    return ink;
  }
  bool AllOf(const RECT& r, COLORREF colour) const {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (At(x, y) != colour) return false;
      }
    }
    return true;
  }
  // Measures and draws the text with its top left at (x, y).
  SIZE Draw(const std::string& text, int x = 0, int y = 0) {
    Clear();
    // Each draw measures first. The measured size already includes one extra pixel each way, so
    // the rectangle spans cx - 1 and cy - 1 from the origin.
    const SIZE size = drawer_.MeasureHtml(canvas_.Dc(), text.c_str());
    drawer_.DrawMeasuredHtml(canvas_.Dc(), RECT{x, y, x + size.cx - 1, y + size.cy - 1});
    return size;
  }

  Dib32 canvas_{kWidth, kHeight};
  // There is one drawer per test, so its state (font cache, link callback, maximum width) carries
  // across calls within a test.
  CTipHtmlDrawer drawer_;
};

TEST_F(HtmlDrawerTest, MeasuresWithTheBodyFont) {
  // The default sheet's body: 10pt (13 pixels at 96 per inch), Verdana.
  const UniqueFont font(
      ::CreateFontA(13, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "verdana"));
  SIZE extent{};
  TEXTMETRICA metrics{};
  {
    SelectionGuard selected(canvas_.Dc(), font.Get());
    ::GetTextExtentPoint32A(canvas_.Dc(), "Hello, world", 12, &extent);
    ::GetTextMetricsA(canvas_.Dc(), &metrics);
  }
  const SIZE size = drawer_.MeasureHtml(canvas_.Dc(), "Hello, world");
  // The measured size is the body font's extent plus one pixel in each direction.
  EXPECT_EQ(size.cx, extent.cx + 1);
  EXPECT_EQ(size.cy, metrics.tmHeight + 1);

  // Empty and null text both measure as zero.
  EXPECT_EQ(drawer_.MeasureHtml(canvas_.Dc(), "").cx, 0);
  EXPECT_EQ(drawer_.MeasureHtml(canvas_.Dc(), nullptr).cy, 0);
}

TEST_F(HtmlDrawerTest, DrawsInsideTheMeasuredRectangleAndRestoresTheContext) {
  const HDC dc = canvas_.Dc();
  // The font, colours, background mode and alignment are set to unusual values. The checks after
  // drawing then show that each one was put back.
  const HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
  ::SetTextColor(dc, RGB(1, 2, 3));
  ::SetBkColor(dc, RGB(4, 5, 6));
  ::SetBkMode(dc, OPAQUE);
  ::SetTextAlign(dc, TA_BASELINE | TA_RIGHT);

  const SIZE size = Draw("<font color=#ff0000 bkgnd=yellow>Wipe</font> <b>now</b>", 20, 30);
  const RECT ink = Ink();
  // All ink must stay within the rectangle passed to DrawMeasuredHtml and cover more than half its
  // width.
  EXPECT_GE(ink.left, 20);
  EXPECT_GE(ink.top, 30);
  EXPECT_LE(ink.right, 20 + size.cx - 1);
  EXPECT_LE(ink.bottom, 30 + size.cy - 1);
  EXPECT_GT(ink.right - ink.left, size.cx / 2);
  // The opaque yellow background behind the red text.
  EXPECT_EQ(At(21, 31), RGB(255, 255, 0));

  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font);
  EXPECT_EQ(::GetTextColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(::GetBkColor(dc), RGB(4, 5, 6));
  EXPECT_EQ(::GetBkMode(dc), OPAQUE);
  EXPECT_EQ(::GetTextAlign(dc), UINT(TA_BASELINE | TA_RIGHT));
}

TEST_F(HtmlDrawerTest, JustifiedLinesReachTheRightEdge) {
  const char* words = "aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk lll mmm nnn";
  // Wraps at 150 pixels and returns the rightmost ink in the top 10 rows, which approximates the
  // end of the first line.
  auto firstLineRight = [&](const std::string& text) {
    drawer_.SetMaxWidth(150);
    Clear();
    const SIZE size = drawer_.MeasureHtml(canvas_.Dc(), text.c_str());
    drawer_.DrawMeasuredHtml(canvas_.Dc(), RECT{0, 0, 150, size.cy - 1});
    int right = 0;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (At(x, y) != kWhite) right = std::max(right, x + 1);
      }
    }
    return right;
  };
  const int ragged = firstLineRight(words);
  const int justified = firstLineRight(std::string("<justify>") + words + "</justify>");
  // A ragged first line stops short, while a justified one is stretched to within three pixels of
  // the edge.
  EXPECT_LT(ragged, 146);
  EXPECT_GE(justified, 147);
  EXPECT_LE(justified, 150);
}

TEST_F(HtmlDrawerTest, ImagesFromResourcesFilesLibrariesAndHandles) {
  // The reference: resource bitmap 5 copied as it is.
  Dib32 reference(16, 16);
  {
    // Bitmap resource 5 of the test program, copied pixel for pixel. Every resource or library
    // source must reproduce it exactly.
    const UniqueBitmap bitmap(static_cast<HBITMAP>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(5), IMAGE_BITMAP, 0, 0, 0)));
    ASSERT_TRUE(bitmap.Valid());
    ASSERT_TRUE(reference.LoadBitmap(bitmap.Get()));
  }
  auto sameAsReference = [&](int left, int top) {
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (At(left + x, top + y) != ColourFromPixel(reference.Pixels().At(x, y))) return false;
      }
    }
    return true;
  };
  // 16 pixels wide, plus the one extra pixel that measuring adds.
  EXPECT_EQ(Draw("<bmp idres=5>").cx, 17);
  EXPECT_TRUE(sameAsReference(0, 0));
  // The same bitmap, fetched from the program file loaded as a library and drawn at (3, 4).
  Draw("<bmp iddll=5 srcdll=\"" + ProgramPath() + "\">", 3, 4);
  EXPECT_TRUE(sameAsReference(3, 4));

  const SIZE icon = Draw("<icon idres=7>");
  // An icon takes the system icon width, plus one.
  EXPECT_EQ(icon.cx, ::GetSystemMetrics(SM_CXICON) + 1);
  EXPECT_NE(Ink().right, 0);

  // A file: green with a magenta corner, the magenta left out.
  const std::string file = TempPath("blanquet-html-test.bmp");
  // Stretching 6 x 4 to 12 x 8 doubles each pixel, so the magenta corner covers 0..1 both ways.
  // The mask keyword leaves it white, which is why the green check starts at (2, 2).
  ASSERT_TRUE(WriteBitmapFile(file, 6, 4, [](int x, int y) {
    return x == 0 && y == 0 ? RGB(255, 0, 255) : RGB(10, 200, 30);
  }));
  Draw("<bmp file=\"" + file + "\" mask width=12 height=8>");
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_TRUE(AllOf(RECT{2, 2, 12, 8}, RGB(10, 200, 30)));

  // A strip of three 4 x 4 cells: red, green, blue; cell 1 drawn at 8 x 8.
  const std::string strip = TempPath("blanquet-html-strip.bmp");
  ASSERT_TRUE(WriteBitmapFile(strip, 12, 4, [](int x, int) {
    return x < 4 ? RGB(255, 0, 0) : x < 8 ? RGB(0, 255, 0) : RGB(0, 0, 255);
  }));
  // Cell 1 of the 4-pixel cells is x 4..7, which is green. 200% of cx=4 gives 8 pixels, and
  // measuring adds one, giving 9.
  EXPECT_EQ(Draw("<ilst file=\"" + strip + "\" cx=4 index=1 width=200% height=8>").cx, 9);
  EXPECT_TRUE(AllOf(RECT{0, 0, 8, 8}, RGB(0, 255, 0)));
  ::DeleteFileA(strip.c_str());
  ::DeleteFileA(file.c_str());

  // A handle given as a number is drawn and left to its owner.
  void* bits = nullptr;
  const UniqueBitmap blue = CreateDib32Bitmap(4, 4, &bits);
  ASSERT_TRUE(blue.Valid());
  // Fills the DIB section's memory directly with blue. The handle then reaches the markup as a
  // decimal number.
  for (int i = 0; i < 16; ++i) static_cast<Pixel*>(bits)[i] = PixelFromColour(RGB(0, 0, 255));
  Draw("<bmp handle=" + std::to_string(reinterpret_cast<std::uintptr_t>(blue.Get())) +
       " width=8 height=8>");
  EXPECT_TRUE(AllOf(RECT{0, 0, 8, 8}, RGB(0, 0, 255)));
  // The handle is still a bitmap after drawing, so the drawer did not delete a handle it was
  // given.
  EXPECT_EQ(::GetObjectType(blue.Get()), DWORD(OBJ_BITMAP));

  // What cannot be loaded takes no space.
  const SIZE plain = drawer_.MeasureHtml(canvas_.Dc(), "ab");
  // A missing file, a missing icon resource and a number that names no bitmap all take no space.
  // The result measures just like "ab".
  const SIZE skipped = drawer_.MeasureHtml(
      canvas_.Dc(), "a<bmp file=C:\\nowhere.bmp><icon idres=999><bmp handle=12345>b");
  EXPECT_EQ(skipped.cx, plain.cx);
  EXPECT_EQ(skipped.cy, plain.cy);
}

TEST_F(HtmlDrawerTest, StringsFromTheProgramsResources) {
  // String resource 12 must measure the same as this text. Requiring over 50 pixels keeps an empty
  // string from passing.
  const SIZE text = drawer_.MeasureHtml(canvas_.Dc(), "Erase the whole disk");
  const SIZE string = drawer_.MeasureHtml(canvas_.Dc(), "<string idres=12>");
  EXPECT_EQ(string.cx, text.cx);
  EXPECT_GT(string.cx, 50);
}

TEST_F(HtmlDrawerTest, TablesDrawTheirBordersAndBackgrounds) {
  // Border 1 puts the table frame at the edge, the cell frame one pixel in, and the background
  // from the next pixel on. The far edges sit at cx - 2 and cy - 2 because the size has one extra
  // pixel.
  const SIZE size =
      Draw("<table border=1 bordercolor=#0000ff bgcolor=#00ff00><tr><td>x</td></tr></table>");
  EXPECT_EQ(At(0, 0), RGB(0, 0, 255));                      // the table's frame
  EXPECT_EQ(At(1, size.cy / 2), RGB(0, 0, 255));            // the cell's, inside it
  EXPECT_EQ(At(2, size.cy / 2), RGB(0, 255, 0));            // the background
  EXPECT_EQ(At(size.cx - 2, size.cy - 2), RGB(0, 0, 255));  // right and bottom
}

// Messages the drawer sends to its link callback.
std::vector<std::pair<WPARAM, LPARAM>> g_messages;
// Set only for messages whose wParam is taken as a pointer.
std::string g_messageText;
// An app-range message number, handed to SetLinkCallback and matched in ProbeProc.
constexpr UINT kLinkMessage = WM_APP + 5;

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kLinkMessage) {
    g_messages.push_back({wParam, lParam});
    // Small values are link indexes or codes. Values above 0x10000 that are not negative as int
    // are read as a pointer to the link's message text.
    if (static_cast<int>(wParam) >= 0 && wParam > 0x10000) {
      g_messageText = reinterpret_cast<const char*>(wParam);
    }
    return 1;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

std::vector<std::string> g_opened;
// Given to SetHyperlinkOpener, so each clicked target is recorded here.
void RecordOpen(const std::string& target) { g_opened.push_back(target); }

TEST_F(HtmlDrawerTest, LinksHoverWithTheHandAndClick) {
  WNDCLASSA probeClass{};
  probeClass.lpfnWndProc = ProbeProc;
  probeClass.hInstance = ::GetModuleHandleA(nullptr);
  probeClass.lpszClassName = "BlanquetLinkProbe";
  ::RegisterClassA(&probeClass);
  // A message-only window that receives the drawer's link messages without being shown.
  const HWND probe = ::CreateWindowA("BlanquetLinkProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     probeClass.hInstance, nullptr);
  ASSERT_NE(probe, nullptr);
  // The 77 comes back as lParam of the hover messages.
  drawer_.SetLinkCallback(probe, kLinkMessage, 77);
  drawer_.SetHyperlinkOpener(RecordOpen);
  g_messages.clear();
  g_opened.clear();

  Draw("<a href=\"http://example.invalid/\">web</a> <a msg=\"hello\">msg</a> <a>none</a>");
  const std::vector<LinkArea>& links = drawer_.Layout().Links();
  ASSERT_EQ(links.size(), 3u);
  auto centre = [&](int i) {
    const Rect& r = links[i].rect;
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  };

  // Five hit tests produce three messages: entering link 0, moving to link 2, and leaving to empty
  // space. Repeating the same position sends nothing.
  EXPECT_TRUE(drawer_.HitTestCursor(centre(0)));
  ASSERT_NE(drawer_.HandCursor(), nullptr);
  EXPECT_EQ(::GetCursor(), drawer_.HandCursor());
  EXPECT_TRUE(drawer_.HitTestCursor(centre(0)));   // the same link: no message
  EXPECT_FALSE(drawer_.HitTestCursor(centre(2)));  // no target: no hand
  EXPECT_FALSE(drawer_.HitTestCursor(POINT{kWidth - 1, kHeight - 1}));
  EXPECT_FALSE(drawer_.HitTestCursor(POINT{kWidth - 1, kHeight - 1}));
  ASSERT_EQ(g_messages.size(), 3u);
  // Entering link 0 reports index 0 with 77. Link 2 still reports its index even though it shows
  // no hand. Leaving every link reports -2.
  EXPECT_EQ(g_messages[0], (std::pair<WPARAM, LPARAM>{0, 77}));
  EXPECT_EQ(g_messages[1].first, WPARAM(2));
  EXPECT_EQ(static_cast<int>(g_messages[2].first), -2);

  g_messages.clear();
  // Clicking the msg link sends its text by pointer, and the href link goes to the opener. The
  // link with neither does nothing.
  drawer_.ClickAt(centre(1));
  ASSERT_EQ(g_messages.size(), 1u);
  EXPECT_EQ(g_messageText, "hello");
  drawer_.ClickAt(centre(0));
  EXPECT_EQ(g_opened, std::vector<std::string>{"http://example.invalid/"});
  drawer_.ClickAt(centre(2));  // no target: nothing
  EXPECT_EQ(g_messages.size(), 1u);
  EXPECT_EQ(g_opened.size(), 1u);

  // Without a window the callback is silent.
  drawer_.SetLinkCallback(nullptr, kLinkMessage, 77);
  drawer_.HitTestCursor(centre(1));
  drawer_.ClickAt(centre(1));
  EXPECT_EQ(g_messages.size(), 1u);
  ::DestroyWindow(probe);
}

TEST(HyperlinkOpening, ReadsTheRegisteredOpenCommand) {
  // A private Classes tree under the current user, passed to ReadOpenCommand as its root.
  const char* base = "Software\\Blanquet Tests\\Classes";
  HKEY root = nullptr;
  ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, base, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &root, nullptr),
            ERROR_SUCCESS);
  // RegSetValueA sets the default value of the given subkey path, creating the subkeys as needed.
  auto setDefault = [&](const char* path, const char* value) {
    ::RegSetValueA(root, path, REG_SZ, value, static_cast<DWORD>(std::strlen(value)));
  };
  setDefault(".htm", "BlanquetPage");
  setDefault("BlanquetPage\\shell\\open\\command", "\"C:\\b r\\browser.exe\" -new \"%1\"");
  setDefault(".txt", "NoCommand");
  // The extension's default value names a class whose shell\open\command default is returned
  // unchanged, quotes and %1 included. A class without that command, or an extension with no key,
  // gives an empty string.
  EXPECT_EQ(ReadOpenCommand(root, ".htm"), "\"C:\\b r\\browser.exe\" -new \"%1\"");
  EXPECT_EQ(ReadOpenCommand(root, ".txt"), "");
  EXPECT_EQ(ReadOpenCommand(root, ".none"), "");
  ::RegCloseKey(root);
  ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Blanquet Tests");
}

TEST(HandCursor, TheSystemsOrTheHelpViewers) {
  UniqueIcon owned;
  // With the viewer path, the system's shared hand cursor comes back and nothing is placed in
  // owned.
  EXPECT_EQ(LoadHandCursor(HelpViewerPath(), &owned), ::LoadCursor(nullptr, IDC_HAND));
  EXPECT_FALSE(owned.Valid());  // the system's is shared, not ours
  // A missing viewer file or an empty path gives no cursor.
  EXPECT_EQ(CopyViewerHandCursor("C:\\nowhere\\winhlp32.exe", &owned), nullptr);
  EXPECT_EQ(CopyViewerHandCursor("", &owned), nullptr);
}

TEST_F(HtmlDrawerTest, ReleasesWhatItCreatesAndKeepsFewFonts) {
  // Markup covering headings, a bitmap, an icon, a rule, a metal-effect table, a link and an
  // animated image list, followed by 54 font sizes from 6 to 59 pixels.
  std::string rich =
      "<h1>Title</h1> <i>text</i> <bmp idres=5 style=s> <icon idres=7 style=g><hr>"
      "<table border=2 bgcolor=silver bgeffect=metal><tr><td>a</td><td><u>b</u></td></tr>"
      "</table><a href=x>link</a><ilst idres=5 cx=8 speed=1>";
  for (int size = 6; size < 60; ++size) {
    rich += "<font size=" + std::to_string(size) + "px>" + std::to_string(size) + "</font>";
  }
  // Measure, draw, advance the animations, then draw again, so each round both creates and reuses
  // the objects.
  auto drawAll = [&] {
    const SIZE size = drawer_.MeasureHtml(canvas_.Dc(), rich.c_str());
    drawer_.DrawMeasuredHtml(canvas_.Dc(), RECT{0, 0, size.cx - 1, size.cy - 1});
    drawer_.AdvanceAnimations();
    drawer_.DrawMeasuredHtml(canvas_.Dc(), RECT{0, 0, size.cx - 1, size.cy - 1});
  };
  drawAll();  // the font cache fills up
  // The count is taken after the first round, so fonts held in the cache are not counted as leaks.
  // Twenty more rounds must leave it unchanged.
  const int before = FreeGdiHandles();
  for (int i = 0; i < 20; ++i) drawAll();
  EXPECT_EQ(FreeGdiHandles(), before);
  // 54 sizes and more, but the cache holds a bounded number of fonts.
  const int withFonts = FreeGdiHandles();
  {
    CTipHtmlDrawer other;
    const SIZE size = other.MeasureHtml(canvas_.Dc(), rich.c_str());
    other.DrawMeasuredHtml(canvas_.Dc(), RECT{0, 0, size.cx - 1, size.cy - 1});
    // While alive, a fresh drawer may hold at most kMaxFonts fonts plus eight other handles. Once
    // destroyed, it must return every handle.
    EXPECT_GE(FreeGdiHandles(), withFonts - int(HtmlFontCache::kMaxFonts) - 8);
  }
  EXPECT_EQ(FreeGdiHandles(), withFonts);
}

}  // namespace
}  // namespace blanquet
