// The skin manager with our own Voravaz.msstyles loaded for a test, and
// unloaded after it, so that every test starts with standard drawing.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "skin/win/api_hooks.h"
#include "skin/win/skin_manager.h"

namespace blanquet::testing {

// A path that names no skin file: loading it unloads the skin.
constexpr char kNoSkin[] = "Z:\\nonexistent\\Nothing.msstyles";

inline void UnloadSkin() { SkinManager::Get().LoadSkin(kNoSkin, ""); }

class SkinLoaded : public ::testing::Test {
 protected:
  void SetUp() override {
    SkinManager::Get().SetApplyOptions(kApplyAll);
    ASSERT_TRUE(SkinManager::Get().LoadSkin(VORAVAZ_PATH, "Normal.ini"));
  }
  void TearDown() override { UnloadSkin(); }
};

// The system's own GetSysColor, whatever the redirection does.
inline DWORD SystemSysColor(int index) {
  return FunctionCast<decltype(&::GetSysColor)>(SystemFunction(kApiGetSysColor))(index);
}

}  // namespace blanquet::testing
