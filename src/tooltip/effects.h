// The background effect codes of the draw manager, with the names the
// markup gives them.
#pragma once

#include <array>
#include <string_view>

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
