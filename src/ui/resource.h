// Resource and control ids, shared by the resource script and the code.
// Plain #defines: the resource compiler reads this file too.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_SELECT_DRIVE 102
#define IDD_ERASE 129

// Strings.
#define IDS_ABOUTBOX 101

// System menu command of the About item.
#define IDM_ABOUTBOX 0x0010

// Icons.
#define IDI_PROGRAM 192
#define IDI_HELP 193

// Bitmaps: the drive tree's 16 x 16 images, and the dialogs' pictures.
#define IDB_COMPUTER 177
#define IDB_REMOVABLE_DEVICE 178
#define IDB_DISK 180
#define IDB_FIXED_DRIVE 184
#define IDB_OPTICAL_DRIVE 185
#define IDB_FLOPPY_DRIVE 186
#define IDB_ERASE_PICTURE 194
#define IDB_BANNER 196
#define IDB_PICTURE 199

// Select-drive dialog.
#define IDC_NEXT 1009
#define IDC_DRIVE_TREE 1028
#define IDC_DRIVE_INFO 1029
#define IDC_EXIT 1030
#define IDC_SELECT_HELP 136

// Erase dialog.
#define IDC_PREVIOUS 1009
#define IDC_PROGRESS 1010
#define IDC_DRIVE_TEXT 1011
#define IDC_PERCENT 1012
#define IDC_STOP 1013
#define IDC_ERASE 1028
#define IDC_METHOD_FIRST 1055
#define IDC_METHOD_LAST 1063
#define IDC_PROGRESS_CAPTION 1065
#define IDC_ERASE_HELP 137
#define IDC_ERASE_EXIT 2
