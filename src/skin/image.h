// A bitmap of the skin as the platform holds it, with its size and whether
// it carries usable per-pixel alpha. It owns the bitmap: the deleter given
// at construction releases it when the image is destroyed.
#pragma once

#include <utility>

#include "base/geometry.h"

namespace blanquet {

class SkinImage {
 public:
  using Handle = void*;
  using Deleter = void (*)(Handle);

  SkinImage(Handle handle, Deleter deleter, Size size, bool has_alpha)
      : handle_(handle), deleter_(deleter), size_(size), has_alpha_(has_alpha) {}
  ~SkinImage() {
    if (handle_ != nullptr && deleter_ != nullptr) deleter_(handle_);
  }
  SkinImage(const SkinImage&) = delete;
  SkinImage& operator=(const SkinImage&) = delete;

  Handle handle() const { return handle_; }
  Size size() const { return size_; }
  bool has_alpha() const { return has_alpha_; }

 private:
  Handle handle_;
  Deleter deleter_;
  Size size_;
  bool has_alpha_;
};

}  // namespace blanquet
