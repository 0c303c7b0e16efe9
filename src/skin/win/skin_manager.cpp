/*
 * Holds the process's skin manager and the hooks through which it reaches windows. Get builds the
 * manager once, after the redirection table; the constructor makes it g_manager and sets a CBT
 * hook for its thread and a reorder WinEvent hook. LoadSkin drops the classes and schema, checks
 * the screen, opens the file, builds and loads the schema and checks its images. ApplyLoaded then
 * installs the redirections, RefreshMetrics rebuilds colours, brushes, fonts and sizes, and
 * NotifyChange tells every attached object. Objects of new windows are attached in CbtProc and
 * kept in windows_ with one reference each until Detach or destruction.
 */
#include "skin/win/skin_manager.h"

#include <shlwapi.h>

#include <utility>

#include "skin/property_ids.h"
#include "skin/text_scan.h"
#include "skin/win/api_hooks.h"
#include "skin/win/screen.h"
#include "skin/win/skin_objects.h"
#include "skin/win/skin_window.h"

namespace blanquet {
namespace {

// The manager the hook procedures serve; nested managers chain back through previous_.
SkinManager* g_manager = nullptr;

constexpr DWORD kEventObjectReorder = 0x8004;
constexpr int kClassNameLength = 50;

DWORD ReadCommonControlsVersion() {
  DWORD version = 0x40000;  // a library without DllGetVersion
  const UniqueModule library(::LoadLibraryA("COMCTL32.DLL"));
  if (!library) return version;
  using GetVersion = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
  auto get = FunctionCast<GetVersion>(::GetProcAddress(library.Get(), "DllGetVersion"));
  DLLVERSIONINFO info{};
  info.cbSize = sizeof info;
  if (get != nullptr && SUCCEEDED(get(&info))) {
    // Major in the high word, minor in the low word: version 5.82 gives 0x50052, and 6.0 gives
    // 0x60000.
    version = info.dwMajorVersion << 16 | (info.dwMinorVersion & 0xFFFF);
  }
  return version;
}

// The Windows 95 family, or a system whose version cannot be read.
bool IsOldWindows() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  // A failed query counts as the old family.
  if (!::GetVersionExA(&info)) return true;
  return info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

template <typename Fn>
Fn User32Export(const char* name) {
  HMODULE user32 = ::GetModuleHandleA("USER32.DLL");
  // Looked up at run time, so a missing export gives null instead of stopping the module from
  // loading.
  return user32 ? FunctionCast<Fn>(::GetProcAddress(user32, name)) : nullptr;
}

// The system's own GetSysColor, also while the redirection is installed.
Colour SystemColour(int index) {
  return FunctionCast<decltype(&::GetSysColor)>(SystemFunction(kApiGetSysColor))(index);
}

// A reference held while a window's object is told something.
struct Held {
  HWND hwnd;
  SkinWindow* window;
};

}  // namespace

void WinEventHookTraits::Close(Type h) {
  using Unhook = BOOL(WINAPI*)(HWINEVENTHOOK);
  // Without UnhookWinEvent the hook is simply left in place.
  if (auto unhook = User32Export<Unhook>("UnhookWinEvent")) unhook(h);
}

SkinMetrics::SkinMetrics() {
  // Every colour starts unset, so ColourOf answers kNoSkinColour until RefreshMetrics runs.
  for (Colour& colour : colours) colour = kNoSkinColour;
}

Colour SkinMetrics::ColourOf(int index) const {
  // Indexes outside 0 to 30, such as -1 or 31, give kNoSkinColour here and a null brush from
  // BrushOf.
  return index >= 0 && index < kSkinColourCount ? colours[index] : kNoSkinColour;
}

HBRUSH SkinMetrics::BrushOf(int index) const {
  return index >= 0 && index < kSkinColourCount ? brushes[index].Get() : nullptr;
}

SkinManager& SkinManager::Get() {
  if (g_manager == nullptr) {
    // The redirection table first: it is then destroyed after the manager,
    // which removes it.
    ApiHookTable::Get();
    // The constructor stores itself in g_manager, which is what the return below reads; later
    // calls skip this block.
    static std::unique_ptr<SkinManager> manager(new SkinManager);
  }
  return *g_manager;
}

SkinManager* SkinManager::Existing() { return g_manager; }

SkinManager::SkinManager() : file_(this), previous_(g_manager) {
  g_manager = this;
  // A thread hook: only windows created on the constructing thread reach CbtProc.
  cbtHook_.Reset(
      ::SetWindowsHookExA(WH_CBT, &SkinManager::CbtProc, nullptr, ::GetCurrentThreadId()));
  commonControlsVersion_ = ReadCommonControlsVersion();
  oldWindows_ = IsOldWindows();
  using SetHook = HWINEVENTHOOK(WINAPI*)(DWORD, DWORD, HMODULE, WINEVENTPROC, DWORD, DWORD, DWORD);
  if (auto set_hook = User32Export<SetHook>("SetWinEventHook")) {
    // Out of context and limited to this process, so WinEventProc runs on this thread's message
    // loop.
    winEventHook_.Reset(set_hook(kEventObjectReorder, kEventObjectReorder, nullptr,
                                 &SkinManager::WinEventProc, ::GetCurrentProcessId(), 0,
                                 WINEVENT_OUTOFCONTEXT));
  }
}

SkinManager::~SkinManager() {
  DestroyClasses();
  filters_.clear();
  schema_.reset();
  file_.Close();
  // Swapped out first, so a Detach or NotifyChange reached during cleanup finds an empty map.
  std::unordered_map<HWND, SkinWindow*> windows;
  windows.swap(windows_);
  for (auto& [hwnd, window] : windows) {
    window->DetachFromWindow();
    window->Release();
  }
  // The hooks go before the manager stops being the one they serve.
  cbtHook_.Reset();
  // Only the outermost manager removes the redirection table; an inner one leaves it for its
  // predecessor.
  if (previous_ == nullptr) ApiHookTable::Get().Remove();
  winEventHook_.Reset();
  g_manager = previous_;
}

bool SkinManager::CanApplySkin() const {
  ScreenDc screen;
  if (screen.Get() == nullptr) return false;
  const int depth =
      ::GetDeviceCaps(screen.Get(), BITSPIXEL) * ::GetDeviceCaps(screen.Get(), PLANES);
  // Depth is bits times planes: 8 bits on 1 plane gives 8 and refuses the skin, while 16 accepts
  // it.
  return depth > 8 && CanEnumerateModules();
}

void SkinManager::SetApplyOptions(SkinApplyOptions options) {
  options_ = options;
  // Without a loaded, enabled skin the options are only stored and take effect at the next
  // LoadSkin.
  if (!enabled_ || schema_ == nullptr) return;
  ApiHookTable::Get().Remove();
  ApplyLoaded();
  // Both arguments are true: the skin stays on, and objects only redraw for the new options.
  NotifyChange(enabled_, enabled_);
}

bool SkinManager::LoadSkin(const std::string& module_path, const std::string& ini_name) {
  const bool was_enabled = enabled_;
  // Class objects point into the schema: they go with it.
  DestroyClasses();
  schema_.reset();
  // The redirections are off before any check, so every failure below leaves the system functions
  // in place.
  ApiHookTable::Get().Remove();
  if (!CanApplySkin()) {
    Fail(was_enabled);
    return false;
  }
  // The file is closed only once the screen check has passed.
  file_.Close();
  if (!file_.Open(module_path, ini_name)) {
    Fail(was_enabled);
    return false;
  }
  schema_ = file_.CreateSchema();
  if (schema_ == nullptr) {
    Fail(was_enabled);
    return false;
  }
  schema_->Load(file_);
  // A skin that names images it does not carry would leave holes where its
  // frames and buttons belong: it is refused like a damaged file, and the
  // windows stay with the system's drawing.
  for (const std::string& image : schema_->ImageFileNames()) {
    if (!file_.HasImage(image)) {
      Fail(was_enabled);
      return false;
    }
  }
  // Each failure above goes through Fail, which turns enabled_ off and tells the windows what
  // changed.
  enabled_ = true;
  ApplyLoaded();
  NotifyChange(was_enabled, true);
  return true;
}

void SkinManager::ApplyLoaded() {
  ApiHookTable::Get().Install(options_, oldWindows_);
  RefreshMetrics();
}

void SkinManager::Fail(bool was_enabled) {
  enabled_ = false;
  DestroyClasses();
  schema_.reset();
  NotifyChange(was_enabled, false);
}

void SkinManager::DestroyClasses() { classes_.clear(); }

SkinClass& SkinManager::GetClass(std::string_view name) {
  // Upper-cased, so "button" and "Button" share one object.
  const std::string key = ToUpperAscii(name);
  auto it = classes_.find(key);
  if (it == classes_.end()) {
    it = classes_.emplace(key, std::make_unique<SkinClass>(*this, key)).first;
  }
  return *it->second;
}

bool SkinManager::IsLiveClass(const void* theme) const {
  if (theme == nullptr) return false;
  for (const auto& entry : classes_) {
    // Pointer identity: a handle from a class destroyed at a reload or failure no longer matches.
    if (entry.second.get() == theme) return true;
  }
  return false;
}

void SkinManager::NotifyChange(bool was_enabled, bool enabled) {
  // Objects may destroy windows while they are told: each is held, and the
  // map is read from a copy.
  std::vector<Held> held;
  held.reserve(windows_.size());
  for (auto& [hwnd, window] : windows_) {
    window->AddRef();
    held.push_back({hwnd, window});
  }
  for (const Held& h : held) {
    if (::IsWindow(h.hwnd)) {
      // Skipped when an earlier object in this pass already detached this window.
      if (windows_.count(h.hwnd) != 0) h.window->OnSkinChanged(was_enabled, enabled);
    } else {
      // The window died without being detached, so its object is detached here.
      Detach(h.hwnd);
    }
    h.window->Release();
  }
}

SkinWindow* SkinManager::Attach(HWND hwnd, const char* class_name, DWORD style) {
  if (SkinWindow* existing = FindSkinWindow(hwnd)) return existing;
  return AttachObject(hwnd, CreateSkinObject(ChooseSkinObject(class_name, style)));
}

SkinWindow* SkinManager::AttachObject(HWND hwnd, SkinWindow* window) {
  if (window == nullptr) return nullptr;
  if (SkinWindow* existing = FindSkinWindow(hwnd)) {
    // The new object has no references yet, so it is deleted rather than released.
    delete window;
    return existing;
  }
  window->AddRef();  // the map's reference
  windows_[hwnd] = window;
  // On failure the map entry and its reference are both undone.
  if (!window->AttachToWindow(*this, hwnd)) {
    windows_.erase(hwnd);
    window->Release();
    return nullptr;
  }
  return window;
}

SkinWindow* SkinManager::FindSkinWindow(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second;
}

void SkinManager::Detach(HWND hwnd) {
  auto it = windows_.find(hwnd);
  if (it == windows_.end()) return;
  SkinWindow* window = it->second;
  // Erased before DetachFromWindow, so nothing reached from there finds the object in the map.
  windows_.erase(it);
  window->DetachFromWindow();
  window->Release();
}

void SkinManager::AddColorFilter(std::unique_ptr<ColorFilter> filter) {
  if (filter) filters_.push_back(std::move(filter));
}

void SkinManager::RemoveAllColorFilters() { filters_.clear(); }

void SkinManager::FilterColor(Colour& colour) const {
  for (const auto& filter : filters_) filter->Apply(colour);
}

std::unique_ptr<SkinImage> SkinManager::LoadSkinImage(const std::string& file_name) {
  return file_.LoadImage(file_name);
}

void SkinManager::RefreshMetrics() {
  SkinMetrics& m = metrics_;
  NONCLIENTMETRICSA nonclient{};
  nonclient.cbSize = 340;  // the layout without the padded border, read by every system
  if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, nonclient.cbSize, &nonclient, 0)) {
    // The system's fonts come first; the schema may replace them below.
    m.caption_font.Reset(::CreateFontIndirectA(&nonclient.lfCaptionFont));
    m.small_caption_font.Reset(::CreateFontIndirectA(&nonclient.lfSmCaptionFont));
  }
  int border = 1;
  // If the query fails, the previous multiplier is kept.
  if (::SystemParametersInfoA(SPI_GETBORDER, 0, &border, 0)) m.border_multiplier = border;
  m.cx_border = ::GetSystemMetrics(SM_CXBORDER);
  m.cy_border = ::GetSystemMetrics(SM_CYBORDER);
  m.cx_edge = ::GetSystemMetrics(SM_CXEDGE);
  m.cy_edge = ::GetSystemMetrics(SM_CYEDGE);
  m.cx_hscroll = ::GetSystemMetrics(SM_CXHSCROLL);
  m.cy_hscroll = ::GetSystemMetrics(SM_CYHSCROLL);
  m.cx_vscroll = ::GetSystemMetrics(SM_CXVSCROLL);
  m.cy_vscroll = ::GetSystemMetrics(SM_CYVSCROLL);
  // The reported heights keep the system's values, while the drawn heights may take the skin's.
  m.caption_height = m.reported_caption_height = ::GetSystemMetrics(SM_CYCAPTION);
  m.small_caption_height = m.reported_small_caption_height = ::GetSystemMetrics(SM_CYSMCAPTION);

  const std::uint32_t sysmetrics = SkinClassHash("SYSMETRICS");
  if ((options_ & kApplyMetrics) && schema_ != nullptr) {
    int value = 0;
    if (schema_->GetInt(sysmetrics, 0, 0, kTmtCaptionBarHeight, value) == kSkinOk) {
      // The skin's value plus one: a caption bar height of 21 gives 22.
      m.caption_height = value + 1;
    }
    if (schema_->GetInt(sysmetrics, 0, 0, kTmtSmCaptionBarHeight, value) == kSkinOk) {
      m.small_caption_height = value + 1;
    }
    // Values of zero or less are ignored; one value sets both the vertical bar's width and the
    // horizontal arrow's width.
    if (schema_->GetInt(sysmetrics, 0, 0, kTmtScrollBarWidth, value) == kSkinOk && value > 0) {
      m.cx_vscroll = m.cx_hscroll = value;
    }
    if (schema_->GetInt(sysmetrics, 0, 0, kTmtScrollBarHeight, value) == kSkinOk && value > 0) {
      m.cy_hscroll = m.cy_vscroll = value;
    }
    SkinLogFont font;
    if (schema_->GetFont(sysmetrics, 0, 0, kTmtCaptionFont, font) == kSkinOk) {
      const LOGFONTA log = ToLOGFONTA(font);
      m.caption_font.Reset(::CreateFontIndirectA(&log));
    }
    if (schema_->GetFont(sysmetrics, 0, 0, kTmtSmallCaptionFont, font) == kSkinOk) {
      const LOGFONTA log = ToLOGFONTA(font);
      m.small_caption_font.Reset(::CreateFontIndirectA(&log));
    }
  }

  for (int i = 0; i < kSkinColourCount; ++i) {
    const Colour before = m.colours[i];
    // While unset, the redirected GetSysColor answers with the system's.
    m.colours[i] = kNoSkinColour;
    Colour colour = 0;
    // Only colours the schema lacks come from the system, and only those pass through the colour
    // filters.
    if (schema_ == nullptr ||
        schema_->GetColor(sysmetrics, 0, 0, kTmtFirstSysColour + i, colour) != kSkinOk) {
      colour = SystemColour(i);
      FilterColor(colour);
    }
    m.colours[i] = colour;
    // A brush is remade only when its colour changed or it does not exist yet.
    if (colour != before || !m.brushes[i]) m.brushes[i].Reset(::CreateSolidBrush(colour));
  }
  m.light = m.colours[COLOR_3DLIGHT];
  m.highlight = m.colours[COLOR_3DHIGHLIGHT];
  m.shadow = m.colours[COLOR_3DSHADOW];
  m.dark_shadow = m.colours[COLOR_3DDKSHADOW];
  // The face brush is remade on every refresh, unlike the indexed brushes.
  m.face_brush.Reset(::CreateSolidBrush(m.colours[COLOR_BTNFACE]));
  // The child dialog brush and caption shapes depend on the old colours and sizes; dropping them
  // lets first use rebuild them.
  m.child_dialog_brush.Reset();
  m.caption_shapes.Clear();
}

