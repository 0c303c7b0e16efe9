// The manager under Wine: loading and refusing skins, attaching objects to
// the windows of its thread by class, and routing their messages.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/win/current_message.h"
#include "skin/win/activation.h"
#include "skin/win/api_hooks.h"
#include "skin/win/controls.h"
#include "skin/win/frame_window.h"
#include "skin/win/part_render.h"
#include "skin/win/skin_manager.h"
#include "skin_fixture.h"
#include "tests/gui_counts.h"
#include "tests/skin/module_damage.h"

namespace blanquet {
namespace {

using testing::kNoSkin;
using testing::SkinLoaded;
using testing::SystemSysColor;
using testing::UnloadSkin;

constexpr COLORREF kSkinFace = RGB(240, 242, 245);  // BtnFace of Voravaz

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

template <typename T>
bool Is(SkinWindow* window) {
  return dynamic_cast<T*>(window) != nullptr;
}

TEST_F(SkinLoaded, EveryDialogControlGetsTheObjectItsClassCallsFor) {
  SkinManager& manager = SkinManager::Get();
  const std::size_t windows_before = manager.window_count();
  HWND dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), nullptr,
                                     &QuietDialog, 0);
  ASSERT_NE(dialog, nullptr);
  auto object = [&](int id) { return manager.FindSkinWindow(::GetDlgItem(dialog, id)); };
  auto* frame = dynamic_cast<SkinFrameWindow*>(manager.FindSkinWindow(dialog));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->dialog_kind(), 2);
  EXPECT_TRUE(Is<SkinButton>(object(10)));
  EXPECT_EQ(object(11), nullptr);  // owner-drawn
  EXPECT_TRUE(Is<SkinButton>(object(12)));
  EXPECT_TRUE(Is<SkinEdit>(object(13)));
  EXPECT_TRUE(Is<SkinTreeView>(object(14)));
  EXPECT_TRUE(Is<SkinListBox>(object(15)));
  auto* label = dynamic_cast<SkinFrameWindow*>(object(16));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->dialog_kind(), 1);
  EXPECT_TRUE(Is<SkinProgress>(object(17)));
  EXPECT_EQ(object(10)->skin_class_name(), "BUTTON");
  // Each window keeps the character set of its own procedure: the tree of
  // COMCTL32 is a Unicode window, the dialog made with CreateDialogParamA
  // is not.
  EXPECT_TRUE(::IsWindowUnicode(::GetDlgItem(dialog, 14)));
  EXPECT_TRUE(object(14)->subclassed_wide());
  EXPECT_FALSE(::IsWindowUnicode(dialog));
  EXPECT_FALSE(frame->subclassed_wide());
  // Messages the objects leave alone reach the window's own procedure.
  HICON icon = ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
  ::SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  EXPECT_EQ(::SendMessageA(dialog, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(icon));

  HWND tip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP, 0, 0, 0, 0, dialog, nullptr,
                               nullptr, nullptr);
  HWND menu =
      ::CreateWindowExA(0, "#32768", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(manager.FindSkinWindow(tip), nullptr);
  EXPECT_EQ(manager.FindSkinWindow(menu), nullptr);
  ::DestroyWindow(menu);
  ::DestroyWindow(tip);

  ::DestroyWindow(dialog);
  EXPECT_EQ(manager.window_count(), windows_before);
}

TEST(SkinManager, WindowsAreAttachedWithoutASkinAndDetachedWhenDestroyed) {
  UnloadSkin();
  SkinManager& manager = SkinManager::Get();
  const std::size_t before = manager.window_count();
  HWND button = ::CreateWindowExA(0, "BUTTON", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_NE(manager.FindSkinWindow(button), nullptr);
  EXPECT_EQ(::SendMessageA(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("hello")), TRUE);
  ::DestroyWindow(button);
  EXPECT_EQ(manager.FindSkinWindow(button), nullptr);
  EXPECT_EQ(manager.window_count(), before);
}

TEST(SkinManager, OptionsBeforeALoadAreOnlyStored) {
  UnloadSkin();
  SkinManager& manager = SkinManager::Get();
  manager.SetApplyOptions(kApplyMetrics);
  EXPECT_EQ(manager.GetApplyOptions(), kApplyMetrics);
  EXPECT_FALSE(manager.enabled());
  EXPECT_FALSE(ApiHookTable::Get().installed());
  manager.SetApplyOptions(kApplyAll);
}

TEST(SkinManager, FilesThatAreNoSkinLeaveStandardDrawing) {
  SkinManager& manager = SkinManager::Get();
  char dir[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, dir);
  const std::string truncated = std::string(dir) + "blanquet-truncated.msstyles";
  {
    // The first 4 KiB of the real file: headers that promise more than
    // there is.
    std::ifstream in(VORAVAZ_PATH, std::ios::binary);
    std::vector<char> head(4096);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream out(truncated, std::ios::binary);
    out.write(head.data(), in.gcount());
  }
  char system[MAX_PATH] = {};
  ::GetSystemDirectoryA(system, MAX_PATH);
  const std::string no_ini = std::string(system) + "\\comctl32.dll";  // no INI text

  struct Case {
    std::string path;
    std::string ini;
  } cases[] = {
      {kNoSkin, ""},
      {truncated, ""},
      {no_ini, ""},
      {VORAVAZ_PATH, "Missing.ini"},
      {OFFICE2007_PATH, "Gaps.ini"},  // names a bitmap the file lacks
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(manager.LoadSkin(VORAVAZ_PATH, "Normal.ini"));
    EXPECT_FALSE(manager.LoadSkin(c.path, c.ini)) << c.path << " " << c.ini;
    EXPECT_FALSE(manager.enabled());
    EXPECT_FALSE(ApiHookTable::Get().installed());
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), SystemSysColor(COLOR_BTNFACE));
  }
  ::DeleteFileA(truncated.c_str());
}

