/*
 * Implements the HTML layout's device on a Windows device context. SelectFont goes through the
 * shared HtmlFontCache, which makes a font on first request and, once full, gives up the least
 * recently used entry other than the one selected; text metrics are read once per cache entry and
 * copied into the device. BeginPass records the context's font, background mode, colours and
 * alignment, and EndPass, also run by the destructor, puts them back and forgets the selected
 * entry. Images are loaded for each call through LoadedImage and drawn by the CTipDrawManager, and
 * several methods return early when the context is null.
 */
#include "tooltip/win/gdi_html_device.h"

#include <algorithm>
#include <climits>

#include "base/win/convert.h"

namespace blanquet {
namespace {

// The ANSI text calls take an int count, so a longer view is cut to INT_MAX characters instead of
// wrapping to a negative length.
int Length(std::string_view text) {
  return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

UniqueFont MakeFont(const FontDescription& wanted) {
  LOGFONTA font{};
  font.lfHeight = wanted.size;  // the character cell's height
  font.lfWeight = wanted.weight;
  font.lfItalic = wanted.italic;
  font.lfUnderline = wanted.underline;
  font.lfStrikeOut = wanted.strikeout;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  // copy writes no terminator; cutting at LF_FACESIZE - 1 keeps the last byte of the
  // value-initialised face name zero, so a long family name is truncated but still ends.
  const std::size_t n = std::min(wanted.family.size(), std::size_t(LF_FACESIZE - 1));
  wanted.family.copy(font.lfFaceName, n);
  return UniqueFont(::CreateFontIndirectA(&font));
}

// A number counts as a bitmap only when GDI reports a bitmap object behind it; zero or any other
// object type gives null, which leaves LoadedImage not valid.
HBITMAP AsBitmap(std::uint32_t handle) {
  const HBITMAP bitmap = reinterpret_cast<HBITMAP>(static_cast<std::uintptr_t>(handle));
  return handle != 0 && ::GetObjectType(bitmap) == OBJ_BITMAP ? bitmap : nullptr;
}

// Only the success of ReadIcon decides; the bitmaps it fills are not used here.
HICON AsIcon(std::uint32_t handle) {
  const HICON icon = reinterpret_cast<HICON>(static_cast<std::uintptr_t>(handle));
  IconBitmaps bitmaps;
  return ReadIcon(icon, &bitmaps) ? icon : nullptr;
}

}  // namespace

// Every call advances the clock, so lastUse orders entries by their latest request. A found entry
// is returned as is; an Entry pointer from an earlier call may be destroyed by a later one unless
// it is passed as `keep`.
HtmlFontCache::Entry* HtmlFontCache::Get(const FontDescription& wanted, const Entry* keep) {
  ++clock_;
  for (const std::unique_ptr<Entry>& entry : entries_) {
    if (entry->description == wanted) {
      entry->lastUse = clock_;
      return entry.get();
    }
  }
  UniqueFont font = MakeFont(wanted);
  // The font is made before anything is evicted, so a failed creation leaves the cache unchanged
  // and returns null.
  if (!font) return nullptr;
  // Evicts the smallest lastUse other than `keep`; for example, with 24 entries and keep last used
  // at 5, others at 6 to 29, the one at 6 goes and the cache returns to 24 after the push.
  if (entries_.size() >= kMaxFonts) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->get() == keep) continue;
      if (oldest == entries_.end() || (*it)->lastUse < (*oldest)->lastUse) oldest = it;
    }
    if (oldest != entries_.end()) entries_.erase(oldest);
  }
  auto entry = std::make_unique<Entry>();
  entry->description = wanted;
  entry->font = std::move(font);
  entry->lastUse = clock_;
  entries_.push_back(std::move(entry));
  return entries_.back().get();
}

