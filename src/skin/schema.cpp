/*
 * Turns the lines of a skin INI text into typed values kept in one hash map, keyed by a 32-bit
 * number, and answers typed lookups with fallback. Load clears the map and feeds each line to
 * LoadLine, which carries the current section key from line to line. A bracketed header sets that
 * key through SkinSectionKey. Each "NAME = value" line under a nonzero key is parsed according to
 * its property's type code and stored at section key + property id. FindValue then tries the
 * state, part, class and GLOBALS keys in turn. The Get functions check the found value's type
 * code, and GetColor also passes the colour through the owner's filter.
 */
#include "skin/schema.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/mul_div.h"
#include "skin/owner.h"
#include "skin/property_ids.h"
#include "skin/text_scan.h"

namespace blanquet {
namespace {

using Value = decltype(SkinPropertyValue::value);

// Values of colours, margins and positions take the "%i" forms (decimal,
// 0x hexadecimal, leading-0 octal); fields that do not convert stay 0.
Value ParseColor(std::string_view text) {
  // Reads up to three numbers as red, green and blue. The loop stops at the first field that does
  // not read, so that field and the ones after it stay 0: a text with only two numbers gives a
  // blue of 0.
  TextScanner scan(text);
  std::int32_t rgb[3] = {0, 0, 0};
  for (std::int32_t& channel : rgb) {
    if (!scan.ReadFormattedInt(channel)) break;
  }
  // Each cast keeps only the low eight bits of its channel, so 300 becomes 44 and -1 becomes 255.
  return Rgb(static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
             static_cast<std::uint8_t>(rgb[2]));
}

// Numbers separated by commas, as "%i,%i,..." reads them.
template <std::size_t N>
void ReadCommaList(std::string_view text, std::int32_t (&fields)[N]) {
  // Fields are filled left to right. A missing comma or an unreadable number ends the read,
  // leaving that field and every later one as the caller set them.
  TextScanner scan(text);
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0 && !scan.SkipChar(',')) return;
    if (!scan.ReadFormattedInt(fields[i])) return;
  }
}

// "left, right, top, bottom": the order of the MARGINS record.
Value ParseMargins(std::string_view text) {
  std::int32_t f[4] = {0, 0, 0, 0};
  ReadCommaList(text, f);
  // Rect is {left, top, right, bottom} but the text gives left, right, top, bottom, so the middle
  // fields swap: "1,2,3,4" gives Rect{1, 3, 2, 4}.
  return Rect{f[0], f[2], f[1], f[3]};
}

Value ParsePosition(std::string_view text) {
  // Reads "x,y"; a field that is missing or does not read stays 0.
  std::int32_t f[2] = {0, 0};
  ReadCommaList(text, f);
  return Point{f[0], f[1]};
}

// "face, points, style": the face up to the first comma, the size in
// points, and BOLD or another style word.
Value ParseFont(std::string_view text, const SkinScreenInfo& screen) {
  SkinLogFont font;
  // Each step runs only if the one before it succeeded, so "ARIAL" alone gives a face with 0
  // points and no style. LoadLine has already upper-cased the line, so the face arrives in upper
  // case and the style is compared with "BOLD".
  TextScanner scan(text);
  std::string face;
  std::int32_t points = 0;
  std::string style;
  if (scan.ReadUpTo(',', face) && scan.SkipChar(',') && scan.ReadFormattedInt(points) &&
      scan.SkipChar(',')) {
    scan.ReadWord(style);
  }
  // The face field holds 31 characters and its terminator; a longer name
  // is cut rather than written past the record.
  std::memcpy(font.face_name, face.data(), std::min(face.size(), sizeof(font.face_name) - 1));
  // Any other style word, or none, gives normal weight 400.
  font.weight = style == "BOLD" ? 700 : 400;
  font.char_set = screen.char_set;
  // Converts points to pixels at the screen's vertical dots per inch; 9 points at 96 gives
  // -MulDiv(9, 96, 72) = -12. A negative LOGFONT height asks for the character height rather than
  // the cell height.
  font.height = -MulDiv(points, screen.pixels_per_inch_y, 72);
  return font;
}

