/*
 * Tests the reader of a loaded module image's import slots and its push-operand reader, then
 * checks that the property, enum, part and state lookups agree with the named constants. FakeImage
 * builds a 0x500-byte PE32 image whose file offsets double as its relative addresses. Each test
 * changes a fresh copy with Put32 before asking ForEachImportSlot, through Slots, which slots it
 * reports. Library names are matched without regard to case, and the slots of every matching
 * descriptor come out in descriptor order. Damaged headers, names and slot runs are expected to
 * give no slots, or only those of the descriptors left intact.
 */
#include "skin/pe_imports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "skin/part_ids.h"
#include "skin/property_ids.h"
#include "skin/schema_tables.h"

namespace blanquet {
namespace {

// A 32-bit module image as the loader lays it out, with three import
// descriptors: KERNEL32, then USER32 twice (spelled in two cases).
class FakeImage {
 public:
  // The header offsets follow from e_lfanew 0x40: the signature is at 0x40, the file header at
  // 0x44 and the optional header at 0x58. So SizeOfImage sits at 0x58 + 56 = 0x90, the directory
  // count at 0x58 + 92 = 0xB4, and the import directory (entry 1, after the export entry at 0xB8)
  // at 0xC0.
  FakeImage() : bytes_(0x500, 0) {
    Put16(0, 0x5A4D);
    Put32(0x3C, 0x40);
    Put32(0x40, 0x00004550);
    Put16(0x58, 0x10B);  // PE32
    Put32(0x90, 0x500);  // SizeOfImage
    Put32(0xB4, 16);     // NumberOfRvaAndSizes
    Put32(0xC0, 0x200);  // the import directory
    // Descriptors are 20 bytes apart (0x200, 0x214, 0x228); the zeroed one at 0x23C ends the list.
    Descriptor(0x200, 0x300, "KERNEL32.dll", 0x400);
    Descriptor(0x214, 0x310, "user32.DLL", 0x420);
    Descriptor(0x228, 0x320, "USER32.dll", 0x440);
    // Each slot run ends at the first zero word after it: one slot at 0x400, two at 0x420 and
    // 0x424, and one at 0x440.
    Put32(0x400, 0x11111111);
    Put32(0x420, 0xAAAA);
    Put32(0x424, 0xBBBB);
    Put32(0x440, 0xCCCC);
  }