// Icons load at the system's default icon size and bitmaps as DIB sections; a failed load leaves
// both handles null, so Valid() is false.
LoadedImage::LoadedImage(HINSTANCE instance, const ImageSource& source) {
  const bool icon = source.kind == ImageKind::kIcon;
  const UINT type = icon ? IMAGE_ICON : IMAGE_BITMAP;
  const UINT flags = icon ? LR_DEFAULTSIZE : LR_CREATEDIBSECTION;
  HANDLE loaded = nullptr;
  switch (source.origin) {
    case ImageOrigin::kNone:
      return;
    case ImageOrigin::kResource:
      // MAKEINTRESOURCEA carries a 16-bit ordinal, so ids outside 1..0xFFFF are refused rather
      // than truncated.
      if (source.id == 0 || source.id > 0xFFFF) return;
      loaded = ::LoadImageA(instance, MAKEINTRESOURCEA(source.id), type, 0, 0, flags);
      break;
    case ImageOrigin::kFile:
      if (source.path.empty()) return;
      loaded = ::LoadImageA(nullptr, source.path.c_str(), type, 0, 0, flags | LR_LOADFROMFILE);
      break;
    case ImageOrigin::kLibrary: {
      if (source.path.empty() || source.id == 0 || source.id > 0xFFFF) return;
      // Loaded for the occasion: the image is a copy that outlives it.
      const UniqueModule library(
          ::LoadLibraryExA(source.path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
      // The library is mapped as a data file only for its resources and is freed when this case's
      // scope ends.
      if (!library) return;
      loaded = ::LoadImageA(library.Get(), MAKEINTRESOURCEA(source.id), type, 0, 0, flags);
      break;
    }
    // A handle given as a number goes only into the borrowed pointer, never into the owned
    // members, so it is not released.
    case ImageOrigin::kHandle:
      if (icon) {
        icon_ = AsIcon(source.handle);
      } else {
        bitmap_ = AsBitmap(source.handle);
      }
      return;
  }
  if (icon) {
    ownedIcon_.Reset(static_cast<HICON>(loaded));
    icon_ = ownedIcon_.Get();
  } else {
    ownedBitmap_.Reset(static_cast<HBITMAP>(loaded));
    bitmap_ = ownedBitmap_.Get();
  }
}

GdiHtmlDevice::GdiHtmlDevice(HDC dc, HtmlFontCache& fonts, CTipDrawManager& manager,
                             HINSTANCE instance)
    : dc_(dc), fonts_(fonts), manager_(manager), instance_(instance) {
  // Without a context, or when the device reports no positive value, 96 pixels per inch is
  // assumed.
  if (dc_ != nullptr) pixelsPerInch_ = ::GetDeviceCaps(dc_, LOGPIXELSY);
  if (pixelsPerInch_ <= 0) pixelsPerInch_ = 96;
}

GdiHtmlDevice::~GdiHtmlDevice() { EndPass(); }

int GdiHtmlDevice::XHeight() const {
  SIZE size{};
  // The extent's cy is the selected font's line height, not the height of the letter's glyph; 0
  // without a context or on failure.
  return dc_ != nullptr && ::GetTextExtentPoint32A(dc_, "x", 1, &size) ? size.cy : 0;
}

void GdiHtmlDevice::BeginPass() {
  // A second BeginPass while active is ignored, so the first recorded state is not overwritten by
  // what the pass itself set.
  if (dc_ == nullptr || saved_.active) return;
  saved_.active = true;
  saved_.font = ::GetCurrentObject(dc_, OBJ_FONT);
  saved_.backgroundMode = ::GetBkMode(dc_);
  saved_.text = ::GetTextColor(dc_);
  saved_.background = ::GetBkColor(dc_);
  // SetTextAlign returns the previous alignment, so this one call both records it and sets
  // top-left alignment that leaves the current position alone.
  saved_.align = ::SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

void GdiHtmlDevice::EndPass() {
  if (!saved_.active) return;
  saved_.active = false;
  if (saved_.font != nullptr) ::SelectObject(dc_, saved_.font);
  ::SetBkMode(dc_, saved_.backgroundMode);
  ::SetTextColor(dc_, saved_.text);
  ::SetBkColor(dc_, saved_.background);
  // The alignment is put back only when the recording call did not fail.
  if (saved_.align != GDI_ERROR) ::SetTextAlign(dc_, saved_.align);
  // The restored font is not the cache's, so the next SelectFont must select again rather than
  // match current_.
  current_ = nullptr;
}

void GdiHtmlDevice::SelectFont(const FontDescription& font) {
  if (dc_ == nullptr) return;
  // Skipping an equal description saves a cache lookup and a SelectObject; passing current_ as
  // keep stops the cache from deleting the font still selected into the context.
  if (current_ != nullptr && current_->description == font) return;
  HtmlFontCache::Entry* entry = fonts_.Get(font, current_);
  // When the font cannot be made or selected, current_ and metrics_ keep their previous values.
  if (entry == nullptr || ::SelectObject(dc_, entry->font.Get()) == nullptr) return;
  current_ = entry;
  if (!entry->measured) {
    TEXTMETRICA text{};
    // If GetTextMetricsA fails, the entry stays unmeasured and is measured again on its next
    // selection, and metrics_ takes the entry's default metrics meanwhile.
    if (::GetTextMetricsA(dc_, &text)) {
      entry->metrics = FontMetrics{text.tmHeight, text.tmAscent};
      entry->measured = true;
    }
  }
  metrics_ = entry->metrics;
}

int GdiHtmlDevice::TextWidth(std::string_view text) {
  SIZE size{};
  if (dc_ == nullptr || text.empty()) return 0;
  return ::GetTextExtentPoint32A(dc_, text.data(), Length(text), &size) ? size.cx : 0;
}

void GdiHtmlDevice::TextExtents(std::string_view text, std::vector<int>* extents) {
  // One slot per byte is made first, so the fallback below always has room.
  extents->assign(text.size(), 0);
  SIZE size{};
  if (dc_ == nullptr || text.empty() ||
      !::GetTextExtentExPointA(dc_, text.data(), Length(text), 0, nullptr, extents->data(),
                               &size)) {
    // Without the system's extents, an even share of the whole width.
    const int width = TextWidth(text);
    // Cumulative even shares: a width of 30 over 4 bytes gives 7, 15, 22, 30; the 64-bit product
    // avoids overflow of width * (i + 1). With no context TextWidth is 0, so every extent is 0.
    for (std::size_t i = 0; i < text.size(); ++i) {
      (*extents)[i] = static_cast<int>(std::int64_t(width) * (i + 1) / text.size());
    }
  }
}

bool GdiHtmlDevice::ImageSize(const ImageSource& source, Size* size) {
  const LoadedImage image(instance_, source);
  if (!image.Valid()) return false;
  // Icons report the system icon size, matching the default size they are loaded at, and strips
  // report their whole bitmap.
  if (source.kind == ImageKind::kIcon) {
    *size = Size{::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)};
  } else {
    *size = FromSIZE(CTipDrawManager::BitmapSize(image.Bitmap()));
  }
  return true;
}

std::string GdiHtmlDevice::ProgramString(unsigned id) {
  // String resource ids are 16-bit; longer strings are cut to the 4096-character buffer, and a
  // missing string gives an empty result.
  if (id > 0xFFFF) return std::string();
  char text[4096];
  const int n = ::LoadStringA(instance_, id, text, sizeof text);
  return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

void GdiHtmlDevice::DrawTextRun(Point at, std::string_view text, const TextStyle& style,
                                int justifyExtra, int justifyBreaks) {
  if (dc_ == nullptr || text.empty()) return;
  ::SetTextColor(dc_, style.textColour);
  ::SetBkMode(dc_, style.backgroundMode == BackgroundMode::kOpaque ? OPAQUE : TRANSPARENT);
  ::SetBkColor(dc_, style.backgroundColour);
  // Justification is used only when both counts are positive, and is reset after the output
  // because it would otherwise also widen later measurements with GetTextExtentPoint32.
  const bool justify = justifyExtra > 0 && justifyBreaks > 0;
  if (justify) ::SetTextJustification(dc_, justifyExtra, justifyBreaks);
  ::TextOutA(dc_, at.x, at.y, text.data(), Length(text));
  if (justify) ::SetTextJustification(dc_, 0, 0);
}

void GdiHtmlDevice::FillRect(const Rect& rect, Colour colour) {
  if (dc_ == nullptr || rect.IsEmpty()) return;
  FillSolidRect(dc_, rect, colour);
}

void GdiHtmlDevice::DrawRule(Point from, Point to, Colour colour, int thickness) {
  // Rules are always solid, their thickness used as the pen width.
  manager_.PaintRule(dc_, from.x, from.y, to.x, to.y, colour, static_cast<int>(BorderStyle::kSolid),
                     thickness);
}

void GdiHtmlDevice::DrawImage(const ImageSource& source, const ImageDrawing& d) {
  const LoadedImage image(instance_, source);
  if (dc_ == nullptr || !image.Valid()) return;
  const Rect& r = d.rect;
  // Either shadow flag turns shadow on, as PaintBitmap and PaintIcon expect; a kind not listed in
  // the switch draws nothing.
  const bool shadow = (d.flags & (kImageShadow | kImageSoftShadow)) != 0;
  switch (source.kind) {
    case ImageKind::kIcon:
      manager_.PaintIcon(dc_, r.left, r.top, r.Width(), r.Height(), image.Icon(), d.flags, shadow,
                         d.shadowDx, d.shadowDy, d.depthX, d.depthY, d.shadowColour);
      break;
    case ImageKind::kBitmap:
      manager_.PaintBitmap(dc_, r.left, r.top, r.Width(), r.Height(), image.Bitmap(), d.useMask,
                           d.mask, d.flags, shadow, d.shadowDx, d.shadowDy, d.depthX, d.depthY,
                           d.shadowColour);
      break;
    case ImageKind::kStrip:
      manager_.PaintImageCell(dc_, r.left, r.top, r.Width(), r.Height(), image.Bitmap(), d.cell,
                              d.cellSize.cx, d.cellSize.cy, d.useMask, d.mask, d.flags, shadow,
                              d.shadowDx, d.shadowDy, d.depthX, d.depthY, d.shadowColour);
      break;
  }
}

void GdiHtmlDevice::FillEffect(const Rect& rect, const BackgroundFill& fill) {
  manager_.PaintBackgroundEffect(dc_, ToRECT(rect), fill);
}

bool GdiHtmlDevice::TileImage(const Rect& rect, const ImageSource& source) {
  ImageSource bitmap = source;
  // The kind is forced to bitmap so any source is loaded as one whole bitmap, which becomes the
  // tile; a failed load gives size (0, 0) and a false result.
  bitmap.kind = ImageKind::kBitmap;
  const LoadedImage image(instance_, bitmap);
  const SIZE size = CTipDrawManager::BitmapSize(image.Bitmap());
  if (dc_ == nullptr || size.cx <= 0 || size.cy <= 0) return false;
  BitmapDc block(image.Bitmap());
  if (!block.Valid()) return false;
  manager_.TileBlock(dc_, rect.left, rect.top, rect.Width(), rect.Height(), block.Get(), 0, 0,
                     size.cx, size.cy);
  return true;
}

void GdiHtmlDevice::DrawFrame(const Rect& rect, Colour topLeft, Colour bottomRight,
                              BorderStyle borderStyle, int width) {
  manager_.PaintFrame(dc_, ToRECT(rect), topLeft, bottomRight, static_cast<int>(borderStyle),
                      width);
}

}  // namespace blanquet
