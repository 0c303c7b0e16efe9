// The background effect codes of the draw manager, with the names the
// markup gives them, and a fill by one of them with its colours.
#pragma once

#include <array>
#include <string_view>

#include "base/geometry.h"

namespace blanquet {

// Any code outside -1..15 fills with the begin colour.
enum BackgroundEffect : int {
  kEffectTransparent = -1,
  kEffectSolid = 0,
  kEffectHGradient = 1,
  kEffectVGradient = 2,
  kEffectHCGradient = 3,
  kEffectVCGradient = 4,
  kEffect3HGradient = 5,
  kEffect3VGradient = 6,
  kEffectNoise = 7,
  kEffectDiagShade = 8,
  kEffectHShade = 9,
  kEffectVShade = 10,
  kEffectHBump = 11,
  kEffectVBump = 12,
  kEffectSoftBump = 13,
  kEffectHardBump = 14,
  kEffectMetal = 15,
};

// An area filled by a background effect: the gradients run from the begin
// colour through the middle one to the end colour; the textures (7..15)
// take a palette of the three, `granularity` 0..255 as their noise
// amplitude and the palette tinted `tintPercent` toward the begin colour.
struct BackgroundFill {
  int effect = kEffectSolid;
  Colour begin = 0;
  Colour middle = 0;
  Colour end = 0;
  int granularity = 0;
  int tintPercent = 0;
};

struct BackgroundEffectName {
  std::string_view name;
  int code;
};

constexpr std::array<BackgroundEffectName, 17> kBackgroundEffectNames = {{
    {"transparent", kEffectTransparent},
    {"solid", kEffectSolid},
    {"hgradient", kEffectHGradient},
    {"vgradient", kEffectVGradient},
    {"hcgradient", kEffectHCGradient},
    {"vcgradient", kEffectVCGradient},
    {"3hgradient", kEffect3HGradient},
    {"3vgradient", kEffect3VGradient},
    {"noise", kEffectNoise},
    {"diagshade", kEffectDiagShade},
    {"hshade", kEffectHShade},
    {"vshade", kEffectVShade},
    {"hbump", kEffectHBump},
    {"vbump", kEffectVBump},
    {"softbump", kEffectSoftBump},
    {"hardbump", kEffectHardBump},
    {"metal", kEffectMetal},
}};

}  // namespace blanquet