// The real file cut short at each place of the table: refused (its
// sections' bytes are not all there) without a fault, or, cut only in the
// bytes past its last section, loaded as a whole.
TEST(SkinManager, ModulesCutShortAreRefused) {
  SkinManager& manager = SkinManager::Get();
  testing::Bytes module;
  ASSERT_TRUE(testing::ReadFileBytes(VORAVAZ_PATH, module));
  char dir[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, dir);
  const std::vector<testing::ModuleCut> cuts = testing::ModuleCuts(module);
  ASSERT_EQ(cuts.size(), 6u);
  std::vector<std::string> paths;
  for (const testing::ModuleCut& cut : cuts) {
    // A file of its own for each cut: a module still open keeps its file.
    const std::string path =
        std::string(dir) + "blanquet-cut-" + std::to_string(paths.size()) + ".msstyles";
    paths.push_back(path);
    ASSERT_TRUE(testing::WriteFileBytes(path, module.data(), cut.length)) << cut.where;
    const bool refused = testing::CutIsRefused(module, cut.length);
    ASSERT_TRUE(manager.LoadSkin(VORAVAZ_PATH, "Normal.ini"));
    EXPECT_EQ(manager.LoadSkin(path, "Normal.ini"), !refused) << cut.where;
    EXPECT_EQ(manager.enabled(), !refused) << cut.where;
    EXPECT_EQ(manager.resource_file().is_open(), !refused) << cut.where;
    SkinThemeList themes;
    EXPECT_EQ(ActivateSkinFile(path, themes), !refused) << cut.where;
  }
  UnloadSkin();
  for (const std::string& path : paths) ::DeleteFileA(path.c_str());
}

// Bitmaps the skin cannot decode count as missing: the skin that names
// them is refused, and the windows keep the system's drawing.
TEST(SkinManager, BitmapsThatCannotBeDecodedRefuseTheSkin) {
  SkinManager& manager = SkinManager::Get();
  testing::Bytes module;
  ASSERT_TRUE(testing::ReadFileBytes(VORAVAZ_PATH, module));
  char dir[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, dir);
  const std::string path = std::string(dir) + "blanquet-bitmaps.msstyles";
  for (auto damage : {testing::BitmapDamage::kHuge, testing::BitmapDamage::kEmpty,
                      testing::BitmapDamage::kColourTable}) {
    const testing::Bytes damaged = testing::DamageBitmaps(module, damage);
    ASSERT_TRUE(testing::WriteFileBytes(path, damaged.data(), damaged.size()));
    ASSERT_TRUE(manager.LoadSkin(VORAVAZ_PATH, "Normal.ini"));
    EXPECT_FALSE(manager.LoadSkin(path, "Normal.ini")) << testing::DamageName(damage);
    EXPECT_FALSE(manager.enabled());
    EXPECT_FALSE(ApiHookTable::Get().installed());
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), SystemSysColor(COLOR_BTNFACE));
  }
  UnloadSkin();
  ::DeleteFileA(path.c_str());
}

// A manager on a screen of 256 colours.
class LowColourManager : public SkinManager {
 public:
  bool CanApplySkin() const override { return false; }
};

TEST(SkinManager, LowColourScreenRefusesTheSkin) {
  UnloadSkin();
  LowColourManager low;
  EXPECT_EQ(SkinManager::Existing(), &low);
  EXPECT_FALSE(low.LoadSkin(VORAVAZ_PATH, "Normal.ini"));
  EXPECT_FALSE(low.enabled());
  EXPECT_FALSE(ApiHookTable::Get().installed());
  EXPECT_NE(::GetSysColor(COLOR_BTNFACE), kSkinFace);
}