std::optional<Value> ParseValue(const SkinPropertyInfo& property, std::string_view text,
                                const SkinScreenInfo& screen) {
  // The property's type code chooses the parser. A nullopt result means LoadLine stores nothing
  // for the line.
  switch (property.type) {
    case SkinTypeCode::kString:
      // A copy of the upper-cased text; image file names are kept this way.
      return Value(std::string(text));
    case SkinTypeCode::kInt: {
      std::int32_t number = 0;
      // Reads decimal only, unlike the "%i" forms used for colours. A text that does not read
      // gives 0.
      TextScanner(text).ReadDecimalInt(number);
      return Value(number);
    }
    case SkinTypeCode::kBool:
      // Only "TRUE" gives 1. Because the line was upper-cased, "true" counts as well; every other
      // text gives 0.
      return Value(std::int32_t{text == "TRUE" ? 1 : 0});
    case SkinTypeCode::kColor:
      return ParseColor(text);
    case SkinTypeCode::kRect:
      return ParseMargins(text);
    case SkinTypeCode::kFont:
      return ParseFont(text, screen);
    case SkinTypeCode::kIntList:
      // INTLIST values are recognised but never stored. LoadLine has already erased the key, so an
      // earlier value of the same property is lost too.
      return std::nullopt;
    case SkinTypeCode::kEnum:
      // A word that is not in the property's enumeration is stored as -1, not dropped.
      return Value(std::int32_t{LookupSkinEnumValue(property.name, text)});
    case SkinTypeCode::kPosition:
      return ParsePosition(text);
  }
  return std::nullopt;
}

}  // namespace

bool operator==(const SkinLogFont& a, const SkinLogFont& b) {
  // The face is compared over all 32 bytes, bytes after its terminator included. ParseFont starts
  // from a zeroed record, so fonts parsed here compare equal exactly when their fields and names
  // match.
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strike_out == b.strike_out && a.char_set == b.char_set &&
         a.out_precision == b.out_precision && a.clip_precision == b.clip_precision &&
         a.quality == b.quality && a.pitch_and_family == b.pitch_and_family &&
         std::memcmp(a.face_name, b.face_name, sizeof(a.face_name)) == 0;
}

std::int32_t SkinPropertyValue::AsInt() const {
  // Each As accessor returns the held alternative when it is the one asked for, and a zero or
  // empty default otherwise. No error is reported.
  const std::int32_t* v = std::get_if<std::int32_t>(&value);
  return v ? *v : 0;
}
Colour SkinPropertyValue::AsColor() const {
  const Colour* v = std::get_if<Colour>(&value);
  return v ? *v : 0;
}
Rect SkinPropertyValue::AsRect() const {
  const Rect* v = std::get_if<Rect>(&value);
  return v ? *v : Rect{};
}
Point SkinPropertyValue::AsPoint() const {
  const Point* v = std::get_if<Point>(&value);
  return v ? *v : Point{};
}
const std::string& SkinPropertyValue::AsString() const {
  // A function-local static gives the returned reference a lifetime beyond the call.
  static const std::string kEmpty;
  const std::string* v = std::get_if<std::string>(&value);
  return v ? *v : kEmpty;
}
const SkinLogFont& SkinPropertyValue::AsFont() const {
  static const SkinLogFont kEmpty;
  const SkinLogFont* v = std::get_if<SkinLogFont>(&value);
  return v ? *v : kEmpty;
}

std::uint32_t SkinClassHash(std::string_view upper_name) {
  // Each byte is sign-extended before it is added, so a byte of 0x80 or above adds a negative
  // amount and the sum wraps. For example, "AB" gives 65 * 33 + 66 = 2211, and "" gives 0.
  std::uint32_t h = 0;
  for (char c : upper_name) {
    h = h * 33u +
        static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(c)));
  }
  return h;
}

