// Our own Voravaz.msstyles, loaded as the program loads it: every class,
// part and state that the frame, control and part drawing will ask for
// has a value, and every image it names loads with enough states.
#include <gtest/gtest.h>

#include <string>

#include "skin/win/loaded_skin.h"

// The property numbers (TMT_*) of the toolchain's visual-styles header.
#include <vssym32.h>

namespace blanquet {
namespace {

class Voravaz : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(skin_.Load(VORAVAZ_PATH, "Normal.ini")); }
  LoadedSkin skin_;
};

// A part drawn from an image, with the highest state it is drawn in.
struct ImagePart {
  const char* class_name;
  int part;
  int states;
  const char* what;
};

constexpr ImagePart kImageParts[] = {
    {"WINDOW", 1, 2, "CAPTION active, inactive"},
    {"WINDOW", 2, 2, "SMALLCAPTION"},
    {"WINDOW", 7, 2, "FRAMELEFT"},
    {"WINDOW", 8, 2, "FRAMERIGHT"},
    {"WINDOW", 9, 2, "FRAMEBOTTOM"},
    {"WINDOW", 10, 2, "SMALLFRAMELEFT"},
    {"WINDOW", 11, 2, "SMALLFRAMERIGHT"},
    {"WINDOW", 12, 2, "SMALLFRAMEBOTTOM"},
    // Caption buttons: four states, plus four when the window is inactive.
    {"WINDOW", 15, 8, "MINBUTTON"},
    {"WINDOW", 17, 8, "MAXBUTTON"},
    {"WINDOW", 18, 8, "CLOSEBUTTON"},
    {"WINDOW", 19, 8, "SMALLCLOSEBUTTON"},
    {"WINDOW", 21, 8, "RESTOREBUTTON"},
    {"WINDOW", 23, 8, "HELPBUTTON"},
    {"BUTTON", 1, 5, "PUSHBUTTON"},
    {"BUTTON", 2, 8, "RADIOBUTTON"},
    {"BUTTON", 3, 12, "CHECKBOX"},
    {"BUTTON", 4, 2, "GROUPBOX"},
    {"SCROLLBAR", 1, 16, "ARROWBTN up, down, left, right"},
    {"SCROLLBAR", 2, 4, "THUMBBTNHORZ"},
    {"SCROLLBAR", 3, 4, "THUMBBTNVERT"},
    {"SCROLLBAR", 4, 4, "LOWERTRACKHORZ"},
    {"SCROLLBAR", 5, 4, "UPPERTRACKHORZ"},
    {"SCROLLBAR", 6, 4, "LOWERTRACKVERT"},
    {"SCROLLBAR", 7, 4, "UPPERTRACKVERT"},
    {"SCROLLBAR", 8, 4, "GRIPPERHORZ"},
    {"SCROLLBAR", 9, 4, "GRIPPERVERT"},
    {"SCROLLBAR", 10, 2, "SIZEBOX"},
    {"PROGRESS", 1, 1, "BAR"},
    {"PROGRESS", 2, 1, "BARVERT"},
    {"PROGRESS", 3, 1, "CHUNK"},
    {"PROGRESS", 4, 1, "CHUNKVERT"},
    {"COMBOBOX", 0, 4, "the combo box frame"},
    {"COMBOBOX", 1, 4, "DROPDOWNBUTTON"},
    {"SPIN", 1, 4, "UP"},
    {"SPIN", 2, 4, "DOWN"},
    {"SPIN", 3, 4, "UPHORZ"},
    {"SPIN", 4, 4, "DOWNHORZ"},
    {"HEADER", 1, 3, "HEADERITEM"},
    {"HEADER", 2, 3, "HEADERITEMLEFT"},
    {"HEADER", 3, 3, "HEADERITEMRIGHT"},
    {"HEADER", 4, 2, "HEADERSORTARROW"},
    {"TAB", 1, 5, "TABITEM"},
    {"TAB", 2, 5, "TABITEMLEFTEDGE"},
    {"TAB", 3, 5, "TABITEMRIGHTEDGE"},
    {"TAB", 4, 5, "TABITEMBOTHEDGE"},
    {"TAB", 5, 5, "TOPTABITEM"},
    {"TAB", 6, 5, "TOPTABITEMLEFTEDGE"},
    {"TAB", 7, 5, "TOPTABITEMRIGHTEDGE"},
    {"TAB", 8, 5, "TOPTABITEMBOTHEDGE"},
    {"TAB", 9, 1, "PANE"},
    {"TRACKBAR", 1, 1, "TRACK"},
    {"TRACKBAR", 2, 1, "TRACKVERT"},
    {"TRACKBAR", 3, 5, "THUMB"},
    {"TRACKBAR", 4, 5, "THUMBBOTTOM"},
    {"TRACKBAR", 5, 5, "THUMBTOP"},
    {"TRACKBAR", 6, 5, "THUMBVERT"},
    {"TRACKBAR", 7, 5, "THUMBLEFT"},
    {"TRACKBAR", 8, 5, "THUMBRIGHT"},
    {"TREEVIEW", 2, 2, "GLYPH closed, opened"},
};