TEST_F(SkinLoaded, MetricsComeFromTheSkin) {
  const SkinMetrics& m = SkinManager::Get().metrics();
  EXPECT_EQ(m.ColourOf(COLOR_BTNFACE), kSkinFace);
  EXPECT_EQ(m.shadow, RGB(174, 182, 193));
  EXPECT_EQ(m.caption_height, 25);  // CaptionBarHeight + 1
  EXPECT_EQ(m.small_caption_height, 19);
  EXPECT_EQ(m.reported_caption_height, ::GetSystemMetrics(SM_CYCAPTION));
  EXPECT_EQ(m.cx_vscroll, 17);
  EXPECT_EQ(m.cy_hscroll, 17);
  LOGFONTA caption{};
  ASSERT_TRUE(::GetObjectA(m.caption_font.Get(), sizeof caption, &caption));
  EXPECT_STREQ(caption.lfFaceName, "TAHOMA");
  EXPECT_EQ(caption.lfWeight, 700);
  ASSERT_NE(m.BrushOf(COLOR_BTNFACE), nullptr);
  EXPECT_EQ(m.ColourOf(31), kNoSkinColour);
}

// A filter that turns every colour to its inverse.
class Invert : public ColorFilter {
 public:
  void Apply(Colour& colour) const override { colour = ~colour & 0xFFFFFF; }
};

TEST(SkinManager, ColourFiltersApplyToSkinAndSystemColours) {
  SkinManager& manager = SkinManager::Get();
  manager.AddColorFilter(std::make_unique<Invert>());
  ASSERT_TRUE(manager.LoadSkin(VORAVAZ_PATH, "Normal.ini"));
  EXPECT_EQ(manager.metrics().ColourOf(COLOR_BTNFACE), ~kSkinFace & 0xFFFFFF);
  manager.RemoveAllColorFilters();
  UnloadSkin();
}

// Whether the object was still there right after its window went.
bool g_aliveAfterDestroy = false;

// A skin object that records what reaches it, and answers WM_APP itself
// after the default processing.
class Recorder : public SkinWindow {
 public:
  explicit Recorder(bool* destroyed) : SkinWindow("WINDOW"), destroyed_(destroyed) {}
  ~Recorder() override { *destroyed_ = true; }

  bool OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT* result) override {
    if (message < WM_APP) return false;
    kinds.push_back(top_record()->kind);
    EXPECT_EQ(AfxCurrentMessage().message, message);
    if (message == WM_APP) {
      *result = Default() + 1;
      return true;
    }
    if (message == WM_APP + 1 && wParam == 1) {
      ::DestroyWindow(GetSafeHwnd());
      g_aliveAfterDestroy = !*destroyed_ && kinds.size() == 1;
      *result = 5;
      return true;
    }
    return false;
  }

  std::vector<DefaultKind> kinds;

 private:
  bool* destroyed_;
};

// The window's own procedure: hands everything to DefWindowProcA through
// the program's (rewritten) import, and answers WM_APP with 40 there.
int g_ownCalls = 0;
LRESULT CALLBACK OwnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) ++g_ownCalls;
  const LRESULT result = ::DefWindowProcA(hwnd, message, wParam, lParam);
  return message == WM_APP ? 40 : result;
}

HWND OwnWindow() {
  static ATOM atom = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &OwnProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "BlanquetSkinRoutingTest";
    return ::RegisterClassA(&wc);
  }();
  EXPECT_NE(atom, 0);
  return ::CreateWindowExA(0, "BlanquetSkinRoutingTest", "", WS_POPUP, 0, 0, 10, 10, nullptr,
                           nullptr, nullptr, nullptr);
}

TEST_F(SkinLoaded, DefaultContinuesToTheWindowAndIsNotRoutedBack) {
  SkinManager& manager = SkinManager::Get();
  HWND hwnd = OwnWindow();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_NE(::GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProc));
  manager.Detach(hwnd);  // the frame object the hook gave it: its procedure goes back
  EXPECT_EQ(::GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProc));
  bool destroyed = false;
  auto* recorder = new Recorder(&destroyed);
  ASSERT_EQ(manager.AttachObject(hwnd, recorder), recorder);

  g_ownCalls = 0;
  // The subclass procedure offers WM_APP to the object; its Default reaches
  // the window's own procedure once, whose DefWindowProcA of the same
  // message is not offered to the object again.
  EXPECT_EQ(::SendMessageA(hwnd, WM_APP, 0, 0), 41);
  EXPECT_EQ(g_ownCalls, 1);
  EXPECT_EQ(recorder->kinds, (std::vector<DefaultKind>{DefaultKind::kSubclass}));

  // A module that calls DefWindowProcA or CallWindowProcA itself reaches the
  // object too.
  recorder->kinds.clear();
  ::DefWindowProcA(hwnd, WM_APP + 2, 0, 0);
  ::CallWindowProcA(&OwnProc, hwnd, WM_APP + 2, 0, 0);
  EXPECT_EQ(recorder->kinds,
            (std::vector<DefaultKind>{DefaultKind::kDefWindowProc, DefaultKind::kCallWindowProc}));
  EXPECT_EQ(recorder->stack_depth(), 0u);

  // Destroyed while its message is handled: the object lives until the
  // handling ends, and goes then.
  recorder->kinds.clear();
  EXPECT_EQ(::SendMessageA(hwnd, WM_APP + 1, 1, 0), 5);
  EXPECT_TRUE(g_aliveAfterDestroy);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(manager.FindSkinWindow(hwnd), nullptr);
}

