/*
 * Checks SkinClass reads over an ini served by FakeOwner. Each typed getter returns the section's
 * value, falls back to the Globals section, or returns the caller's default when the key is
 * missing or holds another type. Colours pass through the owner's filter, and images are fetched
 * through the owner once per name.
 */
#include "skin/skin_class.h"

#include <gtest/gtest.h>

#include "ini_fixture.h"

namespace blanquet {
namespace {

using testing::FakeOwner;

TEST(SkinClass, GettersFallBackToDefaultsOnMissingOrOtherType) {
  FakeOwner owner(
      "[Globals]\nBorderSize = 2\n"
      "[Button.PushButton]\nImageFile = Push.bmp\nContentMargins = 1, 2, 3, 4\n"
      "TextColor = 1 2 3\nBgType = BorderFill\nTransparent = True\n");
  SkinClass button(owner, "Button");
  EXPECT_EQ(button.name(), "BUTTON");
  EXPECT_EQ(button.hash(), SkinClassHash("BUTTON"));
  EXPECT_EQ(button.GetString(1, 2, 3001, ""), "PUSH.BMP");
  EXPECT_EQ(button.GetString(2, 2, 3001, "none"), "none");
  // ContentMargins 1, 2, 3, 4 come back as left 1, right 2, top 3, bottom 4, so the Rect reads {1,
  // 3, 2, 4}.
  EXPECT_EQ(button.GetRect(1, 1, 3602, Rect{}), (Rect{1, 3, 2, 4}));
  EXPECT_EQ(button.GetInt(1, 5, 2403, 0), 2);    // from GLOBALS
  EXPECT_EQ(button.GetInt(1, 1, 4001, 99), 99);  // an enumeration is not an integer
  EXPECT_EQ(button.GetEnum(1, 1, 4001, 0), 1);
  EXPECT_TRUE(button.GetBool(1, 1, 2201, false));
  EXPECT_FALSE(button.GetBool(2, 1, 2201, false));
  owner.filter = [](Colour c) { return c + 1; };
  EXPECT_EQ(button.GetColor(1, 1, 3803, 0), Rgb(1, 2, 3) + 1);
  EXPECT_EQ(button.GetColor(1, 1, 3801, 77), 77u);  // defaults are not filtered
}

TEST(SkinClass, WrongTypeRequestDoesNotSpoilTheCache) {
  FakeOwner owner("[Button]\nImageCount = 4\n");
  SkinClass button(owner, "BUTTON");
  // A bool request on an int key gets the default, and the int read after it still finds 4, in
  // either order.
  EXPECT_EQ(button.GetBool(0, 0, 2401, true), true);
  EXPECT_EQ(button.GetInt(0, 0, 2401, 0), 4);
  EXPECT_EQ(button.GetBool(0, 0, 2401, false), false);
  EXPECT_EQ(button.GetInt(0, 0, 2401, 0), 4);
}

TEST(SkinClass, ImagesLoadOnceEvenWhenMissing) {
  FakeOwner owner("[Button]\n");
  owner.images["PUSH.BMP"] = {};
  SkinClass button(owner, "BUTTON");
  const SkinImage* push = button.GetImage("PUSH.BMP");
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(button.GetImage("PUSH.BMP"), push);
  EXPECT_EQ(button.GetImage("GONE.BMP"), nullptr);
  EXPECT_EQ(button.GetImage("GONE.BMP"), nullptr);
  // A missing image is remembered too, so each name reaches the owner only once.
  EXPECT_EQ(owner.image_loads["PUSH.BMP"], 1);
  EXPECT_EQ(owner.image_loads["GONE.BMP"], 1);
}

}  // namespace
}  // namespace blanquet