std::uint32_t SkinSectionKey(std::string_view header) {
  // A header containing a colon yields key 0, so every line of that section is ignored.
  if (header.find(':') != std::string_view::npos) return 0;
  std::string compact;
  for (char c : header) {
    // Spaces are dropped anywhere in the header, so "BUTTON . PUSHBUTTON ( HOT )" reads like
    // "BUTTON.PUSHBUTTON(HOT)".
    if (c != ' ') compact.push_back(c);
  }
  std::string_view rest = compact;
  std::string_view state_name;
  bool has_state = false;
  // The state is split off at the first '(', and the part after that at the first '.', so a dot
  // inside the parentheses never counts as a part separator.
  if (const std::size_t open = rest.find('('); open != std::string_view::npos) {
    has_state = true;
    state_name = rest.substr(open + 1);
    if (!state_name.empty()) state_name.remove_suffix(1);  // the ")"
    rest = rest.substr(0, open);
  }
  std::string_view class_name = rest;
  std::string_view part_name;
  bool has_part = false;
  if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
    has_part = true;
    class_name = rest.substr(0, dot);
    part_name = rest.substr(dot + 1);
  }
  int part = 0;
  if (has_part) {
    // The class name itself is never checked; only a named part or state must be known. An unknown
    // part returns 0 so that the section's lines are ignored.
    part = LookupSkinPart(class_name, part_name);
    if (part == 0) return 0;
  }
  int state = 0;
  if (has_state) {
    // The state set is named by the part, or by the class when there is no part.
    // "TRACKBAR(NORMAL)" looks in the set TRACKBAR, while "BUTTON.PUSHBUTTON(HOT)" looks in
    // PUSHBUTTON and gets 2.
    state = LookupSkinState(has_part ? part_name : class_name, state_name);
    if (state == 0) return 0;
  }
  // The property id stays 0 here; LoadLine adds it per line. "BUTTON.PUSHBUTTON(HOT)" gives hash +
  // 1 x 400000 + 2 x 20000.
  return SkinValueKey(SkinClassHash(class_name), part, state, 0);
}

SkinSchema::SkinSchema(SkinFlavour flavour, const SkinOwner* owner, SkinScreenInfo screen)
    : flavour_(flavour),
      owner_(owner),
      screen_(screen),
      globals_hash_(SkinClassHash("GLOBALS")),
      values_(17) {}

const char* SkinSchema::FlavourName() const {
  return flavour_ == SkinFlavour::kOffice2007 ? "Office2007" : "Default";
}

int SkinSchema::Load(SkinLineSource& source) {
  // section_key starts at 0, so lines before the first header are ignored.
  values_.clear();
  std::uint32_t section_key = 0;
  std::string line;
  while (source.ReadLine(line)) LoadLine(line, section_key);
  return 0;
}

void SkinSchema::LoadLine(std::string_view line, std::uint32_t& section_key) {
  line = TrimLeft(line);
  const std::size_t semicolon = line.find(';');
  // A line whose first non-blank character is ';' is a comment. A later ';' cuts off the rest of
  // the line.
  if (semicolon == 0) return;
  if (semicolon != std::string_view::npos) line = line.substr(0, semicolon);
  // Trailing white space (before a comment, or left by an editor) must not
  // become part of a section name.
  line = TrimRight(line);
  if (line.empty()) return;
  // From here on, section names, property names, enumeration words and stored strings are all
  // upper case. Every table lookup depends on this.
  const std::string upper = ToUpperAscii(line);
  const std::string_view text = upper;

  if (text.front() == '[') {
    // The text between the first and last characters is taken as the section name; a lone "["
    // gives "". "[]" hashes to 0, so it too leaves its lines ignored.
    section_key = SkinSectionKey(text.size() >= 2 ? text.substr(1, text.size() - 2) : "");
    return;
  }
  if (section_key == 0) return;
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return;
  const SkinPropertyInfo* property = FindSkinProperty(TrimRight(text.substr(0, equals)));
  if (property == nullptr) return;

  // For example, TEXTCOLOR (3803) under "BUTTON.PUSHBUTTON(HOT)" is stored at hash + 440000 +
  // 3803.
  const std::uint32_t key = section_key + static_cast<std::uint32_t>(property->id);
  // The key is erased even when the new value then fails to parse, so the old value never survives
  // an INTLIST line.
  values_.erase(key);  // a later line wins
  std::optional<Value> value = ParseValue(*property, Trim(text.substr(equals + 1)), screen_);
  if (!value) return;
  // The entry is default-constructed and then filled in. The back pointer to this schema is stored
  // with the value.
  SkinPropertyValue& stored = values_[key];
  stored.type = property->type;
  stored.property_id = property->id;
  stored.schema = this;
  stored.value = std::move(*value);
}

