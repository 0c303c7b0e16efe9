// The typed property store of one skin INI text: every property of every
// class, part and state, keyed by one 32-bit number, with the lookups and
// fallbacks that all drawing code reads the skin through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "skin/schema_tables.h"

namespace blanquet {

class SkinOwner;
class SkinSchema;

// The status codes of the visual-styles functions the skin stands in for.
using SkinStatus = std::int32_t;
constexpr SkinStatus kSkinOk = 0;                                            // S_OK
constexpr SkinStatus kSkinNotFound = static_cast<SkinStatus>(0x80004005u);   // E_FAIL
constexpr SkinStatus kSkinWrongType = static_cast<SkinStatus>(0x80070057u);  // E_INVALIDARG

// The 60-byte LOGFONTA record, field for field.
struct SkinLogFont {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strike_out = 0;
  std::uint8_t char_set = 0;
  std::uint8_t out_precision = 0;
  std::uint8_t clip_precision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitch_and_family = 0;
  char face_name[32] = {};

  friend bool operator==(const SkinLogFont& a, const SkinLogFont& b);
  friend bool operator!=(const SkinLogFont& a, const SkinLogFont& b) { return !(a == b); }
};
static_assert(sizeof(SkinLogFont) == 60, "SkinLogFont must match LOGFONTA");

// What font values depend on: the screen's vertical pixels per logical inch
// and the character set of a screen device context.
struct SkinScreenInfo {
  int pixels_per_inch_y = 96;
  std::uint8_t char_set = 0;
};

// One parsed value. Integers, booleans (0 or 1) and enumerations are held
// as int; margins and rectangles as Rect {left, top, right, bottom}.
struct SkinPropertyValue {
  SkinTypeCode type = SkinTypeCode::kString;
  std::int32_t property_id = 0;
  const SkinSchema* schema = nullptr;
  std::variant<std::int32_t, Colour, Rect, Point, std::string, SkinLogFont> value;

  std::int32_t AsInt() const;  // kInt, kBool, kEnum
  Colour AsColor() const;
  Rect AsRect() const;
  Point AsPoint() const;
  const std::string& AsString() const;
  const SkinLogFont& AsFont() const;
};

// A source of INI lines (the skin file; in tests, a text).
class SkinLineSource {
 public:
  virtual ~SkinLineSource() = default;
  // The next line, without its line end; false at the end.
  virtual bool ReadLine(std::string& line) = 0;
};

enum class SkinFlavour { kDefault, kOffice2007 };

// h = h * 33 + c over the bytes of the upper-case name, each taken as a
// signed 8-bit value; wraps at 32 bits. "WINDOW" gives 0xD045BCD8.
std::uint32_t SkinClassHash(std::string_view upper_name);
// The key of a section from the upper-case text between its brackets, such
// as "BUTTON.PUSHBUTTON(HOT)"; 0 for a section whose lines are ignored.
std::uint32_t SkinSectionKey(std::string_view header);
// class hash + part x 400000 + state x 20000 + property id, wrapping.
constexpr std::uint32_t SkinValueKey(std::uint32_t class_hash, int part, int state,
                                     std::int32_t property_id) {
  return class_hash + static_cast<std::uint32_t>(part) * 400000u +
         static_cast<std::uint32_t>(state) * 20000u + static_cast<std::uint32_t>(property_id);
}

class SkinSchema {
 public:
  SkinSchema(SkinFlavour flavour, const SkinOwner* owner, SkinScreenInfo screen);
  virtual ~SkinSchema() = default;
  SkinSchema(const SkinSchema&) = delete;
  SkinSchema& operator=(const SkinSchema&) = delete;

  // Drops every stored value, then reads every line of `source`. Always 0.
  int Load(SkinLineSource& source);

  // The value for class hash, part, state and property, trying in turn the
  // state, the part without state, the class without part, and GLOBALS.
  const SkinPropertyValue* FindValue(std::uint32_t class_hash, int part, int state,
                                     std::int32_t property_id) const;
  SkinStatus GetInt(std::uint32_t class_hash, int part, int state, std::int32_t property_id,
                    int& out) const;
  SkinStatus GetBool(std::uint32_t class_hash, int part, int state, std::int32_t property_id,
                     int& out) const;
  // The colour, passed through the owner's colour filters.
  SkinStatus GetColor(std::uint32_t class_hash, int part, int state, std::int32_t property_id,
                      Colour& out) const;
  SkinStatus GetFont(std::uint32_t class_hash, int part, int state, std::int32_t property_id,
                     SkinLogFont& out) const;

  SkinFlavour flavour() const { return flavour_; }
  // "Default" or "Office2007".
  const char* FlavourName() const;
  // Whether 32-bit images are checked for alpha and premultiplied.
  bool PrepareAlphaImages() const { return flavour_ == SkinFlavour::kDefault; }
  const SkinOwner* owner() const { return owner_; }
  std::size_t ValueCount() const { return values_.size(); }
  // Every image the text names (IMAGEFILE, IMAGEFILE1 to 5, STOCKIMAGEFILE,
  // GLYPHIMAGEFILE), each name once, sorted.
  std::vector<std::string> ImageFileNames() const;

 private:
  void LoadLine(std::string_view line, std::uint32_t& section_key);
  void FilterColor(Colour& colour) const;

  SkinFlavour flavour_;
  const SkinOwner* owner_;
  SkinScreenInfo screen_;
  std::uint32_t globals_hash_;
  std::unordered_map<std::uint32_t, SkinPropertyValue> values_;
};

}  // namespace blanquet
