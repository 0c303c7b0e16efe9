/*
 * Builds and tears down a test gallery of Win32 controls and records the notifications they send.
 * Create makes the gallery dialog under GalleryProc and fills its controls. It then adds a tab
 * page, tool bar and MDI client, placed from the rectangles of dialog items, and a top-level popup
 * under PopupProc placed below the dialog. Both procedures reach the caller's Notes vector through
 * a window property, set at WM_INITDIALOG or right after creation and removed at WM_NCDESTROY, and
 * append one Note per scroll, command or system command. Destroy takes the windows down, and Pump
 * drains the queue so pending messages get handled.
 */
#include "tests/skin/win/gallery/gallery.h"

// After windows.h (through gallery.h), whose types it uses.
#include <commctrl.h>

namespace blanquet::gallery {
namespace {

constexpr char kPopupClass[] = "SkinGalleryPopup";
// Property name under which both window kinds keep the caller's Notes pointer; the vector stays
// owned by the caller.
constexpr char kNotesProperty[] = "SkinGallery.Notes";

// Returns null before the property is set or after WM_NCDESTROY removed it, so callers must check.
Notes* NotesOf(HWND hwnd) { return static_cast<Notes*>(::GetPropA(hwnd, kNotesProperty)); }

// Records one scroll message before any position change, so the tracked position is the one at the
// time of the message.
void NoteScroll(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Notes* notes = NotesOf(hwnd);
  if (notes == nullptr) return;
  HWND control = reinterpret_cast<HWND>(lParam);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  // A non-null lParam is the handle of a scroll bar control, read with SB_CTL; otherwise the
  // message is about the window's own vertical or horizontal bar.
  const int bar = control != nullptr ? SB_CTL : (message == WM_VSCROLL ? SB_VERT : SB_HORZ);
  ::GetScrollInfo(control != nullptr ? control : hwnd, bar, &info);
  // The request is LOWORD(wParam), and HIWORD is read as a signed 16-bit position; nTrackPos adds
  // the full 32-bit tracked value.
  notes->push_back(Note{message, LOWORD(wParam), control ? ::GetDlgCtrlID(control) : 0,
                        static_cast<short>(HIWORD(wParam)), info.nTrackPos});
}

// The popup scrolls by setting its own bars, as a window of its kind does.
LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
      NoteScroll(hwnd, message, wParam, lParam);
      // Moves the bar itself, since DefWindowProcA does not scroll a window's own bars.
      const int bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_ALL;
      ::GetScrollInfo(hwnd, bar, &info);
      int pos = info.nPos;
      switch (LOWORD(wParam)) {
        case SB_LINEUP:
          pos -= 1;
          break;
        case SB_LINEDOWN:
          pos += 1;
          break;
        case SB_PAGEUP:
          // With nPage 20 from MakePopup, a page down from 0 asks for 20; SetScrollInfo clamps to
          // 0..80 (nMax 99 - nPage 20 + 1), so a line up from 0 stays at 0.
          pos -= static_cast<int>(info.nPage);
          break;
        case SB_PAGEDOWN:
          pos += static_cast<int>(info.nPage);
          break;
        case SB_THUMBTRACK:
          pos = info.nTrackPos;
          break;
        // SB_THUMBPOSITION, SB_ENDSCROLL, SB_TOP and the like leave the position unchanged.
        default:
          break;
      }
      info.fMask = SIF_POS;
      info.nPos = pos;
      ::SetScrollInfo(hwnd, bar, &info, TRUE);
      return 0;
    }
    case WM_SYSCOMMAND:
      // The low four bits of a WM_SYSCOMMAND wParam are used by the system, so they are masked off
      // both here and in the SC_CLOSE test.
      if (Notes* notes = NotesOf(hwnd)) {
        notes->push_back(Note{message, static_cast<int>(wParam & 0xFFF0), 0, 0, 0});
      }
      // Returning before DefWindowProcA keeps the popup open on a close request; every other
      // command falls through to default handling.
      if ((wParam & 0xFFF0) == SC_CLOSE) return 0;  // the test closes it
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      RECT client;
      ::GetClientRect(hwnd, &client);
      ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCDESTROY:
      ::RemovePropA(hwnd, kNotesProperty);
      break;
  }
  return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM) {
  // TRUE at WM_INITDIALOG lets the dialog manager set the default focus; everything else goes to
  // default dialog handling.
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

INT_PTR CALLBACK GalleryProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ::SetPropA(hwnd, kNotesProperty, reinterpret_cast<HANDLE>(lParam));
      return TRUE;
    case WM_COMMAND:
      if (Notes* notes = NotesOf(hwnd)) {
        // Stores the notification code in code and the control id in id, the two fields that, with
        // message, Note's operator== compares.
        notes->push_back(Note{message, HIWORD(wParam), LOWORD(wParam), 0, 0});
      }
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
      NoteScroll(hwnd, message, wParam, lParam);
      return TRUE;
    case WM_DRAWITEM: {
      // The owner-drawn button, which the skin leaves to its owner.
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      RECT r = item->rcItem;
      ::FillRect(item->hDC, &r, ::GetSysColorBrush(COLOR_WINDOW));
      ::FrameRect(item->hDC, &r, ::GetSysColorBrush(COLOR_WINDOWTEXT));
      ::SetBkMode(item->hDC, TRANSPARENT);
      ::DrawTextA(item->hDC, "Owner", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      // TRUE tells the dialog manager the item was drawn.
      return TRUE;
    }
    case WM_NCDESTROY:
      ::RemovePropA(hwnd, kNotesProperty);
      return FALSE;
  }
  return FALSE;
}