std::vector<std::string> SkinSchema::ImageFileNames() const {
  // Ids 3001 to 3008 cover IMAGEFILE through GLYPHIMAGEFILE. The same file may be named by many
  // sections, hence the sort and unique. The names are upper case, as LoadLine stored them.
  std::vector<std::string> names;
  for (const auto& entry : values_) {
    const SkinPropertyValue& value = entry.second;
    const bool image =
        (value.property_id >= kTmtImageFile && value.property_id <= kTmtGlyphImageFile);
    if (image && value.type == SkinTypeCode::kString && !value.AsString().empty()) {
      names.push_back(value.AsString());
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

const SkinPropertyValue* SkinSchema::FindValue(std::uint32_t class_hash, int part, int state,
                                               std::int32_t property_id) const {
  auto find = [this](std::uint32_t key) -> const SkinPropertyValue* {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  };
  // The first key that exists wins, whatever type it holds. A wrong-typed value at the state key
  // therefore gives kSkinWrongType even when the class key holds the right type. With state 0 the
  // first probe is skipped, and with part 0 the part and class probes use the same key.
  const SkinPropertyValue* value = nullptr;
  if (state != 0) value = find(SkinValueKey(class_hash, part, state, property_id));
  if (value == nullptr) value = find(SkinValueKey(class_hash, part, 0, property_id));
  if (value == nullptr) value = find(SkinValueKey(class_hash, 0, 0, property_id));
  if (value == nullptr) value = find(SkinValueKey(globals_hash_, 0, 0, property_id));
  return value;
}

namespace {

// The status of a lookup: found with the wanted type, not found, or found
// with another type.
SkinStatus Check(const SkinPropertyValue* value, SkinTypeCode wanted) {
  // A null value means every fallback key was missing.
  if (value == nullptr) return kSkinNotFound;
  return value->type == wanted ? kSkinOk : kSkinWrongType;
}

}  // namespace

SkinStatus SkinSchema::GetInt(std::uint32_t class_hash, int part, int state,
                              std::int32_t property_id, int& out) const {
  // out is written only on kSkinOk and is left unchanged otherwise.
  const SkinPropertyValue* value = FindValue(class_hash, part, state, property_id);
  const SkinStatus status = Check(value, SkinTypeCode::kInt);
  if (status == kSkinOk) out = value->AsInt();
  return status;
}

SkinStatus SkinSchema::GetBool(std::uint32_t class_hash, int part, int state,
                               std::int32_t property_id, int& out) const {
  // The value shares int storage with INT values, but only a kBool entry satisfies the check.
  const SkinPropertyValue* value = FindValue(class_hash, part, state, property_id);
  const SkinStatus status = Check(value, SkinTypeCode::kBool);
  if (status == kSkinOk) out = value->AsInt();
  return status;
}

SkinStatus SkinSchema::GetColor(std::uint32_t class_hash, int part, int state,
                                std::int32_t property_id, Colour& out) const {
  const SkinPropertyValue* value = FindValue(class_hash, part, state, property_id);
  const SkinStatus status = Check(value, SkinTypeCode::kColor);
  if (status == kSkinOk) {
    out = value->AsColor();
    // The filter is applied after the stored value is read, so the map keeps the colour exactly as
    // the text gave it.
    FilterColor(out);
  }
  return status;
}

SkinStatus SkinSchema::GetFont(std::uint32_t class_hash, int part, int state,
                               std::int32_t property_id, SkinLogFont& out) const {
  const SkinPropertyValue* value = FindValue(class_hash, part, state, property_id);
  const SkinStatus status = Check(value, SkinTypeCode::kFont);
  if (status == kSkinOk) out = value->AsFont();
  return status;
}

void SkinSchema::FilterColor(Colour& colour) const {
  // With no owner the colour is returned unchanged.
  if (owner_ != nullptr) owner_->FilterColor(colour);
}

}  // namespace blanquet
