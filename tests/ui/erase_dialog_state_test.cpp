#include "ui/erase_dialog_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace blanquet {
namespace {

struct Expected {
  bool radios, erase, previous, stop;
  const char* caption;
  bool percentVisible;
};

EraseControls After(const std::vector<EraseEvent>& events) {
  EraseControls controls;
  for (EraseEvent e : events) Apply(ChangeFor(e), controls);
  return controls;
}

using E = EraseEvent;

// Each row: what happened since the dialog opened, and what it shows then.
TEST(EraseDialogStateTest, ControlsFollowTheRun) {
  struct Case {
    const char* what;
    std::vector<EraseEvent> events;
    Expected expected;
  };
  const Case cases[] = {
      {"open, no run yet", {}, {true, true, true, false, "Progress", true}},
      {"running", {E::EraseConfirmed}, {false, false, false, true, "Erasing...", true}},
      {"completed",
       {E::EraseConfirmed, E::Notice, E::Reset, E::RunEnded},
       {true, true, true, false, "Progress", false}},
      {"refused with an error only: the radios stay disabled",
       {E::EraseConfirmed, E::Reset, E::RunEnded},
       {false, true, true, false, "Progress", false}},
      {"write failure: the notice gives the radios back",
       {E::EraseConfirmed, E::Notice, E::Reset, E::RunEnded},
       {true, true, true, false, "Progress", false}},
      {"no disk in A:, given up",
       {E::EraseConfirmed, E::Abandoned, E::Reset, E::RunEnded},
       {true, true, true, false, "Progress", false}},
      {"stop confirmed, before the worker's end",
       {E::EraseConfirmed, E::StopConfirmed},
       {true, true, true, false, "Progress", false}},
      {"stop confirmed and the run ended",
       {E::EraseConfirmed, E::StopConfirmed, E::Reset, E::RunEnded},
       {true, true, true, false, "Progress", false}},
  };
  for (const Case& c : cases) {
    const EraseControls s = After(c.events);
    EXPECT_EQ(s.radios, c.expected.radios) << c.what;
    EXPECT_EQ(s.erase, c.expected.erase) << c.what;
    EXPECT_EQ(s.previous, c.expected.previous) << c.what;
    EXPECT_EQ(s.stop, c.expected.stop) << c.what;
    EXPECT_EQ(s.caption, c.expected.caption) << c.what;
    EXPECT_EQ(s.percentVisible, c.expected.percentVisible) << c.what;
  }
}

TEST(EraseDialogStateTest, PercentageTextAndExit) {
  EXPECT_EQ(After({}).percentText, "     ");
  EXPECT_EQ(After({E::EraseConfirmed, E::Notice, E::Reset, E::RunEnded}).percentText, "0  %");
  // Exit with no run: Stop off, percentage hidden, Previous on; Previous
  // disables Exit.
  const EraseControls exited = After({E::ExitConfirmed});
  EXPECT_FALSE(exited.stop);
  EXPECT_FALSE(exited.percentVisible);
  EXPECT_TRUE(exited.previous);
  EXPECT_FALSE(After({E::PreviousPressed}).exit);
  EXPECT_TRUE(After({E::EraseConfirmed, E::StopConfirmed}).exit);
}

TEST(EraseDialogStateTest, HelpWithoutControlIdTakesTheFirstChildUnderTheMouse) {
  const std::vector<ChildControl> children = {
      {-1, {0, 0, 100, 100}},                                // the picture: no id
      {0xFFFF, {0, 0, 100, 100}},                            // a static: no id either
      {1055, {10, 10, 60, 20}},   {1056, {10, 10, 60, 30}},  // overlaps 1055: window order decides
      {1010, {10, 50, 90, 60}},
  };
  EXPECT_EQ(ControlAtPoint(children, {20, 15}), 1055);
  EXPECT_EQ(ControlAtPoint(children, {20, 25}), 1056);
  EXPECT_EQ(ControlAtPoint(children, {89, 59}), 1010);
  EXPECT_EQ(ControlAtPoint(children, {90, 55}), 0) << "right edge is outside";
  EXPECT_EQ(ControlAtPoint(children, {5, 5}), 0) << "only unnamed windows there";
}

}  // namespace
}  // namespace blanquet
