// The method radios of the real dialog template against the method table.
#include "ui/win/method_radios.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

namespace blanquet {
namespace {

// Returns FALSE for every message, so the dialog handles nothing itself; the test only reads the
// controls built from the template.
INT_PTR CALLBACK PlainDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(MethodRadios, EachRadioOfTheTemplateCarriesItsMethodsLabel) {
  // Registers the ICC_PROGRESS_CLASS controls before the dialog is created, so CreateDialogParamA
  // can build a template control of that class.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  ::InitCommonControlsEx(&controls);
  HWND dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ERASE),
                                     nullptr, PlainDialog, 0);
  ASSERT_NE(dialog, nullptr);
  // Radio ids run one per method from IDC_METHOD_FIRST, so id IDC_METHOD_FIRST + m must map back
  // to method m and show that method's label.
  for (int m = 0; m < kEraseMethodCount; ++m) {
    const int id = IDC_METHOD_FIRST + m;
    const auto method = MethodOfRadio(id);
    ASSERT_TRUE(method.has_value()) << id;
    EXPECT_EQ(*method, m);
    char text[64] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    EXPECT_STREQ(text, MethodInfo(*method).label) << id;
  }
  // The ids just outside the radio range must give an empty result, not a method.
  EXPECT_FALSE(MethodOfRadio(IDC_METHOD_FIRST - 1));
  EXPECT_FALSE(MethodOfRadio(IDC_METHOD_LAST + 1));
  ::DestroyWindow(dialog);
}

TEST(MethodRadios, ContextHelpTopics) {
  struct Case {
    int id;
    const char* topic;
  };
  const Case cases[] = {
      {1055, "::/fastzerooverwriting.htm"},    {1057, "::/usdepartmentofdefense(dod4.htm"},
      {1060, "::/germanvsitr2.htm"},           {1063, "::/usdepartmentofdefense(dod5.htm"},
      {1054, "::/whatiskestrelle_eraser.htm"}, {1064, "::/whatiskestrelle_eraser.htm"},
      {1010, "::/whatiskestrelle_eraser.htm"},  // the progress bar
      {2, "::/whatiskestrelle_eraser.htm"},
  };
  // Any id outside the listed method radios must fall back to the general topic, as ids 1054,
  // 1064, 1010 and 2 show.
  for (const Case& c : cases) EXPECT_STREQ(ContextHelpTopic(c.id), c.topic) << c.id;
}

}  // namespace
}  // namespace blanquet
