// Draws every class, part and state of a skin file into one bitmap, read
// through the skin's own loader (SkinResourceFile, SkinSchema, SkinClass,
// SkinImage), with a window and a few controls composed from the parts
// below the table:
//
//   skin-sheet SKINFILE OUT.bmp [INI-NAME]
//
// Convert with ImageMagick to look at it: convert OUT.bmp sheet.png.
// Every part is painted by the program's own part renderer
// (skin/win/part_render.h), so the sheet shows what the program draws.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/mul_div.h"
#include "skin/schema_tables.h"
#include "skin/win/loaded_skin.h"

// The property numbers (TMT_*) of the toolchain's visual-styles header.
#include <vssym32.h>

#include "base/win/gdi.h"
#include "skin/win/part_render.h"
#include "skin/win/screen.h"
#include "skin/win/skin_bitmap.h"

namespace blanquet {
namespace {

// A row of the sheet: one class and part, and how many states it has.
struct Row {
  // Type name passed to GetClass.
  std::string class_name;
  // Empty for the class's own row, which uses part 0.
  std::string part_name;
  // Index in the class-parts table plus one, or 0 for the class itself.
  int part;
  // The number of cells drawn, states 1..states.
  int states;
  Size cell;
};

// Linear search of the state-set table by name. It returns 0 when no set matches, so the callers'
// max with 1 still gives at least one cell.
int StateCount(std::string_view set) {
  const SkinTableView sets = SkinStateSets();
  for (int i = 0; i < sets.count; ++i) {
    if (sets.lists[i].name == set) return sets.lists[i].count;
  }
  return 0;
}

// Whether the skin has a section of its own for class/part (not only a
// value reached through fallbacks).
bool HasOwnSection(const SkinSchema& schema, std::uint32_t hash, int part) {
  // Checks both the image file and the background type property. A result pointer equal to the
  // GLOBALS entry, or for a part to the class's part-0 entry, counts as inherited, not as the
  // part's own section.
  for (int id : {TMT_IMAGEFILE, TMT_BGTYPE}) {
    const SkinPropertyValue* own = schema.FindValue(hash, part, 0, id);
    const SkinPropertyValue* global = schema.FindValue(SkinClassHash("GLOBALS"), 0, 0, id);
    const SkinPropertyValue* cls = part ? schema.FindValue(hash, 0, 0, id) : nullptr;
    if (own != nullptr && own != global && own != cls) return true;
  }
  return false;
}

Size CellFor(SkinClass& cls, int part, const std::string& part_name) {
  // Default cell 48 x 22. When PartSize reports a state-1 size, that size is used, widened to 44
  // or 22 when the part has horizontal or vertical sizing margins.
  Size s{48, 22};
  if (PartSize(cls, part, 1, s)) {
    const Rect m = cls.GetRect(part, 1, TMT_SIZINGMARGINS, Rect{});
    if (m.left + m.right > 0) s.cx = std::max(s.cx, 44);
    if (m.top + m.bottom > 0) s.cy = std::max(s.cy, 22);
  }
  // The name rules run in order, and a later match wins. A WINDOW part whose name has both CAPTION
  // and BUTTON ends up 22 x 22.
  if (part_name.find("CAPTION") != std::string::npos) s = Size{120, 28};
  if (part_name == "FRAMELEFT" || part_name == "FRAMERIGHT" || part_name == "SMALLFRAMELEFT" ||
      part_name == "SMALLFRAMERIGHT") {
    s = Size{5, 28};
  }
  if (part_name == "FRAMEBOTTOM" || part_name == "SMALLFRAMEBOTTOM") s = Size{60, 5};
  if (part_name.find("BUTTON") != std::string::npos && cls.name() == "WINDOW") s = Size{22, 22};
  if (cls.name() == "SPIN") s = Size{17, 12};
  if (part_name == "TRACK") s = Size{60, 4};
  if (part_name == "TRACKVERT") s = Size{4, 30};
  return s;
}

// For each listed class, adds a row for the class itself when it has its own section. It then adds
// one row per part in the class-parts entry named after the class, skipping inherited parts.
std::vector<Row> SheetRows(LoadedSkin& skin) {
  const char* classes[] = {"WINDOW", "BUTTON",  "SCROLLBAR", "PROGRESS", "COMBOBOX",
                           "EDIT",   "LISTBOX", "LISTVIEW",  "TREEVIEW", "HEADER",
                           "TAB",    "SPIN",    "TRACKBAR",  "TOOLTIP"};
  const SkinSchema& schema = *skin.LoadedSchema();
  const SkinTableView parts = SkinClassParts();
  std::vector<Row> rows;
  for (const char* name : classes) {
    SkinClass& cls = skin.GetClass(name);
    if (HasOwnSection(schema, cls.hash(), 0)) {
      // The cell count is the largest of 1, the state-set size for that name, and the image count
      // property. A 4-state set with an image count of 8 gives 8 cells.
      const int states = std::max({1, StateCount(name), cls.GetInt(0, 1, TMT_IMAGECOUNT, 1)});
      rows.push_back({name, "", 0, states, CellFor(cls, 0, "")});
    }
    for (int i = 0; i < parts.count; ++i) {
      if (parts.lists[i].name != name) continue;
      for (int p = 0; p < parts.lists[i].count; ++p) {
        const std::string part_name(parts.lists[i].entries[p]);
        if (!HasOwnSection(schema, cls.hash(), p + 1)) continue;
        const int states =
            std::max({1, StateCount(part_name), cls.GetInt(p + 1, 1, TMT_IMAGECOUNT, 1)});
        rows.push_back({name, part_name, p + 1, states, CellFor(cls, p + 1, part_name)});
      }
    }
  }
  return rows;
}

// Transparent background mode, so text sits on whatever was drawn beneath it.
void Text(HDC dc, int x, int y, const std::string& text, Colour colour) {
  ::SetTextColor(dc, colour);
  ::SetBkMode(dc, TRANSPARENT);
  ::TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// A small window and controls composed from the parts, at their real sizes.
int DrawSample(LoadedSkin& skin, HDC dc, int x0, int y0, HFONT font, HFONT caption_font) {
  // Draws two 340 x 190 windows side by side, the active one (state 1) first, then the inactive
  // one (state 2). Each has a 28-pixel caption and 3-pixel borders. Returns the bottom edge for
  // the caller.
  SkinClass& window = skin.GetClass("WINDOW");
  SkinClass& button = skin.GetClass("BUTTON");
  SkinClass& progress = skin.GetClass("PROGRESS");
  SkinClass& scroll = skin.GetClass("SCROLLBAR");
  SkinClass& combo = skin.GetClass("COMBOBOX");
  SkinClass& edit = skin.GetClass("EDIT");
  const Colour face = window.GetColor(0, 0, TMT_BTNFACE, Rgb(240, 240, 240));
  int x = x0;
  for (int active = 1; active <= 2; ++active) {
    const int w = 340, h = 190, t = 28, n = 3;
    RECT frame{x, y0, x + w, y0 + h};
    // The client face is filled first, then the frame parts are drawn into the left, right and
    // bottom strips and the caption band.
    FillSolidRect(dc, RECT{x + n, y0 + t, x + w - n, y0 + h - n}, face);
    DrawPartBackground(window, dc, 7, active, RECT{x, y0 + t, x + n, y0 + h - n});
    DrawPartBackground(window, dc, 8, active, RECT{x + w - n, y0 + t, x + w, y0 + h - n});
    DrawPartBackground(window, dc, 9, active, RECT{x, y0 + h - n, x + w, y0 + h});
    DrawPartBackground(window, dc, 1, active, RECT{x, y0, x + w, y0 + t});
    SelectionGuard f(dc, caption_font);
    Text(dc, x + 10, y0 + 7, active == 1 ? "Kestrelle Data Sanitizer" : "Inactive window",
         window.GetColor(1, active, TMT_TEXTCOLOR, 0));
    const int bw = 20, by = y0 + 4;
    // Three 20-pixel buttons are placed right to left from 2 pixels inside the right border, 2
    // pixels apart. The inactive window adds 4 to each state, reaching its frames 5-8.
    int bx = frame.right - n - 2 - bw;
    for (int part : {18, 17, 15}) {
      DrawPartBackground(window, dc, part, (part == 18 ? 2 : 1) + (active - 1) * 4,
                         RECT{bx, by, bx + bw, by + bw});
      bx -= bw + 2;
    }
    SelectionGuard g(dc, font);
    const int cx = x + n + 12, cy = y0 + t + 12;
    // Push buttons: normal, default, disabled.
    const char* labels[] = {"&Next >", "Erase", "Stop"};
    // Indexed with `labels`, so each button gets its own state.
    const int states[] = {1, 5, 4};
    for (int i = 0; i < 3; ++i) {
      RECT b{cx + i * 82, cy, cx + i * 82 + 75, cy + 23};
      DrawPartBackground(button, dc, 1, states[i], b);
      ::SetTextColor(dc, button.GetColor(1, states[i], TMT_TEXTCOLOR, 0));
      ::DrawTextA(dc, labels[i], -1, &b, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Radio buttons and a check box.
    const char* options[] = {"Zero fill, one pass", "Random data, three passes"};
    for (int i = 0; i < 2; ++i) {
      // The first radio is drawn in state 5, the second in state 1.
      DrawPartBackground(button, dc, 2, i == 0 ? 5 : 1,
                         RECT{cx, cy + 34 + i * 20, cx + 13, cy + 47 + i * 20});
      Text(dc, cx + 18, cy + 34 + i * 20, options[i], 0x292319);
    }
    DrawPartBackground(button, dc, 3, 5, RECT{cx + 190, cy + 34, cx + 203, cy + 47});
    Text(dc, cx + 208, cy + 34, "Verify", 0x292319);
    // Combo box and edit field.
    RECT cb{cx, cy + 78, cx + 150, cy + 99};
    // White goes under the combo frame so that any transparent interior reads as a white field.
    FillSolidRect(dc, cb, 0xFFFFFF);
    DrawPartBackground(combo, dc, 0, 1, cb);
    DrawPartBackground(combo, dc, 1, 1, RECT{cb.right - 17, cb.top, cb.right, cb.bottom});
    Text(dc, cb.left + 5, cb.top + 4, "PHYSICALDRIVE1", 0x292319);
    RECT ed{cx + 160, cy + 78, cx + 300, cy + 99};
    DrawPartBackground(edit, dc, 0, 0, ed);
    Text(dc, ed.left + 5, ed.top + 4, "42 %", 0x292319);
    // Progress bar at 60 %.
    RECT pb{cx, cy + 110, cx + 300, cy + 128};
    FillSolidRect(dc, pb, face);
    DrawPartBackground(progress, dc, 1, 0, pb);
    // The chunk spans 60 % of the bar minus 4 pixels of padding per side: 292·60/100 = 175.2, so
    // 175 pixels.
    const int len = MulDiv(300 - 8, 60, 100);
    DrawPartBackground(progress, dc, 3, 0,
                       RECT{pb.left + 4, pb.top + 3, pb.left + 4 + len, pb.bottom - 3});
    // A vertical scroll bar at the right of the client area.
    const int sx = x + w - n - 17, sy = y0 + t;
    const int sh = h - t - n;
    DrawPartBackground(scroll, dc, 1, 1, RECT{sx, sy, sx + 17, sy + 17});
    DrawPartBackground(scroll, dc, 6, 1, RECT{sx, sy + 17, sx + 17, sy + 40});
    DrawPartBackground(scroll, dc, 3, active == 1 ? 2 : 1, RECT{sx, sy + 40, sx + 17, sy + 90});
    DrawPartBackground(scroll, dc, 9, active == 1 ? 2 : 1, RECT{sx, sy + 40, sx + 17, sy + 90});
    DrawPartBackground(scroll, dc, 7, 1, RECT{sx, sy + 90, sx + 17, sy + sh - 17});
    DrawPartBackground(scroll, dc, 1, 5, RECT{sx, sy + sh - 17, sx + 17, sy + sh});
    x += w + 24;
  }
  // Always reports 190 rows, the same height Run reserves below the table.
  return y0 + 190;
}

bool WriteBmp(const char* path, const void* bits, int w, int h) {
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof(info);
  info.biWidth = w;
  // A negative height marks a top-down DIB, matching the layout of the section created in Run, so
  // its bits can be written as they are.
  info.biHeight = -h;
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  const DWORD bytes = static_cast<DWORD>(w * h * 4);
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + bytes;
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return false;
  bool ok = std::fwrite(&file, sizeof(file), 1, out) == 1 &&
            std::fwrite(&info, sizeof(info), 1, out) == 1 && std::fwrite(bits, bytes, 1, out) == 1;
  // The fclose result is joined in, so a failed final flush also fails the write.
  ok = std::fclose(out) == 0 && ok;
  return ok;
}

// Exits with 2 on bad usage and 1 on load, GDI or write failure. It exits with 3 when any cell had
// no image and 0 otherwise.
int Run(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: skin-sheet SKINFILE OUT.bmp [INI-NAME]\n");
    return 2;
  }
  LoadedSkin skin;
  // Without a third argument an empty INI name is passed.
  if (!skin.Load(argv[1], argc > 3 ? argv[3] : "")) {
    std::fprintf(stderr, "skin-sheet: cannot load %s\n", argv[1]);
    return 1;
  }
  const std::vector<Row> rows = SheetRows(skin);
  const int label_width = 190, gap = 6;
  int width = 760, height = 16;
  for (const Row& row : rows) {
    // Width covers the label column, the widest row and a 16-pixel margin. A row of 8 states at 48
    // pixels needs 190 + 8·54 + 16 = 638, so 760 stays.
    width = std::max(width, label_width + row.states * (row.cell.cx + gap) + 16);
    // Each row is at least 14 pixels tall, so its label fits even when its cells are smaller.
    height += std::max(row.cell.cy, 14) + gap;
  }
  const int sample_top = height + 12;
  height = sample_top + 190 + 16;

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueGdiObject canvas(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  // Both the DIB section and the memory DC must exist before anything is selected or drawn.
  if (!canvas || !dc) return 1;
  SelectionGuard selected(dc.Get(), canvas.Get());

  SkinClass& sys = skin.GetClass("SYSMETRICS");
  const Colour face = sys.GetColor(0, 0, TMT_BTNFACE, Rgb(240, 240, 240));
  FillSolidRect(dc.Get(), RECT{0, 0, width, height}, face);
  SkinLogFont menu_font, caption_font;
  // Both fonts are read from the SYSMETRICS class.
  skin.LoadedSchema()->GetFont(sys.hash(), 0, 0, TMT_MENUFONT, menu_font);
  skin.LoadedSchema()->GetFont(sys.hash(), 0, 0, TMT_CAPTIONFONT, caption_font);
  LOGFONTA lf = ToLOGFONTA(menu_font);
  UniqueGdiObject font(::CreateFontIndirectA(&lf));
  lf = ToLOGFONTA(caption_font);
  UniqueGdiObject bold(::CreateFontIndirectA(&lf));
  SelectionGuard font_selected(dc.Get(), font.Get());

  int y = 12;
  int missing = 0;
  for (const Row& row : rows) {
    SkinClass& cls = skin.GetClass(row.class_name);
    const int h = std::max(row.cell.cy, 14);
    // Centres a label of about 13 pixels in the row height.
    Text(dc.Get(), 12, y + (h - 13) / 2,
         row.class_name + (row.part_name.empty() ? "" : "." + row.part_name), 0x5A5047);
    int x = label_width;
    for (int state = 1; state <= row.states; ++state) {
      RECT cell{x, y + (h - row.cell.cy) / 2, x + row.cell.cx,
                y + (h - row.cell.cy) / 2 + row.cell.cy};
      // Caption buttons are seen on their caption: active for states 1-4.
      if (row.class_name == "WINDOW" && row.part_name.find("BUTTON") != std::string::npos) {
        RECT back{cell.left - 2, cell.top - 3, cell.right + 2, cell.bottom + 3};
        DrawPartBackground(cls, dc.Get(), 1, state <= 4 ? 1 : 2, back);
      }
      // A cell the renderer cannot draw is filled magenta and counted, which makes Run return 3.
      if (!DrawPartBackground(cls, dc.Get(), row.part, state, cell)) {
        ++missing;
        FillSolidRect(dc.Get(), cell, Rgb(255, 0, 255));
      }
      x += row.cell.cx + gap;
    }
    y += h + gap;
  }
  DrawSample(skin, dc.Get(), 12, sample_top, static_cast<HFONT>(font.Get()),
             static_cast<HFONT>(bold.Get()));
  ::GdiFlush();
  auto* px = static_cast<std::uint8_t*>(bits);
  // Sets every pixel's alpha byte to 255, so the written bitmap is opaque whatever the drawing
  // left in that byte.
  for (int i = 0; i < width * height; ++i) px[4 * i + 3] = 255;
  if (!WriteBmp(argv[2], bits, width, height)) return 1;
  std::printf("%d rows, %d cells without an image\n", static_cast<int>(rows.size()), missing);
  return missing == 0 ? 0 : 3;
}

}  // namespace
}  // namespace blanquet

// Exit status comes straight from Run.
int main(int argc, char** argv) { return blanquet::Run(argc, argv); }
