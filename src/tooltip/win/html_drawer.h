// CTipHtmlDrawer: turns a tip's text in the tooltips' HTML dialect into
// pixels on a device context. MeasureHtml prepares and measures the text
// once; DrawMeasuredHtml draws it as often as the tip is painted. Over the
// drawn tip, HitTestCursor follows the hovered link (hand cursor, callback
// message) and ClickAt follows a link: a hyperlink opens with the shell
// (else with the browser registered for ".htm"), a message link sends the
// callback with its text.
//
// The layout itself is the portable HtmlLayout (tooltip/html_layout.h); this
// class gives it a device context, the program's resources, the draw
// manager that the tooltip window borrows, and the window side of links.
#pragma once

#include <windows.h>

#include <string>

#include "base/win/gdi.h"
#include "tooltip/html_layout.h"
#include "tooltip/win/draw_manager.h"
#include "tooltip/win/gdi_html_device.h"

namespace blanquet {

// Opens a hyperlink's target; the default is OpenHyperlink.
using HyperlinkOpener = void (*)(const std::string& target);

// The shell's "open" verb, shown normally; when the shell fails, the
// command registered for ".htm" documents. A failure ends silently.
void OpenHyperlink(const std::string& target);

// The open command of the document class registered for `extension` under
// `root` ("" when either value is missing).
std::string ReadOpenCommand(HKEY root, const char* extension);

// The system's hand cursor; on a system without one, cursor 106 of the
// help viewer at `helpViewer` copied into `owned`. Null when neither exists.
HCURSOR LoadHandCursor(const std::string& helpViewer, UniqueIcon* owned);
// Cursor 106 of the help viewer, copied into `owned`; null when it has none.
HCURSOR CopyViewerHandCursor(const std::string& helpViewer, UniqueIcon* owned);
// The help viewer of the Windows directory: "winhlp32.exe" in it.
std::string HelpViewerPath();

class CTipHtmlDrawer {
 public:
  // Tables and the default style sheet; colours of the system read now;
  // images and strings from the program's module.
  CTipHtmlDrawer();
  CTipHtmlDrawer(const CTipHtmlDrawer&) = delete;
  CTipHtmlDrawer& operator=(const CTipHtmlDrawer&) = delete;

  // (widest line + 1, height + 1); (0, 0) for an empty or null text.
  SIZE MeasureHtml(HDC dc, const char* text);
  // Nothing when the measured text is empty.
  void DrawMeasuredHtml(HDC dc, const RECT& rect);

  // A null window clears the message and its parameter.
  void SetLinkCallback(HWND window, UINT message, LPARAM parameter);
  // Over a link with a target: the hand cursor, and TRUE. The callback
  // hears of every change of the hovered link (its number, -2 for none).
  BOOL HitTestCursor(POINT point);
  void ClickAt(POINT point);
  // Every 100 ms from the tooltip: TRUE when an image strip moved on.
  BOOL AdvanceAnimations() { return layout_.AdvanceAnimations(); }

  // Null loads the default sheet.
  void SetStyleSheet(const char* text) { layout_.SetStyleSheet(text); }
  void SetMaxWidth(int width) { layout_.SetMaxWidth(width); }
  int MaxWidth() const { return layout_.MaxWidth(); }
  void SetTabWidth(int width) { layout_.SetTabWidth(width); }
  ImageShadowSettings& ImageShadow() { return layout_.ImageShadow(); }

  // Where images and strings given by number come from.
  void SetResourceModule(HINSTANCE module) { instance_ = module; }
  void SetHyperlinkOpener(HyperlinkOpener opener) { opener_ = opener; }

  CTipDrawManager& DrawManager() { return manager_; }
  const HtmlLayout& Layout() const { return layout_; }
  HCURSOR HandCursor() const { return hand_; }

 private:
  HtmlLayout layout_;
  CTipDrawManager manager_;
  HtmlFontCache fonts_;
  HINSTANCE instance_;
  UniqueIcon ownedHand_;
  HCURSOR hand_ = nullptr;
  HyperlinkOpener opener_ = OpenHyperlink;
  HWND callbackWindow_ = nullptr;
  UINT callbackMessage_ = 0;
  LPARAM callbackParameter_ = 0;
};

}  // namespace blanquet
