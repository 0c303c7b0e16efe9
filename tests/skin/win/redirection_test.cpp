// The redirection under Wine with real modules: the program's own imports,
// COMCTL32's (a PE module that imports GetSysColor from USER32 through its
// table), modules loaded later, the stand-in for the visual-styles library,
// and the slots of every module put back by Remove.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <psapi.h>
#include <uxtheme.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "skin/pe_imports.h"
#include "skin/win/api_hooks.h"
#include "skin/win/part_render.h"
#include "skin_fixture.h"

namespace blanquet {
namespace {

using testing::SkinLoaded;
using testing::SystemSysColor;
using testing::UnloadSkin;

constexpr COLORREF kSkinFace = RGB(240, 242, 245);

FARPROC Replacement(int index) {
  const ApiHookEntry* entry = ApiHookTable::Get().At(index);
  return entry ? entry->replacement : nullptr;
}

// Every import slot of USER32 and KERNEL32 of a module, by its address.
using SlotMap = std::map<std::uintptr_t, std::uint64_t>;

SlotMap ImportSlots(HMODULE module) {
  SlotMap slots;
  const auto* image = reinterpret_cast<const std::uint8_t*>(module);
  const std::size_t size = PeImageSize(image, 4096);
  for (const char* library : {"USER32.DLL", "KERNEL32.DLL"}) {
    ForEachImportSlot(image, size, library, [&](std::size_t offset, std::uint64_t value) {
      slots[reinterpret_cast<std::uintptr_t>(module) + offset] = value;
    });
  }
  return slots;
}

std::vector<HMODULE> Modules() {
  std::vector<HMODULE> modules(512);
  DWORD needed = 0;
  ::EnumProcessModules(::GetCurrentProcess(), modules.data(),
                       static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed);
  modules.resize(needed / sizeof(HMODULE));
  return modules;
}

// The slot of `module` that holds `value`, or 0.
std::uintptr_t SlotHolding(const SlotMap& slots, FARPROC value) {
  for (const auto& [place, held] : slots) {
    if (held == reinterpret_cast<std::uintptr_t>(value)) return place;
  }
  return 0;
}

HMODULE CommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  return ::GetModuleHandleA("COMCTL32.DLL");
}

TEST(Redirection, InstallRewritesComctl32AndRemovePutsEverySlotBack) {
  UnloadSkin();
  HMODULE comctl32 = CommonControls();
  ASSERT_NE(comctl32, nullptr);
  std::map<HMODULE, SlotMap> before;
  for (HMODULE module : Modules()) before[module] = ImportSlots(module);
  const FARPROC system = SystemFunction(kApiGetSysColor);
  const std::uintptr_t slot = SlotHolding(before[comctl32], system);
  ASSERT_NE(slot, 0u) << "COMCTL32 imports GetSysColor from USER32";

  ASSERT_TRUE(SkinManager::Get().LoadSkin(VORAVAZ_PATH, "Normal.ini"));
  const FARPROC replacement = Replacement(kApiGetSysColor);
  ASSERT_NE(replacement, nullptr);
  EXPECT_TRUE(ApiHookTable::Get().At(kApiGetSysColor)->installed);
  const FARPROC in_slot = *reinterpret_cast<FARPROC*>(slot);
  EXPECT_EQ(in_slot, replacement);
  // Asked from COMCTL32 (through its slot) and from the program alike.
  EXPECT_EQ(FunctionCast<decltype(&::GetSysColor)>(in_slot)(COLOR_BTNFACE), kSkinFace);
  EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), kSkinFace);
  EXPECT_EQ(::GetSysColor(31), SystemSysColor(31));  // beyond the skin's colours
  EXPECT_EQ(::GetSysColorBrush(COLOR_BTNFACE), SkinManager::Get().metrics().BrushOf(COLOR_BTNFACE));
  EXPECT_NE(ImportSlots(::GetModuleHandleA(nullptr)), before[::GetModuleHandleA(nullptr)]);

  UnloadSkin();
  for (auto& [module, slots] : before) {
    EXPECT_EQ(ImportSlots(module), slots) << "module at " << module;
  }
  EXPECT_NE(::GetSysColor(COLOR_BTNFACE), kSkinFace);
}

