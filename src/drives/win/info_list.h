// The drive information list box: its rows replaced, each measured with the
// list's font so the horizontal scroll extent follows the row inserted last.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace blanquet {

// Deletes every row of `list` (the count, then row 0 that many times).
void ClearInformationList(HWND list);

// Measures `text` with the list's font on a device context of `dialog`; when
// its width plus three border widths is positive, makes that the list's
// horizontal extent; then inserts the text at `index`.
void InsertInformationRow(HWND list, HWND dialog, int index, const std::string& text);

// Clears the list and inserts rows[i] at index i, empty rows included.
void FillInformationList(HWND list, HWND dialog, const std::vector<std::string>& rows);

}  // namespace blanquet
