#include "skin/attach_table.h"

#include "skin/text_scan.h"

namespace blanquet {
namespace {

constexpr std::uint32_t kDsControl = 0x400;
constexpr std::uint32_t kWsChild = 0x40000000;
constexpr std::uint32_t kButtonTypeMask = 0xF;
constexpr std::uint32_t kOwnerDrawButton = 0xB;

struct ClassRow {
  std::string_view name;
  SkinObjectKind kind;
};

// Compared without regard to case. "#32770" and "Button" depend on the
// style and are decided in ChooseSkinObject.
constexpr ClassRow kClasses[] = {
    {"ComboBox", SkinObjectKind::kComboBox},
    {"ComboBoxEx32", SkinObjectKind::kComboBox},
    {"Edit", SkinObjectKind::kEdit},
    {"SysDateTimePick32", SkinObjectKind::kEdit},
    {"SysListView32", SkinObjectKind::kListView},
    {"SysHeader32", SkinObjectKind::kHeader},
    {"msctls_statusbar32", SkinObjectKind::kStatusBar},
    {"ListBox", SkinObjectKind::kListBox},
    {"ComboLBox", SkinObjectKind::kListBox},
    {"SysTreeView32", SkinObjectKind::kTreeView},
    {"ScrollBar", SkinObjectKind::kScrollBar},
    {"msctls_progress32", SkinObjectKind::kProgress},
    {"msctls_trackbar32", SkinObjectKind::kTrackBar},
    {"SysTabControl32", SkinObjectKind::kTabControl},
    {"MDIClient", SkinObjectKind::kMdiClient},
    {"msctls_updown32", SkinObjectKind::kSpin},
    {"ToolbarWindow32", SkinObjectKind::kToolBar},
    {"SysPager", SkinObjectKind::kNone},
};

}  // namespace

FrameKind SkinDialogKind(SkinObjectKind kind) {
  switch (kind) {
    case SkinObjectKind::kDialog:
      return kDialogFrame;
    case SkinObjectKind::kChildDialog:
      return kChildDialogFrame;
    default:
      return kWindowFrame;
  }
}

SkinObjectKind ChooseSkinObject(std::string_view class_name, std::uint32_t style) {
  // Tooltips and menus draw themselves over everything else; they are
  // matched exactly, as the system spells them. "CTipWindow" is the dialogs'
  // balloon tip, which shapes and composes every pixel of its window itself.
  if (class_name == "tooltips_class32" || class_name == "#32768" || class_name == "CTipWindow") {
    return SkinObjectKind::kNone;
  }
  if (class_name == "#32770") {
    const bool child_control = (style & kDsControl) != 0 && (style & kWsChild) != 0;
    return child_control ? SkinObjectKind::kChildDialog : SkinObjectKind::kDialog;
  }
  if (EqualsNoCase(class_name, "Button")) {
    return (style & kButtonTypeMask) == kOwnerDrawButton ? SkinObjectKind::kNone
                                                         : SkinObjectKind::kButton;
  }
  for (const ClassRow& row : kClasses) {
    if (EqualsNoCase(class_name, row.name)) return row.kind;
  }
  return SkinObjectKind::kFrameWindow;
}

}  // namespace blanquet