TEST_F(SkinLoaded, VisualStylesAreAnsweredByTheSkin) {
  HMODULE uxtheme = ::GetModuleHandleA("uxtheme.DLL");
  EXPECT_EQ(uxtheme, UXTHEME_FAKE_HANDLE);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(uxtheme), 0x021FFFF1u);
  const FARPROC open = ::GetProcAddress(uxtheme, "OpenThemeData");
  EXPECT_EQ(open, Replacement(kApiOpenThemeData));
  EXPECT_EQ(::GetProcAddress(uxtheme, "DrawThemeText"), nullptr);
  EXPECT_EQ(::GetProcAddress(::GetModuleHandleA("USER32.DLL"), "GetSysColor"),
            Replacement(kApiGetSysColor));

  auto open_theme = FunctionCast<decltype(&::OpenThemeData)>(open);
  auto close_theme =
      FunctionCast<decltype(&::CloseThemeData)>(::GetProcAddress(uxtheme, "CloseThemeData"));
  auto part_size =
      FunctionCast<decltype(&::GetThemePartSize)>(::GetProcAddress(uxtheme, "GetThemePartSize"));
  auto colour =
      FunctionCast<decltype(&::GetThemeColor)>(::GetProcAddress(uxtheme, "GetThemeColor"));
  auto draw = FunctionCast<decltype(&::DrawThemeBackground)>(
      ::GetProcAddress(uxtheme, "DrawThemeBackground"));
  auto name = FunctionCast<decltype(&::GetCurrentThemeName)>(
      ::GetProcAddress(uxtheme, "GetCurrentThemeName"));
  ASSERT_TRUE(open_theme && close_theme && part_size && colour && draw && name);

  HTHEME button = open_theme(nullptr, L"Button");
  ASSERT_NE(button, nullptr);
  SIZE size{};
  EXPECT_EQ(part_size(button, nullptr, 3 /* RADIOBUTTON */, 1, nullptr, TS_TRUE, &size), S_OK);
  EXPECT_GT(size.cx, 0);
  COLORREF text = 0;
  EXPECT_EQ(colour(button, 1, 1, 3803 /* TEXTCOLOR */, &text), S_OK);
  EXPECT_EQ(colour(button, 1, 1, 3820 /* none */, &text), static_cast<HRESULT>(0x80004005));
  RECT r{0, 0, 10, 10};
  HTHEME bogus = reinterpret_cast<HTHEME>(&size);
  EXPECT_EQ(draw(bogus, nullptr, 1, 1, &r, nullptr), static_cast<HRESULT>(0x80004005));
  EXPECT_EQ(close_theme(button), S_OK);

  wchar_t file[MAX_PATH] = {}, scheme[64] = {}, sizes[8] = {L'x'};
  EXPECT_EQ(name(file, MAX_PATH, scheme, 64, sizes, 8), S_OK);
  EXPECT_NE(std::wstring(file).find(L"Voravaz.msstyles"), std::wstring::npos);
  EXPECT_EQ(std::wstring(scheme), L"NORMAL.INI");
  EXPECT_EQ(sizes[0], L'x');  // left as it was

  // The real library, when asked for by its own handle, answers itself.
  HMODULE real = ::LoadLibraryA("uxtheme.dll");
  if (real != nullptr) {
    EXPECT_NE(::GetProcAddress(real, "OpenThemeData"), open);
    ::FreeLibrary(real);
  }
}

