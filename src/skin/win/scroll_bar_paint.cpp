#include "skin/win/scroll_bar_paint.h"

#include "base/win/convert.h"
#include "skin/frame_geometry.h"
#include "skin/part_layout.h"
#include "skin/win/paint_buffer.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"

namespace blanquet {
namespace {

COLORREF ScrollBarColour(const SkinManager& manager) {
  const Colour c = manager.metrics().ColourOf(COLOR_SCROLLBAR);
  return c != kNoSkinColour ? c : ::GetSysColor(COLOR_SCROLLBAR);
}

// Calls `draw(element, rect, state)` for each element of the bar in
// painting order; a bar without a thumb is one track.
template <typename Draw>
void ForEachElement(const ScrollBarLayout& layout, const ScrollBarLook& look, Draw draw) {
  auto visit = [&](ScrollElement element, const Rect& rect) {
    if (rect.IsEmpty()) return;
    draw(element, rect, ScrollElementState(element, look.disabled, look.tracked, look.hot));
  };
  visit(ScrollElement::kFirstArrow, layout.first_arrow);
  visit(ScrollElement::kSecondArrow, layout.second_arrow);
  if (!layout.has_thumb) {
    visit(ScrollElement::kNone, layout.track);
    return;
  }
  visit(ScrollElement::kTrackBefore, layout.track_before);
  visit(ScrollElement::kTrackAfter, layout.track_after);
  visit(ScrollElement::kThumb, layout.thumb);
}

// Every element from the "SCROLLBAR" parts of the INI text.
class StandardPainter : public ScrollBarPainter {
 public:
  void Paint(SkinManager& manager, HDC dc, const ScrollBarLayout& layout,
             const ScrollBarLook& look) const override {
    SkinClass& cls = manager.GetClass("SCROLLBAR");
    // A part the skin cannot paint shows the bar's colour.
    FillSolidRect(dc, ToRECT(layout.bar), ScrollBarColour(manager));
    ForEachElement(layout, look, [&](ScrollElement element, const Rect& rect, int state) {
      const ScrollLook part = ScrollElementLook(element, layout.vertical, state);
      DrawPartBackground(cls, dc, part.part, part.state, ToRECT(rect));
      if (element != ScrollElement::kThumb) return;
      if (const int gripper = ThumbGripperPart(layout)) {
        DrawPartBackground(cls, dc, gripper, state, ToRECT(rect));
      }
    });
  }

  COLORREF SizeBoxColour(SkinManager&, HWND) const override { return ::GetSysColor(COLOR_BTNFACE); }
};

// The Office 2007 flavour: bitmaps of fixed names, whatever the INI says.
// Tracks rest on the light track and show the dark one while pressed;
// arrow buttons show a light back when hot and a dark one when pressed;
// glyphs and thumbs hold one cell per state.
class Office2007Painter : public ScrollBarPainter {
 public:
  void Paint(SkinManager& manager, HDC dc, const ScrollBarLayout& layout,
             const ScrollBarLook& look) const override {
    SkinClass& cls = manager.GetClass("SCROLLBAR");
    const bool v = layout.vertical;
    const SkinImage* light = cls.GetImage(v ? "OFFICE2007\\SCROLLTRACKVERTICALLIGHT.BMP"
                                            : "OFFICE2007\\SCROLLTRACKHORIZONTALLIGHT.BMP");
    const SkinImage* dark = cls.GetImage(v ? "OFFICE2007\\SCROLLTRACKVERTICALDARK.BMP"
                                           : "OFFICE2007\\SCROLLTRACKHORIZONTALDARK.BMP");
    const SkinImage* thumb = cls.GetImage(v ? "OFFICE2007\\SCROLLTHUMBVERTICAL.BMP"
                                            : "OFFICE2007\\SCROLLTHUMBHORIZONTAL.BMP");
    const SkinImage* glyphs = cls.GetImage("OFFICE2007\\SCROLLARROWGLYPHS.BMP");
    const SkinImage* arrow_light = cls.GetImage("OFFICE2007\\SCROLLARROWLIGHT.BMP");
    const SkinImage* arrow_dark = cls.GetImage("OFFICE2007\\SCROLLARROWDARK.BMP");

    FillSolidRect(dc, ToRECT(layout.bar), ScrollBarColour(manager));
    Stretch(dc, light, 1, 1, layout.bar, Rect{});
    ForEachElement(layout, look, [&](ScrollElement element, const Rect& rect, int state) {
      switch (element) {
        case ScrollElement::kFirstArrow:
        case ScrollElement::kSecondArrow: {
          if (state == kScrollHot) Stretch(dc, arrow_light, 1, 1, rect, Rect{});
          if (state == kScrollPressed) Stretch(dc, arrow_dark, 1, 1, rect, Rect{});
          const int cell = ScrollElementLook(element, v, state).state;
          Centre(dc, glyphs, 16, cell, rect);
          break;
        }
        case ScrollElement::kThumb: {
          const Rect margins = v ? Rect{0, 4, 0, 4} : Rect{4, 0, 4, 0};
          Stretch(dc, thumb, 4, state, rect, margins);
          break;
        }
        case ScrollElement::kTrackBefore:
        case ScrollElement::kTrackAfter:
        case ScrollElement::kNone:
          if (state == kScrollPressed) Stretch(dc, dark, 1, 1, rect, Rect{});
          break;
      }
    });
  }

