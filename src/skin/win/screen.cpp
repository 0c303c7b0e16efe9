/*
 * Links the skin schema to the Windows screen and text APIs: the vertical resolution and character
 * set that font values depend on, UTF-16 to ANSI conversion, and a byte copy from SkinLogFont to
 * LOGFONTA whose layout the static asserts check.
 */
#include "skin/win/screen.h"

#include <cstring>

namespace blanquet {

static_assert(sizeof(LOGFONTA) == sizeof(SkinLogFont), "LOGFONTA is 60 bytes");
static_assert(offsetof(LOGFONTA, lfWeight) == offsetof(SkinLogFont, weight), "weight");
static_assert(offsetof(LOGFONTA, lfCharSet) == offsetof(SkinLogFont, char_set), "charset");
static_assert(offsetof(LOGFONTA, lfFaceName) == offsetof(SkinLogFont, face_name), "face");

SkinScreenInfo ReadScreenInfo() {
  SkinScreenInfo info;
  ScreenDc screen;
  // Without a screen DC the info keeps its default values.
  if (screen.Get() == nullptr) return info;
  info.pixels_per_inch_y = ::GetDeviceCaps(screen.Get(), LOGPIXELSY);
  info.char_set = static_cast<std::uint8_t>(::GetTextCharset(screen.Get()));
  return info;
}

std::string ToAnsi(const std::u16string& text) {
  if (text.empty()) return std::string();
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  // The first call only measures; the second fills a string of exactly that size, and a failed
  // measure yields an empty string.
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string out(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide, length, out.data(), bytes, nullptr, nullptr);
  return out;
}

LOGFONTA ToLOGFONTA(const SkinLogFont& font) {
  LOGFONTA out;
  std::memcpy(&out, &font, sizeof(out));
  return out;
}

}  // namespace blanquet
