/*
 * Checks how ChooseSkinObject turns a window class name and style bits into the SkinObjectKind
 * that decides how a window is skinned, and how SkinDialogKind maps three of those kinds to
 * integer codes. The rows show that letter case matters for some class names and not for others,
 * that owner-drawn buttons and unrecognised controls get no skin object, and that unknown classes
 * fall back to a frame window.
 */
#include "skin/attach_table.h"

#include <gtest/gtest.h>

namespace blanquet {
namespace {

// Style bits used by the dialog rows; only both bits together turn a #32770 dialog into
// kChildDialog.
constexpr std::uint32_t kChild = 0x40000000;
constexpr std::uint32_t kDsControl = 0x400;

// The button rows keep the same class and change only the low style bits: 0x1 still skins, while
// 0xB and 0x1B are both treated as owner-drawn, so the check must isolate the button type from the
// other bits.
TEST(AttachTable, ObjectByClassAndStyle) {
  struct Case {
    const char* class_name;
    std::uint32_t style;
    SkinObjectKind kind;
  } cases[] = {
      {"tooltips_class32", 0, SkinObjectKind::kNone},
      {"#32768", 0, SkinObjectKind::kNone},
      {"TOOLTIPS_CLASS32", 0, SkinObjectKind::kFrameWindow},  // tooltips match exactly
      {"CTipWindow", 0x80000000, SkinObjectKind::kNone},      // the dialogs' balloon tip
      {"button", 0, SkinObjectKind::kButton},
      {"Button", 0x1, SkinObjectKind::kButton},  // a default push button
      {"Button", 0xB, SkinObjectKind::kNone},    // owner-drawn
      {"Button", 0x1B, SkinObjectKind::kNone},   // owner-drawn, with other bits
      {"ComboLBox", 0, SkinObjectKind::kListBox},
      {"listbox", 0, SkinObjectKind::kListBox},
      {"SysTreeView32", 0, SkinObjectKind::kTreeView},
      {"SysDateTimePick32", 0, SkinObjectKind::kEdit},
      {"msctls_progress32", 0, SkinObjectKind::kProgress},
      {"SysPager", 0, SkinObjectKind::kNone},
      {"#32770", 0, SkinObjectKind::kDialog},
      {"#32770", kDsControl, SkinObjectKind::kDialog},  // DS_CONTROL alone is not a child
      {"#32770", kDsControl | kChild, SkinObjectKind::kChildDialog},
      {"Static", 0, SkinObjectKind::kFrameWindow},
      {"BlanquetTestWindow", 0, SkinObjectKind::kFrameWindow},
  };
  for (const Case& c : cases) {
    // Streaming the class name and style makes a failure name the row that broke, since the loop
    // alone would not.
    EXPECT_EQ(ChooseSkinObject(c.class_name, c.style), c.kind) << c.class_name << " " << c.style;
  }
  // Only these three kinds are checked; the codes 1, 2 and 6 are what the dialog skinning receives
  // for each.
  EXPECT_EQ(SkinDialogKind(SkinObjectKind::kFrameWindow), 1);
  EXPECT_EQ(SkinDialogKind(SkinObjectKind::kDialog), 2);
  EXPECT_EQ(SkinDialogKind(SkinObjectKind::kChildDialog), 6);
}

}  // namespace
}  // namespace blanquet