void Fill(HWND dialog) {
  auto item = [dialog](int id) { return ::GetDlgItem(dialog, id); };
  ::SendMessageA(item(IDC_PROGRESS), PBM_SETRANGE32, 0, 100);
  ::SendMessageA(item(IDC_PROGRESS), PBM_SETPOS, 50, 0);
  ::CheckRadioButton(dialog, IDC_RADIO_FIRST, IDC_RADIO_SECOND, IDC_RADIO_FIRST);
  ::SendMessageA(item(IDC_CHECK), BM_SETCHECK, BST_CHECKED, 0);
  ::SendMessageA(item(IDC_THREE_STATE), BM_SETCHECK, BST_INDETERMINATE, 0);
  // The three combo styles each get the same three strings, with the first one selected.
  for (int id : {IDC_COMBO_SIMPLE, IDC_COMBO_DROPDOWN, IDC_COMBO_LIST}) {
    for (const char* text : {"Zero fill", "Random data", "Three passes"}) {
      ::SendMessageA(item(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    ::SendMessageA(item(id), CB_SETCURSEL, 0, 0);
  }
  COMBOBOXEXITEMA ex{};
  ex.mask = CBEIF_TEXT;
  // An index of -1 appends the item at the end of the ComboBoxEx list.
  ex.iItem = -1;
  ex.pszText = const_cast<char*>("Drive K:");
  ::SendMessageA(item(IDC_COMBO_EX), CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&ex));
  ::SendMessageA(item(IDC_COMBO_EX), CB_SETCURSEL, 0, 0);
  ::SetWindowTextA(item(IDC_EDIT), "An edit field");
  for (int i = 1; i <= 12; ++i) {
    const std::string text = "List item " + std::to_string(i);
    ::SendMessageA(item(IDC_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  HWND tree = item(IDC_TREE);
  TVINSERTSTRUCTA insert{};
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  // Two roots, each with children "Drive 0" to "Drive 5", expanded so the children show.
  for (const char* root : {"Physical Drives", "Logical Drives"}) {
    // Reset for each root, because the inner loop left hParent pointing at the previous root.
    insert.hParent = TVI_ROOT;
    insert.item.pszText = const_cast<char*>(root);
    HTREEITEM parent = reinterpret_cast<HTREEITEM>(
        ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    for (int i = 0; i < 6; ++i) {
      const std::string text = "Drive " + std::to_string(i);
      insert.hParent = parent;
      insert.item.pszText = const_cast<char*>(text.c_str());
      ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    }
    ::SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
  }
  HWND list_view = item(IDC_LIST_VIEW);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = 80;
  // Both columns share the width 80; only the first column gets row text below.
  column.pszText = const_cast<char*>("Name");
  ::SendMessageA(list_view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  column.pszText = const_cast<char*>("Size");
  ::SendMessageA(list_view, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
  for (int i = 0; i < 8; ++i) {
    const std::string text = "Row " + std::to_string(i);
    LVITEMA row{};
    row.mask = LVIF_TEXT;
    row.iItem = i;
    row.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list_view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));
  }
  HWND header = item(IDC_HEADER);
  HDITEMA head{};
  head.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
  head.cxy = 60;
  head.fmt = HDF_LEFT | HDF_SORTUP;
  head.pszText = const_cast<char*>("Header");
  ::SendMessageA(header, HDM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&head));
  // Range 0..99 with a page of 20 and position 30 (nMax, nPage, nPos in order), so the thumb can
  // go from 0 to 80.
  SCROLLINFO bar{sizeof(SCROLLINFO), SIF_ALL, 0, 99, 20, 30, 0};
  ::SetScrollInfo(item(IDC_HSCROLL), SB_CTL, &bar, TRUE);
  ::SetScrollInfo(item(IDC_VSCROLL), SB_CTL, &bar, TRUE);
  ::SendMessageA(item(IDC_SPIN), UDM_SETRANGE32, 0, 99);
  ::SendMessageA(item(IDC_SPIN), UDM_SETPOS32, 0, 7);
  ::SendMessageA(item(IDC_TRACKBAR), TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  ::SendMessageA(item(IDC_TRACKBAR), TBM_SETPOS, TRUE, 4);
  HWND tab = item(IDC_TAB);
  TCITEMA page{};
  page.mask = TCIF_TEXT;
  page.pszText = const_cast<char*>("Page");
  ::SendMessageA(tab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&page));
  page.pszText = const_cast<char*>("Other");
  ::SendMessageA(tab, TCM_INSERTITEMA, 1, reinterpret_cast<LPARAM>(&page));
  ::SendMessageA(item(IDC_STATUS), SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready"));
}

HWND MakePage(HINSTANCE instance, HWND dialog) {
  HWND tab = ::GetDlgItem(dialog, IDC_TAB);
  HWND page =
      ::CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_GALLERY_PAGE), dialog, PageProc, 0);
  RECT area;
  ::GetWindowRect(tab, &area);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
  ::SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  ::SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_SHOWWINDOW);
  return page;
}

HWND MakeToolbar(HWND dialog) {
  RECT place;
  ::GetWindowRect(::GetDlgItem(dialog, IDC_LIST_VIEW), &place);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  // Sits 6 pixels below the list view with the same width and a height of 24; CCS_NORESIZE and
  // CCS_NOPARENTALIGN keep that place instead of docking at the top of the dialog.
  HWND bar = ::CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE |
                                   CCS_NOPARENTALIGN | CCS_NODIVIDER,
                               place.left, place.bottom + 6, place.right - place.left, 24, dialog,
                               reinterpret_cast<HMENU>(IDC_TOOLBAR), nullptr, nullptr);
  ::SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  const INT_PTR first =
      ::SendMessageA(bar, TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>("Erase\0Stop\0"));
  TBBUTTON buttons[2] = {};
  for (int i = 0; i < 2; ++i) {
    buttons[i].iBitmap = I_IMAGENONE;
    // Commands 300 and 301, with text only, since I_IMAGENONE gives no image.
    buttons[i].idCommand = 300 + i;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    buttons[i].iString = first + i;
  }
  ::SendMessageA(bar, TB_ADDBUTTONSA, 2, reinterpret_cast<LPARAM>(buttons));
  return bar;
}

HWND MakeMdiClient(HWND dialog) {
  RECT place;
  ::GetWindowRect(::GetDlgItem(dialog, IDC_MDI), &place);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  // No window menu, and MDI child ids would start at 1000.
  CLIENTCREATESTRUCT create{nullptr, 1000};
  // Takes the rectangle of the IDC_MDI dialog item and has both scroll bars.
  return ::CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", "",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, dialog, nullptr,
                           nullptr, &create);
}

HWND MakePopup(HINSTANCE instance, POINT origin, Notes* notes) {
  WNDCLASSA cls{};
  cls.lpfnWndProc = PopupProc;
  cls.hInstance = instance;
  cls.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  cls.lpszClassName = kPopupClass;
  ::RegisterClassA(&cls);  // fails harmlessly the second time
  HWND popup = ::CreateWindowExA(0, kPopupClass, "Scrolling window",
                                 WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, origin.x, origin.y,
                                 240, 180, nullptr, nullptr, instance, nullptr);
  ::SetPropA(popup, kNotesProperty, notes);
  // Range 0..99, page 20 and position 0 on both bars, so each can scroll from 0 to 80.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 99, 20, 0, 0};
  ::SetScrollInfo(popup, SB_VERT, &info, TRUE);
  ::SetScrollInfo(popup, SB_HORZ, &info, TRUE);
  ::ShowWindow(popup, SW_SHOWNOACTIVATE);
  return popup;
}

}  // namespace

