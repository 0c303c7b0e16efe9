// The one skin manager of the process. It loads a skin file, derives the
// system colours, fonts and metrics from it, attaches a skin object to every
// window its thread creates (a CBT hook and the attach table), routes their
// messages (skin/win/skin_window.h) and switches the redirection of system
// functions (skin/win/api_hooks.h) on and off with the skin.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "base/win/gdi.h"
#include "skin/frame_shape.h"
#include "skin/owner.h"
#include "skin/schema.h"
#include "skin/skin_class.h"
#include "skin/win/resource_file.h"

namespace blanquet {

class SkinWindow;

// A hook set with SetWinEventHook, removed with UnhookWinEvent (both looked
// up in USER32 at run time: the oldest systems have neither).
struct WinEventHookTraits {
  using Type = HWINEVENTHOOK;
  static Type Invalid() { return nullptr; }
  static void Close(Type h);
};
using UniqueWinEventHook = UniqueResource<WinEventHookTraits>;

// What a loaded skin applies.
using SkinApplyOptions = unsigned;
constexpr SkinApplyOptions kApplyMetrics = 1;  // caption and scroll bar sizes, caption fonts
constexpr SkinApplyOptions kApplyFrames = 2;   // scroll bar and visual-style functions
constexpr SkinApplyOptions kApplyColours = 4;  // GetSysColor, GetSysColorBrush, DrawEdge
constexpr SkinApplyOptions kApplyAll = 7;

// A system colour the skin does not answer for.
constexpr Colour kNoSkinColour = 0xFFFFFFFF;
constexpr int kSkinColourCount = 31;  // the system colour indexes 0 to 30

// The colours, fonts and sizes the skin sets, refreshed at every load and
// change of options.
struct SkinMetrics {
  blanquet::Colour colours[kSkinColourCount];
  UniqueBrush brushes[kSkinColourCount];
  UniqueFont caption_font;
  UniqueFont small_caption_font;
  int border_multiplier = 1;  // SPI_GETBORDER
  int cx_border = 1, cy_border = 1;
  int cx_edge = 2, cy_edge = 2;
  int cx_hscroll = 16, cy_hscroll = 16;  // horizontal bar: arrow width, bar height
  int cx_vscroll = 16, cy_vscroll = 16;  // vertical bar: bar width, arrow height
  int caption_height = 18;               // for the frames the skin draws
  int small_caption_height = 14;
  int reported_caption_height = 18;  // as the system reports it
  int reported_small_caption_height = 14;
  // The edge colours of frames and DrawEdge.
  blanquet::Colour light = 0, highlight = 0, shadow = 0, dark_shadow = 0;
  UniqueBrush face_brush;  // colour 15
  // The background of dialogs that are child controls, made on first use.
  UniqueBrush child_dialog_brush;
  // The shapes cut from the caption image, one per top border height and
  // kind of caption, made on first use.
  CaptionShapeCache caption_shapes;

  SkinMetrics();
  // The skin's colour `index`, or kNoSkinColour.
  blanquet::Colour ColourOf(int index) const;
  HBRUSH BrushOf(int index) const;
};

// Adjusts every colour the skin hands out, in the order filters were added.
class ColorFilter {
 public:
  virtual ~ColorFilter() = default;
  virtual void Apply(blanquet::Colour& colour) const = 0;
};

class SkinManager : public SkinOwner {
 public:
  // The one manager, made on first use and destroyed at process exit.
  static SkinManager& Get();
  // The manager if it has been made, else null (for the hook procedures).
  static SkinManager* Existing();

  virtual ~SkinManager();
  // Whether this system can apply a skin at all: the screen has more than 8
  // bits per pixel and the loaded modules can be listed.
  virtual bool CanApplySkin() const;
  SkinManager(const SkinManager&) = delete;
  SkinManager& operator=(const SkinManager&) = delete;

  SkinApplyOptions GetApplyOptions() const { return options_; }
  // Stores the options; with a skin loaded, applies it again under them.
  void SetApplyOptions(SkinApplyOptions options);
  // Loads the INI text `ini_name` of the skin file at `module_path` and
  // applies it. False (and standard drawing) on a screen of 8 bits per
  // pixel or fewer, or when the file or its text cannot be opened.
  bool LoadSkin(const std::string& module_path, const std::string& ini_name);

  // The class object of that name (any case), made on first request.
  virtual SkinClass& GetClass(std::string_view name);
  // Tells every attached window that the skin changed.
  virtual void NotifyChange(bool was_enabled, bool enabled);
  // Attaches the skin object that `class_name` calls for; null for a
  // window the skin leaves alone.
  virtual SkinWindow* Attach(HWND hwnd, const char* class_name, DWORD style);
  // Attaches `window` (a new object, without references) to `hwnd`; null,
  // and the object deleted, when the window cannot be subclassed. A window
  // that has an object keeps it.
  SkinWindow* AttachObject(HWND hwnd, SkinWindow* window);

  SkinWindow* FindSkinWindow(HWND hwnd) const;
  // Removes the window's object from the map and puts its procedure back.
  void Detach(HWND hwnd);
  // Whether `theme` is a class object of the loaded skin (the handles that
  // OpenThemeData hands out).
  bool IsLiveClass(const void* theme) const;

  bool enabled() const { return enabled_; }
  bool old_windows() const { return oldWindows_; }
  DWORD common_controls_version() const { return commonControlsVersion_; }
  const SkinMetrics& metrics() const { return metrics_; }
  SkinMetrics& metrics() { return metrics_; }
  SkinSchema* schema() const { return schema_.get(); }
  SkinResourceFile& resource_file() { return file_; }
  std::size_t window_count() const { return windows_.size(); }

  void AddColorFilter(std::unique_ptr<ColorFilter> filter);
  void RemoveAllColorFilters();

  // SkinOwner.
  void FilterColor(blanquet::Colour& colour) const override;
  const SkinSchema* LoadedSchema() const override { return schema_.get(); }
  std::unique_ptr<SkinImage> LoadSkinImage(const std::string& file_name) override;

 protected:
  // Managers nest: the newest is the one the hooks serve until it goes.
  SkinManager();

 private:
  static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK WinEventProc(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object,
                                    LONG child, DWORD thread, DWORD time);
  void Fail(bool was_enabled);
  void ApplyLoaded();
  void RefreshMetrics();
  void DestroyClasses();

  DWORD commonControlsVersion_ = 0x40000;
  bool enabled_ = false;
  bool attachNewWindows_ = true;
  bool oldWindows_ = false;
  SkinApplyOptions options_ = kApplyAll;
  std::map<std::string, std::unique_ptr<SkinClass>, std::less<>> classes_;
  std::unique_ptr<SkinSchema> schema_;
  SkinMetrics metrics_;
  SkinResourceFile file_;
  UniqueWindowsHook cbtHook_;
  UniqueWinEventHook winEventHook_;
  std::unordered_map<HWND, SkinWindow*> windows_;
  std::vector<std::unique_ptr<ColorFilter>> filters_;
  SkinManager* previous_ = nullptr;
};

// The timer a frame object sets itself when the system reorders windows:
// it refreshes the frame's size then (skin/win/skin_manager.cpp).
constexpr UINT_PTR kFrameRefreshTimer = 2765;

}  // namespace blanquet