  void Put16(std::size_t at, std::uint32_t v) {
    bytes_[at] = static_cast<std::uint8_t>(v);
    bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  void Put32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  // Writes the name text with its terminating zero at `name_at`, then fills the descriptor's Name
  // field (offset 12) and its FirstThunk field (offset 16); the other fields stay zero.
  void Descriptor(std::size_t at, std::uint32_t name_at, const char* name, std::uint32_t slots) {
    std::memcpy(&bytes_[name_at], name, std::strlen(name) + 1);
    Put32(at + 12, name_at);
    Put32(at + 16, slots);
  }

  // A `size` of 0 means the whole buffer; a smaller one lets a caller make only a prefix of the
  // image readable.
  std::vector<std::pair<std::size_t, std::uint64_t>> Slots(const char* library,
                                                           std::size_t size = 0) const {
    std::vector<std::pair<std::size_t, std::uint64_t>> found;
    ForEachImportSlot(
        bytes_.data(), size ? size : bytes_.size(), library,
        [&](std::size_t offset, std::uint64_t value) { found.emplace_back(offset, value); });
    return found;
  }

  std::vector<std::uint8_t> bytes_;
};

using Slots = std::vector<std::pair<std::size_t, std::uint64_t>>;

TEST(PeImports, SlotsOfEveryDescriptorOfTheLibrary) {
  FakeImage image;
  // SizeOfImage at 0x90 lies within the first 0x100 bytes, so that many readable bytes are enough
  // to get 0x500.
  EXPECT_EQ(PeImageSize(image.bytes_.data(), 0x100), 0x500u);
  // "USER32.DLL" matches both "user32.DLL" and "USER32.dll", giving the slots of the first of
  // those descriptors and then of the second.
  EXPECT_EQ(image.Slots("USER32.DLL"), (Slots{{0x420, 0xAAAA}, {0x424, 0xBBBB}, {0x440, 0xCCCC}}));
  EXPECT_EQ(image.Slots("kernel32.dll"), (Slots{{0x400, 0x11111111}}));
  EXPECT_TRUE(image.Slots("GDI32.DLL").empty());
}

TEST(PeImports, DamagedHeadersReadNothingOutsideTheImage) {
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
  } cases[] = {
      {"NT headers beyond the image", 0x3C, 0xFFFFFFF0},
      {"not a PE signature", 0x40, 0x00004551},
      {"an unknown optional header", 0x58, 0x107},
      {"import directory beyond the image", 0xC0, 0x4FC},
      {"no import directory entry", 0xB4, 1},
  };
  // Each case damages a fresh image in one place: the NT header offset far past the end, a wrong
  // signature, or an unknown optional header magic. Others put the import directory at 0x4FC,
  // where a 20-byte descriptor cannot fit before 0x500, or set a directory count of 1 that leaves
  // out the import entry.
  for (const Case& c : cases) {
    FakeImage image;
    image.Put32(c.at, c.value);
    EXPECT_TRUE(image.Slots("USER32.DLL").empty()) << c.what;
  }
  FakeImage image;
  // With its name out of range, the user32.DLL descriptor gives nothing, but the descriptor after
  // it is still read.
  image.Put32(0x214 + 12, 0x7FFFFFFF);  // the first USER32 name lies outside
  EXPECT_EQ(image.Slots("USER32.DLL"), (Slots{{0x440, 0xCCCC}}));
  // A four-byte slot at 0x4FE would end at 0x502, past the 0x500-byte image, so the remaining
  // USER32 descriptor yields nothing either.
  image.Put32(0x228 + 16, 0x4FE);  // slots running off the end
  EXPECT_TRUE(image.Slots("USER32.DLL").empty());
  // Fills 0x300 to the end with 'A', so the KERNEL32 name at 0x300 has no terminating zero inside
  // the image.
  std::memset(&image.bytes_[0x300], 'A', 0x200);  // a name without its end
  EXPECT_TRUE(image.Slots("KERNEL32.DLL").empty());
  // With only 0x30 readable bytes, the NT header offset at 0x3C cannot be read, so the size comes
  // back as 0.
  EXPECT_EQ(PeImageSize(image.bytes_.data(), 0x30), 0u);  // headers not readable
}

TEST(PeImports, PushOperand) {
  // 0x68 is the x86 push-immediate opcode, and its four operand bytes read little-endian give
  // 0x12345678; 0x90 before the same bytes is refused.
  const std::uint8_t push[] = {0x68, 0x78, 0x56, 0x34, 0x12};
  const std::uint8_t other[] = {0x90, 0x78, 0x56, 0x34, 0x12};
  std::uint32_t operand = 0;
  ASSERT_TRUE(ReadPushOperand(push, operand));
  EXPECT_EQ(operand, 0x12345678u);
  EXPECT_FALSE(ReadPushOperand(other, operand));
}

// Each name must resolve to the same id as its named constant. MENUBAR at 30 past the first system
// colour and IMAGEFILE5 at 4 past IMAGEFILE1 pin down the spacing of those runs.
TEST(PropertyIds, AgreeWithTheSchemaTables) {
  struct Case {
    const char* name;
    std::int32_t id;
  } cases[] = {
      {"CAPTIONFONT", kTmtCaptionFont},
      {"SMALLCAPTIONFONT", kTmtSmallCaptionFont},
      {"MENUFONT", kTmtMenuFont},
      {"STATUSFONT", kTmtStatusFont},
      {"SCROLLBARWIDTH", kTmtScrollBarWidth},
      {"SCROLLBARHEIGHT", kTmtScrollBarHeight},
      {"CAPTIONBARHEIGHT", kTmtCaptionBarHeight},
      {"SMCAPTIONBARHEIGHT", kTmtSmCaptionBarHeight},
      {"SCROLLBAR", kTmtFirstSysColour},
      {"MENUBAR", kTmtFirstSysColour + 30},
      {"TRANSPARENT", kTmtTransparent},
      {"BORDERONLY", kTmtBorderOnly},
      {"GLYPHTRANSPARENT", kTmtGlyphTransparent},
      {"IMAGECOUNT", kTmtImageCount},
      {"BORDERSIZE", kTmtBorderSize},
      {"TRUESIZESTRETCHMARK", kTmtTrueSizeStretchMark},
      {"IMAGEFILE", kTmtImageFile},
      {"IMAGEFILE1", kTmtImageFile1},
      {"IMAGEFILE5", kTmtImageFile1 + 4},
      {"GLYPHIMAGEFILE", kTmtGlyphImageFile},
      {"SIZINGMARGINS", kTmtSizingMargins},
      {"CONTENTMARGINS", kTmtContentMargins},
      {"BORDERCOLOR", kTmtBorderColor},
      {"FILLCOLOR", kTmtFillColor},
      {"TRANSPARENTCOLOR", kTmtTransparentColor},
      {"BGTYPE", kTmtBgType},
      {"SIZINGTYPE", kTmtSizingType},
      {"VALIGN", kTmtVAlign},
      {"IMAGELAYOUT", kTmtImageLayout},
      {"GLYPHTYPE", kTmtGlyphType},
      {"IMAGESELECTTYPE", kTmtImageSelectType},
  };
  for (const Case& c : cases) {
    const SkinPropertyInfo* info = FindSkinProperty(c.name);
    ASSERT_NE(info, nullptr) << c.name;
    EXPECT_EQ(info->id, c.id) << c.name;
  }
  EXPECT_EQ(LookupSkinEnumValue("BGTYPE", "NONE"), kBgNone);
  EXPECT_EQ(LookupSkinEnumValue("IMAGELAYOUT", "HORIZONTAL"), kLayoutHorizontal);
  EXPECT_EQ(LookupSkinEnumValue("SIZINGTYPE", "TILE"), kSizingTile);
  EXPECT_EQ(LookupSkinEnumValue("VALIGN", "BOTTOM"), kVAlignBottom);
  EXPECT_EQ(LookupSkinEnumValue("GLYPHTYPE", "IMAGEGLYPH"), kGlyphImage);
  EXPECT_EQ(LookupSkinEnumValue("IMAGESELECTTYPE", "SIZE"), kSelectSize);
  EXPECT_EQ(LookupSkinPart("SCROLLBAR", "ARROWBTN"), kScrollBarArrowButton);
  EXPECT_EQ(LookupSkinPart("SCROLLBAR", "SIZEBOX"), kScrollBarSizeBox);
  // FRAMELEFT and SMALLFRAMEBOTTOM are expected to be the first and last frame-side parts, which
  // bound the range of window frame sides.
  EXPECT_EQ(LookupSkinPart("WINDOW", "FRAMELEFT"), kWindowFirstFrameSide);
  EXPECT_EQ(LookupSkinPart("WINDOW", "SMALLFRAMEBOTTOM"), kWindowLastFrameSide);
  struct PartCase {
    const char* class_name;
    const char* part;
    int id;
  } parts[] = {
      {"SPIN", "UP", spin_part::kUp},
      {"SPIN", "DOWN", spin_part::kDown},
      {"SPIN", "UPHORZ", spin_part::kUpHorz},
      {"SPIN", "DOWNHORZ", spin_part::kDownHorz},
      {"TAB", "TABITEM", tab_part::kItem},
      {"TAB", "TABITEMLEFTEDGE", tab_part::kItemLeftEdge},
      {"TAB", "PANE", tab_part::kPane},
      {"TAB", "BODY", tab_part::kBody},
      {"TRACKBAR", "TRACK", track_bar_part::kTrack},
      {"TRACKBAR", "TRACKVERT", track_bar_part::kTrackVert},
      {"TRACKBAR", "THUMB", track_bar_part::kThumb},
      {"TRACKBAR", "THUMBBOTTOM", track_bar_part::kThumbBottom},
      {"TRACKBAR", "THUMBTOP", track_bar_part::kThumbTop},
      {"TRACKBAR", "THUMBVERT", track_bar_part::kThumbVert},
      {"TRACKBAR", "THUMBLEFT", track_bar_part::kThumbLeft},
      {"TRACKBAR", "THUMBRIGHT", track_bar_part::kThumbRight},
      {"TRACKBAR", "TICS", track_bar_part::kTics},
      {"TRACKBAR", "TICSVERT", track_bar_part::kTicsVert},
      {"HEADER", "HEADERITEM", header_part::kItem},
      {"HEADER", "HEADERSORTARROW", header_part::kSortArrow},
      {"PROGRESS", "BAR", progress_part::kBar},
      {"PROGRESS", "BARVERT", progress_part::kBarVert},
      {"PROGRESS", "CHUNK", progress_part::kChunk},
      {"PROGRESS", "CHUNKVERT", progress_part::kChunkVert},
      {"COMBOBOX", "DROPDOWNBUTTON", combo_part::kDropDownButton},
      {"BUTTON", "PUSHBUTTON", button_part::kPushButton},
      {"BUTTON", "RADIOBUTTON", button_part::kRadioButton},
      {"BUTTON", "CHECKBOX", button_part::kCheckBox},
      {"BUTTON", "GROUPBOX", button_part::kGroupBox},
      {"SCROLLBAR", "ARROWBTN", scroll_part::kArrowBtn},
      {"SCROLLBAR", "THUMBBTNHORZ", scroll_part::kThumbBtnHorz},
      {"SCROLLBAR", "THUMBBTNVERT", scroll_part::kThumbBtnVert},
      {"SCROLLBAR", "LOWERTRACKHORZ", scroll_part::kLowerTrackHorz},
      {"SCROLLBAR", "UPPERTRACKHORZ", scroll_part::kUpperTrackHorz},
      {"SCROLLBAR", "LOWERTRACKVERT", scroll_part::kLowerTrackVert},
      {"SCROLLBAR", "UPPERTRACKVERT", scroll_part::kUpperTrackVert},
      {"SCROLLBAR", "GRIPPERHORZ", scroll_part::kGripperHorz},
      {"SCROLLBAR", "GRIPPERVERT", scroll_part::kGripperVert},
      {"SCROLLBAR", "SIZEBOX", scroll_part::kSizeBox},
      {"WINDOW", "CAPTION", window_part::kCaption},
      {"WINDOW", "SMALLCAPTION", window_part::kSmallCaption},
      {"WINDOW", "FRAMELEFT", window_part::kFrameLeft},
      {"WINDOW", "FRAMERIGHT", window_part::kFrameRight},
      {"WINDOW", "FRAMEBOTTOM", window_part::kFrameBottom},
      {"WINDOW", "SMALLFRAMELEFT", window_part::kSmallFrameLeft},
      {"WINDOW", "SMALLFRAMERIGHT", window_part::kSmallFrameRight},
      {"WINDOW", "SMALLFRAMEBOTTOM", window_part::kSmallFrameBottom},
      {"WINDOW", "MINBUTTON", window_part::kMinButton},
      {"WINDOW", "MAXBUTTON", window_part::kMaxButton},
      {"WINDOW", "CLOSEBUTTON", window_part::kCloseButton},
      {"WINDOW", "SMALLCLOSEBUTTON", window_part::kSmallCloseButton},
      {"WINDOW", "RESTOREBUTTON", window_part::kRestoreButton},
      {"WINDOW", "HELPBUTTON", window_part::kHelpButton},
  };
  for (const PartCase& c : parts) {
    EXPECT_EQ(LookupSkinPart(c.class_name, c.part), c.id) << c.class_name << " " << c.part;
  }
  EXPECT_EQ(LookupSkinState("HEADERSORTARROW", "SORTEDUP"), sort_arrow_state::kSortedUp);
  EXPECT_EQ(LookupSkinState("HEADERSORTARROW", "SORTEDDOWN"), sort_arrow_state::kSortedDown);
  // Parts with a single state look up NORMAL as the shared kNormalState.
  EXPECT_EQ(LookupSkinState("TRACK", "NORMAL"), kNormalState);
  EXPECT_EQ(LookupSkinState("TICS", "NORMAL"), kNormalState);
  EXPECT_EQ(LookupSkinState("HEADERITEM", "NORMAL"), kNormalState);
  EXPECT_EQ(LookupSkinState("PUSHBUTTON", "NORMAL"), push_state::kNormal);
  EXPECT_EQ(LookupSkinState("PUSHBUTTON", "HOT"), push_state::kHot);
  EXPECT_EQ(LookupSkinState("PUSHBUTTON", "PRESSED"), push_state::kPressed);
  EXPECT_EQ(LookupSkinState("PUSHBUTTON", "DISABLED"), push_state::kDisabled);
  EXPECT_EQ(LookupSkinState("PUSHBUTTON", "DEFAULTED"), push_state::kDefaulted);
}

}  // namespace
}  // namespace blanquet
