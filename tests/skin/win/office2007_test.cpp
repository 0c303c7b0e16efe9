// The Office 2007 flavour under Wine, with the small skin module of our own
// that declares it: scroll bars come from its OFFICE2007 bitmaps whatever
// its INI text says, and the size box takes the frame's blue only in the
// sizing corner of the captioned window it belongs to.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "skin/win/skin_manager.h"
#include "tests/skin/win/skin_pixels.h"

namespace blanquet {
namespace {

using testing::WindowPixel;

void Settle() {
  for (int i = 0; i < 15; ++i) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    ::Sleep(10);
  }
}

// The bitmap of the module, as the flavour takes it: 32 bits, unchanged.
COLORREF BitmapPixel(const char* name, int x, int y) {
  const SkinImage* image = SkinManager::Get().GetClass("SCROLLBAR").GetImage(name);
  if (image == nullptr) return CLR_INVALID;
  EXPECT_TRUE(image->has_alpha()) << name << ": every 32-bit bitmap blends by its alpha";
  return testing::ImagePixel(*image, x, y);
}

class Office2007 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(SkinManager::Get().LoadSkin(OFFICE2007_PATH, "")); }

  // A window with both scroll bars, 0 to 99 with a page of 20.
  static HWND Scrolled(const char* cls, DWORD style, HWND parent, RECT place) {
    HWND hwnd = ::CreateWindowExA(0, cls, "Office 2007", style | WS_VSCROLL | WS_HSCROLL,
                                  place.left, place.top, place.right - place.left,
                                  place.bottom - place.top, parent, nullptr, nullptr, nullptr);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 20, 0, 0};
    ::SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    ::SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
    ::ShowWindow(hwnd, SW_SHOWNA);
    ::UpdateWindow(hwnd);
    return hwnd;
  }
};

TEST_F(Office2007, StringFiveThousandNamesTheFlavour) {
  ASSERT_NE(SkinManager::Get().schema(), nullptr);
  EXPECT_EQ(SkinManager::Get().schema()->flavour(), SkinFlavour::kOffice2007);
  EXPECT_STREQ(SkinManager::Get().schema()->FlavourName(), "Office2007");
}

TEST_F(Office2007, ScrollBarsComeFromTheFlavoursBitmaps) {
  HWND window = Scrolled("STATIC", WS_POPUP | WS_BORDER, nullptr, RECT{40, 40, 240, 200});
  Settle();
  // The vertical bar runs down the right inside the border, 17 wide; its
  // thumb, at position 0, lies below the up arrow.
  RECT r;
  ::GetWindowRect(window, &r);
  const int x = (r.right - r.left) - 1 - 17 + 8;
  const int arrow = SkinManager::Get().metrics().cy_vscroll;
  const COLORREF thumb = WindowPixel(window, x, 1 + arrow + 10);
  EXPECT_EQ(thumb, BitmapPixel("OFFICE2007\\SCROLLTHUMBVERTICAL.BMP", 8, 10));
  EXPECT_NE(thumb, BitmapPixel("OFFICE2007\\SCROLLTHUMBVERTICAL.BMP", 8, 20 + 10))
      << "the normal cell, not the hot one";
  ::DestroyWindow(window);
}

TEST_F(Office2007, SizeBoxIsBlueOnlyInTheSizingCorner) {
  HWND frame = ::CreateWindowExA(0, "STATIC", "Frame", WS_OVERLAPPEDWINDOW, 300, 40, 300, 240,
                                 nullptr, nullptr, nullptr, nullptr);
  ::ShowWindow(frame, SW_SHOWNA);
  RECT client;
  ::GetClientRect(frame, &client);
  // One child fills the client area: its size box sits in the frame's
  // corner. Another sits in the middle.
  HWND corner = Scrolled("STATIC", WS_CHILD, frame, client);
  HWND middle = Scrolled("STATIC", WS_CHILD, frame, RECT{20, 20, 140, 120});
  Settle();
  auto box_pixel = [](HWND hwnd) {
    RECT r;
    ::GetWindowRect(hwnd, &r);
    return WindowPixel(hwnd, r.right - r.left - 3, r.bottom - r.top - 3);
  };
  EXPECT_EQ(box_pixel(corner), COLORREF{0xCF9D79});
  EXPECT_EQ(box_pixel(middle), COLORREF{0xF5F5F5});
  ::DestroyWindow(frame);
}

}  // namespace
}  // namespace blanquet