void Pump() {
  MSG msg;
  // Returns as soon as the queue is empty, without waiting for new messages.
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

HWND CreateDialogOnly(HINSTANCE instance, POINT origin, Notes* notes) {
  HWND dialog = ::CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_GALLERY), nullptr, GalleryProc,
                                     reinterpret_cast<LPARAM>(notes));
  // Filling before the window is shown means the first paint already shows the items.
  Fill(dialog);
  ::SetWindowPos(dialog, HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  return dialog;
}

Windows Create(HINSTANCE instance, POINT origin, Notes* notes) {
  Windows w;
  w.dialog = CreateDialogOnly(instance, origin, notes);
  // The page, tool bar and MDI client are placed from dialog items, so the dialog must exist and
  // be filled first.
  w.page = MakePage(instance, w.dialog);
  w.toolbar = MakeToolbar(w.dialog);
  w.mdi = MakeMdiClient(w.dialog);
  RECT placed;
  ::GetWindowRect(w.dialog, &placed);
  w.popup = MakePopup(instance, POINT{placed.left, placed.bottom + 8}, notes);
  ::UpdateWindow(w.dialog);
  ::UpdateWindow(w.popup);
  // UpdateWindow paints right away; the pump then handles whatever else was queued.
  Pump();
  return w;
}

void Destroy(Windows& windows) {
  // The popup is a top-level window with no owner, so it is destroyed separately; destroying the
  // dialog takes its child windows with it.
  if (windows.popup != nullptr) ::DestroyWindow(windows.popup);
  if (windows.dialog != nullptr) ::DestroyWindow(windows.dialog);
  // Clearing the handles makes a second Destroy do nothing.
  windows = Windows{};
  Pump();
}

}  // namespace blanquet::gallery