TEST_F(SkinLoaded, LibrariesLoadedLaterAreRewrittenButDataFilesAreNot) {
  const char* candidates[] = {"comdlg32.dll", "riched20.dll", "msacm32.dll", "avifil32.dll"};
  const char* later = nullptr;
  for (const char* name : candidates) {
    if (::GetModuleHandleA(name) == nullptr) {
      later = name;
      break;
    }
  }
  if (later == nullptr) GTEST_SKIP() << "every candidate library is loaded already";

  // As a data file: mapped, not run, and not rewritten.
  HMODULE data = ::LoadLibraryExA(later, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(data, nullptr);
  EXPECT_NE(reinterpret_cast<std::uintptr_t>(data) & 3, 0u);
  ::FreeLibrary(data);

  HMODULE module = ::LoadLibraryA(later);
  ASSERT_NE(module, nullptr);
  const SlotMap slots = ImportSlots(module);
  int rewritten = 0;
  for (int i = 0; i < kApiCount; ++i) {
    const ApiHookEntry* entry = ApiHookTable::Get().At(i);
    if (entry == nullptr || entry->system == nullptr) continue;
    EXPECT_EQ(SlotHolding(slots, entry->system), 0u) << later << " " << entry->function;
    if (SlotHolding(slots, entry->replacement) != 0) ++rewritten;
  }
  EXPECT_GT(rewritten, 0) << later;
  ::FreeLibrary(module);
}

TEST_F(SkinLoaded, NonClientFontsAndClassProceduresFromTheSkin) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = 340;
  ASSERT_TRUE(::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &metrics, 0));
  EXPECT_STREQ(metrics.lfMenuFont.lfFaceName, "TAHOMA");
  EXPECT_STREQ(metrics.lfStatusFont.lfFaceName, "TAHOMA");

  // A class whose procedure is DefWindowProcA, taken through the rewritten
  // import, is registered with the system's own.
  WNDCLASSA wc{};
  wc.lpfnWndProc = &::DefWindowProcA;
  EXPECT_EQ(FunctionCast<FARPROC>(wc.lpfnWndProc), Replacement(kApiDefWindowProcA));
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = "BlanquetPlainDefault";
  ASSERT_NE(::RegisterClassA(&wc), 0);
  WNDCLASSA registered{};
  ASSERT_TRUE(::GetClassInfoA(wc.hInstance, wc.lpszClassName, &registered));
  EXPECT_EQ(FunctionCast<FARPROC>(registered.lpfnWndProc), SystemFunction(kApiDefWindowProcA));
  ::UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

// A module image written in memory, as the Windows 95 family links its
// shared system libraries: the import slot leads to a push-instruction
// thunk, whose operand is the function.
TEST(Redirection, PushThunksAreRewrittenThroughTheirOperand) {
  std::vector<std::uint8_t> image(0x500, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  image[0] = 'M';
  image[1] = 'Z';
  put32(0x3C, 0x40);
  put32(0x40, 0x00004550);
  image[0x58] = 0x0B;
  image[0x59] = 0x01;
  put32(0x90, 0x500);
  put32(0xB4, 16);
  put32(0xC0, 0x200);
  put32(0x200 + 12, 0x300);
  put32(0x200 + 16, 0x400);
  std::memcpy(&image[0x300], "USER32.DLL", 11);

  // Images must lie on a 4-byte boundary to count as run, not mapped.
  auto* module = static_cast<std::uint8_t*>(
      ::VirtualAlloc(nullptr, 0x1000, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  auto* thunk = static_cast<std::uint8_t*>(
      ::VirtualAlloc(nullptr, 0x1000, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READ));
  ASSERT_TRUE(module && thunk);
  std::memcpy(module, image.data(), image.size());
  const FARPROC from = SystemFunction(kApiGetSysColor);
  const FARPROC to = FunctionCast<FARPROC>(&UnloadSkin);
  DWORD old = 0;
  ::VirtualProtect(thunk, 5, PAGE_EXECUTE_READWRITE, &old);
  thunk[0] = 0x68;
  std::memcpy(thunk + 1, &from, 4);
  ::VirtualProtect(thunk, 5, PAGE_EXECUTE_READ, &old);
  *reinterpret_cast<std::uint8_t**>(module + 0x400) = thunk;

  // The thunk counts as a system one only above the highest application
  // address: here, above the module.
  const auto highest = reinterpret_cast<std::uintptr_t>(thunk) - 1;
  EXPECT_FALSE(RewriteModuleImports(reinterpret_cast<HMODULE>(module), "USER32.DLL", from, to,
                                    reinterpret_cast<std::uintptr_t>(thunk) + 0x1000));
  ASSERT_TRUE(
      RewriteModuleImports(reinterpret_cast<HMODULE>(module), "user32.dll", from, to, highest));
  FARPROC operand = nullptr;
  std::memcpy(&operand, thunk + 1, 4);
  EXPECT_EQ(operand, to);
  EXPECT_EQ(*reinterpret_cast<std::uint8_t**>(module + 0x400), thunk);  // the slot itself kept
  MEMORY_BASIC_INFORMATION info{};
  ::VirtualQuery(thunk, &info, sizeof info);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ));  // protection given back
  ::VirtualFree(thunk, 0, MEM_RELEASE);
  ::VirtualFree(module, 0, MEM_RELEASE);
}

}  // namespace
}  // namespace blanquet
