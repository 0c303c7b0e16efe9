// The control gallery under a skin: the gallery dialog (gallery.rc) filled
// with items, its tab page, tool bar and MDI client made at run time, and a
// captioned popup with both window scroll bars. The windows log the
// notifications they receive, so that tests can compare them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/skin/win/gallery/gallery_ids.h"

namespace blanquet::gallery {

// One notification: WM_COMMAND (code and id), WM_HSCROLL / WM_VSCROLL
// (request and position, with the tracked position SIF_TRACKPOS gives), or
// WM_SYSCOMMAND (the command).
struct Note {
  UINT message = 0;
  int code = 0;
  int id = 0;
  int position = 0;
  int tracked = 0;
  friend bool operator==(const Note& a, const Note& b) {
    return a.message == b.message && a.code == b.code && a.id == b.id;
  }
};
using Notes = std::vector<Note>;

struct Windows {
  HWND dialog = nullptr;
  HWND page = nullptr;  // the dialog inside the tab
  HWND toolbar = nullptr;
  HWND mdi = nullptr;
  HWND popup = nullptr;  // captioned, with both window scroll bars
};

// Makes the gallery on the calling thread (shown, at `origin`), with the
// popup beside it. Notifications of both go to `notes`.
Windows Create(HINSTANCE instance, POINT origin, Notes* notes);
void Destroy(Windows& windows);

// The gallery dialog alone, on the calling thread: the reference of the
// system's own controls when that thread has no skin.
HWND CreateDialogOnly(HINSTANCE instance, POINT origin, Notes* notes);

// Dispatches the messages waiting on this thread.
void Pump();

}  // namespace blanquet::gallery
