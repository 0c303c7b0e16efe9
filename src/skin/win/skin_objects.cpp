/*
 * Creates the skin object for one attach-table kind with new. The frame window, dialog and child
 * dialog kinds share one class, told apart by SkinDialogKind(kind), and every other kind has its
 * own control class. The caller owns the result, whose reference count starts at zero.
 */
#include "skin/win/skin_objects.h"

#include "skin/win/controls.h"
#include "skin/win/frame_window.h"

namespace blanquet {

SkinWindow* CreateSkinObject(SkinObjectKind kind) {
  switch (kind) {
    case SkinObjectKind::kNone:
      return nullptr;
    case SkinObjectKind::kFrameWindow:
    case SkinObjectKind::kDialog:
    case SkinObjectKind::kChildDialog:
      return new SkinFrameWindow(SkinDialogKind(kind));
    case SkinObjectKind::kButton:
      return new SkinButton;
    case SkinObjectKind::kComboBox:
      return new SkinComboBox;
    case SkinObjectKind::kEdit:
      return new SkinEdit;
    case SkinObjectKind::kListView:
      return new SkinListView;
    case SkinObjectKind::kHeader:
      return new SkinHeader;
    case SkinObjectKind::kStatusBar:
      return new SkinStatusBar;
    case SkinObjectKind::kListBox:
      return new SkinListBox;
    case SkinObjectKind::kTreeView:
      return new SkinTreeView;
    case SkinObjectKind::kScrollBar:
      return new SkinScrollBar;
    case SkinObjectKind::kProgress:
      return new SkinProgress;
    case SkinObjectKind::kTrackBar:
      return new SkinTrackBar;
    case SkinObjectKind::kTabControl:
      return new SkinTabControl;
    case SkinObjectKind::kMdiClient:
      return new SkinMdiClient;
    case SkinObjectKind::kSpin:
      return new SkinSpin;
    case SkinObjectKind::kToolBar:
      return new SkinToolBar;
  }
  // Reached only for a value that matches no enumerator, which an enum class can still hold after
  // a cast; such a value gets no object, as kNone does.
  return nullptr;
}

}  // namespace blanquet
