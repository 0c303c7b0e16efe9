// The property identifiers (TMT numbers) and enumeration values that the
// skin's drawing code reads; its part numbers are in skin/part_ids.h. The
// schema tables hold the same numbers by name; a test checks the two agree.
#pragma once

#include <cstdint>

namespace blanquet {

// Fonts and metrics of class "SYSMETRICS".
constexpr std::int32_t kTmtCaptionFont = 801;
constexpr std::int32_t kTmtSmallCaptionFont = 802;
constexpr std::int32_t kTmtMenuFont = 803;
constexpr std::int32_t kTmtStatusFont = 804;
constexpr std::int32_t kTmtScrollBarWidth = 1202;
constexpr std::int32_t kTmtScrollBarHeight = 1203;
constexpr std::int32_t kTmtCaptionBarHeight = 1205;
constexpr std::int32_t kTmtSmCaptionBarHeight = 1207;
// System colour i is property kTmtFirstSysColour + i.
constexpr std::int32_t kTmtFirstSysColour = 1601;

constexpr std::int32_t kTmtTransparent = 2201;
constexpr std::int32_t kTmtBorderOnly = 2203;
constexpr std::int32_t kTmtGlyphTransparent = 2206;
constexpr std::int32_t kTmtImageCount = 2401;
constexpr std::int32_t kTmtBorderSize = 2403;
constexpr std::int32_t kTmtProgressChunkSize = 2411;
constexpr std::int32_t kTmtProgressSpaceSize = 2412;
constexpr std::int32_t kTmtTrueSizeStretchMark = 2419;
constexpr std::int32_t kTmtImageFile = 3001;
constexpr std::int32_t kTmtImageFile1 = 3002;  // IMAGEFILE1 to IMAGEFILE5 follow in order
constexpr std::int32_t kTmtStockImageFile = 3007;
constexpr std::int32_t kTmtGlyphImageFile = 3008;
constexpr std::int32_t kTmtSizingMargins = 3601;
constexpr std::int32_t kTmtContentMargins = 3602;
constexpr std::int32_t kTmtBorderColor = 3801;
constexpr std::int32_t kTmtFillColor = 3802;
constexpr std::int32_t kTmtTextColor = 3803;
constexpr std::int32_t kTmtTransparentColor = 3809;
constexpr std::int32_t kTmtBgType = 4001;
constexpr std::int32_t kTmtSizingType = 4004;
constexpr std::int32_t kTmtVAlign = 4007;
constexpr std::int32_t kTmtImageLayout = 4011;
constexpr std::int32_t kTmtGlyphType = 4012;
constexpr std::int32_t kTmtImageSelectType = 4013;

// Enumeration values, numbered as the schema's enumeration table.
enum SkinBgType { kBgImageFile = 0, kBgBorderFill = 1, kBgNone = 2 };
enum SkinImageLayout { kLayoutVertical = 0, kLayoutHorizontal = 1 };
enum SkinSizingType { kSizingTrueSize = 0, kSizingStretch = 1, kSizingTile = 2 };
enum SkinVAlign { kVAlignTop = 0, kVAlignCenter = 1, kVAlignBottom = 2 };
enum SkinGlyphType { kGlyphNone = 0, kGlyphImage = 1, kGlyphFont = 2 };
enum SkinImageSelectType { kSelectNone = 0, kSelectSize = 1, kSelectDpi = 2 };

}  // namespace blanquet