LRESULT CALLBACK SkinManager::CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  SkinManager* manager = g_manager;
  // The next hook is called first, whatever happens below.
  const LRESULT result =
      ::CallNextHookEx(manager ? manager->cbtHook_.Get() : nullptr, code, wParam, lParam);
  // Only window creation is handled, and only while new windows are being attached.
  if (code != HCBT_CREATEWND || manager == nullptr || !manager->attachNewWindows_) return result;
  const auto hwnd = reinterpret_cast<HWND>(wParam);
  char name[kClassNameLength + 1] = {};
  // Class names longer than 50 characters are cut short.
  if (::GetClassNameA(hwnd, name, sizeof name) == 0) return result;
  const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
  // The style is 0 when the creation data is missing.
  const DWORD style = create != nullptr && create->lpcs != nullptr ? create->lpcs->style : 0;
  manager->Attach(hwnd, name, style);
  return result;
}

void CALLBACK SkinManager::WinEventProc(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG,
                                        DWORD, DWORD) {
  SkinManager* manager = g_manager;
  if (event != kEventObjectReorder || object != OBJID_WINDOW || manager == nullptr) return;
  // Acts only while frames are applied and a skin is enabled.
  if (!(manager->options_ & kApplyFrames) || !manager->enabled_) return;
  if (manager->FindSkinWindow(hwnd) == nullptr) return;
  const LONG_PTR style = ::GetWindowLongPtrA(hwnd, GWL_STYLE);
  // Only windows with a frame or a scroll bar get the one-second refresh timer, which arrives as
  // WM_TIMER with kFrameRefreshTimer.
  if (style & (WS_BORDER | WS_DLGFRAME | WS_VSCROLL | WS_HSCROLL)) {
    ::SetTimer(hwnd, kFrameRefreshTimer, 1000, nullptr);
  }
}

}  // namespace blanquet
