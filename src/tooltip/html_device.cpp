/*
 * Builds the font the layout asks for from a text style, and gives FixedHtmlDevice its
 * measurements: widths come from one fixed character width, and images and strings are looked up
 * in the lists added to it.
 */
#include "tooltip/html_device.h"

#include <algorithm>

namespace blanquet {

FontDescription FontDescriptionOf(const TextStyle& style) {
  FontDescription font;
  // A size of 0 or less becomes 1, and a size of 1 gives a character width of 0.
  font.size = std::clamp(style.fontSize, 1, kMaxFontSize);
  font.weight = std::clamp(style.fontWeight, 0, 1000);
  font.italic = style.italic;
  font.underline = style.underline;
  font.strikeout = style.strikeout;
  font.family = style.fontFamily;
  return font;
}

int FixedHtmlDevice::TextWidth(std::string_view text) {
  return static_cast<int>(text.size()) * CharWidth();
}

void FixedHtmlDevice::TextExtents(std::string_view text, std::vector<int>* extents) {
  extents->resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    (*extents)[i] = static_cast<int>(i + 1) * CharWidth();
  }
}

const FixedHtmlDevice::Image* FixedHtmlDevice::Find(const ImageSource& source) const {
  for (const Image& image : images_) {
    const ImageSource& s = image.source;
    // Every field must match, kind included, so an icon and a bitmap of one resource are different
    // images; the first added match wins.
    if (s.kind == source.kind && s.origin == source.origin && s.id == source.id &&
        s.path == source.path && s.handle == source.handle) {
      return &image;
    }
  }
  return nullptr;
}

bool FixedHtmlDevice::ImageSize(const ImageSource& source, Size* size) {
  const Image* image = Find(source);
  if (image == nullptr) return false;
  *size = image->size;
  return true;
}

std::string FixedHtmlDevice::ProgramString(unsigned id) {
  for (const String& s : strings_) {
    if (s.id == id) return s.text;
  }
  return std::string();
}

bool FixedHtmlDevice::TileImage(const Rect&, const ImageSource& source) {
  // Tiling loads a bitmap, so the source is looked up as a bitmap whatever its kind.
  ImageSource bitmap = source;
  bitmap.kind = ImageKind::kBitmap;
  return Find(bitmap) != nullptr;
}

}  // namespace blanquet