TEST_F(SkinLoaded, ObjectsAreLeftAloneOnceTheSkinGoes) {
  SkinManager& manager = SkinManager::Get();
  HWND hwnd = OwnWindow();
  manager.Detach(hwnd);
  bool destroyed = false;
  auto* recorder = new Recorder(&destroyed);
  manager.AttachObject(hwnd, recorder);
  UnloadSkin();
  EXPECT_EQ(::SendMessageA(hwnd, WM_APP, 0, 0), 40);  // straight to the window
  EXPECT_TRUE(recorder->kinds.empty());
  ::DestroyWindow(hwnd);
  EXPECT_TRUE(destroyed);
}

TEST_F(SkinLoaded, WindowsThatWentUnseenAreCleanedUpAtTheNextChange) {
  SkinManager& manager = SkinManager::Get();
  HWND hwnd = OwnWindow();
  manager.Detach(hwnd);
  bool destroyed = false;
  manager.AttachObject(hwnd, new Recorder(&destroyed));
  // Someone puts the window's own procedure back behind the skin's back:
  // the skin never sees WM_NCDESTROY.
  ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OwnProc));
  ::DestroyWindow(hwnd);
  EXPECT_NE(manager.FindSkinWindow(hwnd), nullptr);
  EXPECT_FALSE(destroyed);
  manager.NotifyChange(true, true);
  EXPECT_EQ(manager.FindSkinWindow(hwnd), nullptr);
  EXPECT_TRUE(destroyed);
}

TEST(SkinManager, TwentyLoadsKeepGdiAndUserObjectsLevel) {
  SkinManager& manager = SkinManager::Get();
  auto round = [&manager] {
    ASSERT_TRUE(manager.LoadSkin(VORAVAZ_PATH, "Normal.ini"));
    HWND dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), nullptr,
                                       &QuietDialog, 0);
    ASSERT_NE(dialog, nullptr);
    // Paint it, so that the skin's images and brushes are made too.
    ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = ::GetDC(dialog);
    RECT r{0, 0, 75, 23};
    DrawPartBackground(manager.GetClass("BUTTON"), dc, 1, 1, r);
    ::ReleaseDC(dialog, dc);
    ::DestroyWindow(dialog);
  };
  round();
  const testing::GuiCounts after_first = testing::CountGuiObjects(::GetCurrentProcess());
  ASSERT_GT(after_first.gdi, 0u);
  for (int i = 0; i < 20; ++i) round();
  const testing::GuiCounts after_all = testing::CountGuiObjects(::GetCurrentProcess());
  EXPECT_EQ(after_all.gdi, after_first.gdi);
  EXPECT_EQ(after_all.user, after_first.user);
  UnloadSkin();
}

}  // namespace
}  // namespace blanquet

namespace blanquet {
namespace {

TEST(SkinActivation, LoadsTheLastCompleteThemeWithMetricsAndColours) {
  UnloadSkin();
  SkinManager& manager = SkinManager::Get();
  manager.SetApplyOptions(kApplyFrames);
  SkinThemeList themes;
  ASSERT_TRUE(ActivateSkinFile(VORAVAZ_PATH, themes));
  EXPECT_EQ(themes.module_path, VORAVAZ_PATH);
  ASSERT_EQ(themes.entries.size(), 1u);
  EXPECT_EQ(themes.LastIniName(), "Normal.ini");
  EXPECT_TRUE(manager.enabled());
  EXPECT_EQ(manager.GetApplyOptions(), kApplyAll);  // metrics and colours added
  EXPECT_EQ(manager.resource_file().ini_name(), "Normal.ini");

  // Without the file: no skin, and the caller is told so.
  SkinThemeList none;
  EXPECT_FALSE(ActivateSkinFile(testing::kNoSkin, none));
  EXPECT_TRUE(none.entries.empty());
  UnloadSkin();
}

}  // namespace
}  // namespace blanquet