// The image named by `property`, checked to hold `states` cells stacked
// top to bottom, each at least as high as the sizing margins.
void ExpectImage(SkinClass& cls, const ImagePart& p, int state, int property) {
  const std::string name(cls.GetString(p.part, state, property, ""));
  ASSERT_FALSE(name.empty()) << p.what << " state " << state;
  const SkinImage* image = cls.GetImage(name);
  ASSERT_NE(image, nullptr) << name;
  const int count = cls.GetInt(p.part, state, TMT_IMAGECOUNT, 1);
  EXPECT_GE(count, p.states) << p.what;
  EXPECT_EQ(cls.GetEnum(p.part, state, TMT_IMAGELAYOUT, -1), 0) << p.what << ": vertical";
  EXPECT_EQ(image->size().cy % count, 0) << name;
  if (property == TMT_IMAGEFILE) {
    const Rect m = cls.GetRect(p.part, state, TMT_SIZINGMARGINS, Rect{});
    EXPECT_LE(m.top + m.bottom, image->size().cy / count) << name;
    EXPECT_LE(m.left + m.right, image->size().cx) << name;
  }
}

TEST_F(Voravaz, EveryImagePartHasItsImageInEveryState) {
  for (const ImagePart& p : kImageParts) {
    SkinClass& cls = skin_.GetClass(p.class_name);
    for (int state = 0; state <= p.states; ++state) {
      EXPECT_EQ(cls.GetEnum(p.part, state, TMT_BGTYPE, 0), 0) << p.what << ": drawn from an image";
      ExpectImage(cls, p, state, TMT_IMAGEFILE);
      if (cls.GetEnum(p.part, state, TMT_GLYPHTYPE, 0) == 1)
        ExpectImage(cls, p, state, TMT_GLYPHIMAGEFILE);
    }
  }
  // The caption buttons draw their glyph from an image of their own.
  for (int part : {15, 17, 18, 19, 21, 23}) {
    EXPECT_EQ(skin_.GetClass("WINDOW").GetEnum(part, 1, TMT_GLYPHTYPE, 0), 1) << part;
  }
}

TEST_F(Voravaz, FieldsAndListsDrawABorderFill) {
  for (const char* name : {"EDIT", "LISTBOX", "LISTVIEW", "TREEVIEW"}) {
    SkinClass& cls = skin_.GetClass(name);
    EXPECT_EQ(cls.GetEnum(0, 0, TMT_BGTYPE, 0), 1) << name;
    EXPECT_NE(cls.GetColor(0, 0, TMT_BORDERCOLOR, 0xFFFFFFFF), 0xFFFFFFFFu) << name;
  }
  for (int state = 1; state <= 7; ++state) {
    EXPECT_EQ(skin_.GetClass("EDIT").GetEnum(1, state, TMT_BGTYPE, 0), 1) << state;
  }
}

// A dialog inside a tab is backed by a pattern of TAB BODY's stock image.
TEST_F(Voravaz, TabBodyHasAStockImage) {
  SkinClass& tab = skin_.GetClass("TAB");
  const int kStockImageFile = 3007;  // TMT_STOCKIMAGEFILE, missing from the header
  const std::string name(tab.GetString(10, 0, kStockImageFile, ""));
  ASSERT_FALSE(name.empty());
  const SkinImage* image = tab.GetImage(name);
  ASSERT_NE(image, nullptr) << name;
  EXPECT_GT(image->size().cx, 0);
}

TEST_F(Voravaz, TextColoursOfButtonsFollowTheirStates) {
  SkinClass& button = skin_.GetClass("BUTTON");
  const Colour normal = button.GetColor(1, 1, TMT_TEXTCOLOR, 1);
  for (int state : {1, 2, 3, 5}) EXPECT_EQ(button.GetColor(1, state, TMT_TEXTCOLOR, 1), normal);
  EXPECT_NE(button.GetColor(1, 4, TMT_TEXTCOLOR, 1), normal);  // disabled
  for (int state = 1; state <= 12; ++state) {
    const bool disabled = state % 4 == 0;
    EXPECT_EQ(button.GetColor(3, state, TMT_TEXTCOLOR, 1) != normal, disabled) << state;
    if (state <= 8) {
      EXPECT_EQ(button.GetColor(2, state, TMT_TEXTCOLOR, 1) != normal, disabled) << state;
    }
  }
  EXPECT_NE(button.GetColor(4, 1, TMT_TEXTCOLOR, 1), button.GetColor(4, 2, TMT_TEXTCOLOR, 1));
}

TEST_F(Voravaz, SystemMetricsColoursFontsAndSizes) {
  const SkinSchema& schema = *skin_.LoadedSchema();
  const std::uint32_t sys = SkinClassHash("SYSMETRICS");
  for (int id = 1601; id <= 1631; ++id) {
    Colour c;
    EXPECT_EQ(schema.GetColor(sys, 0, 0, id, c), kSkinOk) << "system colour " << id - 1601;
  }
  for (int id = 801; id <= 806; ++id) {
    SkinLogFont font;
    ASSERT_EQ(schema.GetFont(sys, 0, 0, id, font), kSkinOk) << id;
    EXPECT_STREQ(font.face_name, "TAHOMA");
    EXPECT_LT(font.height, 0);
  }
  for (int id : {1202, 1203, 1205, 1207}) {
    int size = 0;
    EXPECT_EQ(schema.GetInt(sys, 0, 0, id, size), kSkinOk) << id;
    EXPECT_GT(size, 0) << id;
  }
  int flat = 0;
  EXPECT_EQ(schema.GetBool(sys, 0, 0, 1001, flat), kSkinOk);

  SkinClass& progress = skin_.GetClass("PROGRESS");
  EXPECT_GT(progress.GetInt(0, 0, 2411, 0), 0);   // chunk size
  EXPECT_EQ(progress.GetInt(0, 0, 2412, -1), 0);  // no gap: one continuous bar
}

}  // namespace
}  // namespace blanquet