  // The size box takes the frame's blue where it sits in the sizing corner
  // of the captioned window it belongs to, else a light grey.
  COLORREF SizeBoxColour(SkinManager& manager, HWND hwnd) const override {
    HWND owner = hwnd;
    while (owner != nullptr && (::GetWindowLongPtrA(owner, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) {
      if (!(::GetWindowLongPtrA(owner, GWL_STYLE) & WS_CHILD)) return kOutside;
      owner = ::GetParent(owner);
    }
    if (owner == nullptr) return kOutside;
    RECT window{}, client{};
    ::GetWindowRect(hwnd, &window);
    ::GetClientRect(owner, &client);
    POINT corner{client.right, client.bottom};
    ::ClientToScreen(owner, &corner);
    const SkinMetrics& m = manager.metrics();
    FrameMetrics edges;
    edges.cx_edge = m.cx_edge;
    edges.cy_edge = m.cy_edge;
    return CornerMeets(Point{window.right, window.bottom}, FromPOINT(corner), edges) ? kInCorner
                                                                                     : kOutside;
  }

 private:
  static constexpr COLORREF kInCorner = 0xCF9D79;
  static constexpr COLORREF kOutside = 0xF5F5F5;

  // Cell `state` of `count` stacked cells, stretched over `rect` with
  // `margins` kept.
  static void Stretch(HDC dc, const SkinImage* image, int count, int state, const Rect& rect,
                      const Rect& margins) {
    if (image == nullptr || rect.IsEmpty()) return;
    ImageDraw draw;
    draw.image = image;
    draw.src = ImageCell(image->size(), count, true, state);
    draw.dst = rect;
    draw.margins = margins;
    draw.alpha = image->has_alpha();
    DrawImage(dc, draw);
  }

  // Cell `state` at its own size in the middle of `rect`.
  static void Centre(HDC dc, const SkinImage* image, int count, int state, const Rect& rect) {
    if (image == nullptr) return;
    const Rect cell = ImageCell(image->size(), count, true, state);
    const int x = rect.left + (rect.Width() - cell.Width()) / 2;
    const int y = rect.top + (rect.Height() - cell.Height()) / 2;
    ImageDraw draw;
    draw.image = image;
    draw.src = cell;
    draw.dst = Rect{x, y, x + cell.Width(), y + cell.Height()};
    draw.alpha = image->has_alpha();
    DrawImage(dc, draw);
  }
};

}  // namespace

const ScrollBarPainter& ScrollBarPainterFor(const SkinManager& manager) {
  static const StandardPainter standard;
  static const Office2007Painter office;
  const SkinSchema* schema = manager.schema();
  return schema != nullptr && schema->flavour() == SkinFlavour::kOffice2007
             ? static_cast<const ScrollBarPainter&>(office)
             : standard;
}

void PaintScrollBar(SkinManager& manager, HDC dc, const ScrollBarLayout& layout,
                    const ScrollBarLook& look) {
  if (layout.bar.IsEmpty()) return;
  PaintBuffer buffer(dc, ToRECT(layout.bar));
  ScrollBarPainterFor(manager).Paint(manager, buffer.Get(), layout, look);
  buffer.Finish();
}

}  // namespace blanquet
