// The window style bits, system commands and hit-test codes the frame and
// control geometry reads. They carry the platform's numbers so that a
// window's style words can be handed over as they are; portable code does
// not see the platform headers.
#pragma once

#include <cstdint>

namespace blanquet::style {

// Window styles.
constexpr std::uint32_t kPopup = 0x80000000;
constexpr std::uint32_t kChild = 0x40000000;
constexpr std::uint32_t kDisabled = 0x08000000;
constexpr std::uint32_t kMaximized = 0x01000000;  // WS_MAXIMIZE
constexpr std::uint32_t kCaption = 0x00C00000;    // border and dialog frame together
constexpr std::uint32_t kBorder = 0x00800000;
constexpr std::uint32_t kDlgFrame = 0x00400000;
constexpr std::uint32_t kVScroll = 0x00200000;
constexpr std::uint32_t kHScroll = 0x00100000;
constexpr std::uint32_t kSysMenu = 0x00080000;
constexpr std::uint32_t kThickFrame = 0x00040000;
constexpr std::uint32_t kMinimizeBox = 0x00020000;
constexpr std::uint32_t kMaximizeBox = 0x00010000;

// Extended styles.
constexpr std::uint32_t kExDlgModalFrame = 0x00000001;
constexpr std::uint32_t kExToolWindow = 0x00000080;
constexpr std::uint32_t kExWindowEdge = 0x00000100;
constexpr std::uint32_t kExClientEdge = 0x00000200;
constexpr std::uint32_t kExContextHelp = 0x00000400;
constexpr std::uint32_t kExLeftScrollBar = 0x00004000;
constexpr std::uint32_t kExStaticEdge = 0x00020000;

// Button styles.
constexpr std::uint32_t kButtonTypeMask = 0x0000000F;
constexpr std::uint32_t kButtonLeftText = 0x00000020;
constexpr std::uint32_t kButtonIcon = 0x00000040;
constexpr std::uint32_t kButtonBitmap = 0x00000080;
constexpr std::uint32_t kButtonLeft = 0x00000100;
constexpr std::uint32_t kButtonRight = 0x00000200;
constexpr std::uint32_t kButtonCenter = 0x00000300;
constexpr std::uint32_t kButtonTop = 0x00000400;
constexpr std::uint32_t kButtonBottom = 0x00000800;
constexpr std::uint32_t kButtonVCenter = 0x00000C00;
constexpr std::uint32_t kButtonPushLike = 0x00001000;
constexpr std::uint32_t kButtonMultiline = 0x00002000;
constexpr std::uint32_t kButtonNotify = 0x00004000;

// Progress bar style.
constexpr std::uint32_t kProgressVertical = 0x04;

}  // namespace blanquet::style

namespace blanquet {

// A window's two style words, as the frame reads them.
struct WindowStyle {
  std::uint32_t style = 0;
  std::uint32_t ex_style = 0;

  bool Has(std::uint32_t bits) const { return (style & bits) != 0; }
  bool HasAll(std::uint32_t bits) const { return (style & bits) == bits; }
  bool HasEx(std::uint32_t bits) const { return (ex_style & bits) != 0; }
  // A caption needs both bits of kCaption.
  bool HasCaption() const { return HasAll(style::kCaption); }
  bool IsToolWindow() const { return HasEx(style::kExToolWindow); }
  friend bool operator==(WindowStyle a, WindowStyle b) {
    return a.style == b.style && a.ex_style == b.ex_style;
  }
  friend bool operator!=(WindowStyle a, WindowStyle b) { return !(a == b); }
};

}  // namespace blanquet
