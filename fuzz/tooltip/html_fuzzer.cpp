// Feeds arbitrary text to the HTML layout as a tip's text: the measure
// pass, the draw pass, a hover and an animation tick and the draw pass
// again, on a device of fixed metrics that knows a few images and strings.
// The first byte picks the maximum width (none, or 1 to 255 pixels).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tooltip/html_layout.h"

namespace {

blanquet::FixedHtmlDevice& Device() {
  using namespace blanquet;
  static FixedHtmlDevice device = [] {
    FixedHtmlDevice d;
    d.AddImage({ImageKind::kBitmap, ImageOrigin::kResource, 1, "", 0}, {40, 20});
    d.AddImage({ImageKind::kIcon, ImageOrigin::kResource, 1, "", 0}, {32, 32});
    d.AddImage({ImageKind::kStrip, ImageOrigin::kResource, 1, "", 0}, {64, 16});
    d.AddImage({ImageKind::kStrip, ImageOrigin::kFile, 0, "a", 0}, {1, 3000});
    d.AddString(1, "a string of the program");
    return d;
  }();
  return device;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace blanquet;
  if (size == 0) return 0;
  HtmlLayout layout;
  layout.SetMaxWidth(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  FixedHtmlDevice& device = Device();
  const Size measured = layout.Measure(device, text);
  const Rect area{0, 0, measured.cx - 1, measured.cy - 1};
  layout.Draw(device, area);
  layout.HoverAt(Point{measured.cx / 2, measured.cy / 2});
  layout.AdvanceAnimations();
  layout.Draw(device, Rect{3, 5, 3 + measured.cx / 2, 5 + measured.cy});
  return 0;
}
