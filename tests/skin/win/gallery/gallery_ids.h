// Control identifiers of the control gallery (gallery.rc, gallery.h).
#pragma once

// Dialog templates: IDD_GALLERY is the gallery and IDD_GALLERY_PAGE the child dialog MakePage
// places inside IDC_TAB.
#define IDD_GALLERY 100
#define IDD_GALLERY_PAGE 101

#define IDC_GROUP 200
#define IDC_PUSH 201
#define IDC_CHECK 202
#define IDC_THREE_STATE 203
#define IDC_RADIO_FIRST 204
#define IDC_RADIO_SECOND 205
#define IDC_PUSH_LIKE 206
#define IDC_OWNER_DRAWN 207
#define IDC_PROGRESS 210
#define IDC_COMBO_SIMPLE 211
#define IDC_COMBO_DROPDOWN 212
#define IDC_COMBO_LIST 213
#define IDC_EDIT 214
#define IDC_LIST 215
#define IDC_TREE 216
#define IDC_LIST_VIEW 217
#define IDC_HEADER 218
#define IDC_HSCROLL 219
#define IDC_VSCROLL 220
#define IDC_SPIN 221
#define IDC_SPIN_BUDDY 222
#define IDC_TAB 223
#define IDC_TRACKBAR 224
#define IDC_STATIC 225
#define IDC_STATUS 226
// Given as the child id of the tool bar made at run time.
#define IDC_TOOLBAR 227
#define IDC_DATE 228
#define IDC_COMBO_EX 229
// Only its rectangle is used: MakeMdiClient places the MDI client over it.
#define IDC_MDI 230
#define IDC_PAGE_CHECK 240
#define IDC_PAGE_TEXT 241
