// The procedural textures of the background effects 7..15, built as 8-bit
// palette images: a palette from the end colour through the middle colour
// to the begin colour, and one byte of arithmetic per pixel.
#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "tooltip/effects.h"
#include "tooltip/palette_dib.h"

namespace blanquet {

// The textures' random numbers, 0..32767. A new generator always yields
// the same sequence, so that a draw manager's pictures repeat.
class TextureRandom {
 public:
  explicit TextureRandom(std::uint32_t seed = 1) : state_(seed) {}
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_;
};

constexpr bool IsTextureEffect(int effect) { return effect >= 7 && effect <= 15; }

// Builds the texture of `texture`'s effect (7..15) of the given size into
// `dib`: palette, tint toward the begin colour, pixels. False, with nothing
// to paint, for an empty size or another effect.
bool BuildTexture(CPaletteDib& dib, const BackgroundFill& texture, int width, int height,
                  TextureRandom& random);

}  // namespace blanquet
